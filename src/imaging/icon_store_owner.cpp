/*
 * Adds, removes, reads and writes the icons of one owner, and records whether its store exists
 * yet. Both ways of adding load the icon completely before it enters the store, since from then on
 * it is shared and must not change.
 */
#include "imaging/icon_store_owner.h"

#include "infra/com.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

// The last three characters of the path choose the reader, so a shorter name could choose none.
constexpr std::size_t kShortestFileName = 3;

// May show a message box, during which the host runs on: callers hold the owner across it.
SharedIcon LoadedIcon(const std::wstring& file, const std::wstring& key) {
    const auto icon = std::make_shared<CIconBytes>(key);
    icon->LoadFromFile(file);
    return icon;
}

}  // namespace

bool StartsWithNumber(const std::wstring& key) {
    return IsNumeric(key.substr(0, 1));
}

bool IconStoreOwner::LoadIconImageFromFile(const std::wstring& file, const std::wstring& key) {
    if (file.size() < kShortestFileName) return false;
    if (key.empty() || StartsWithNumber(key) || !IconKeyFree(key)) return false;

    const ComPtr<IconStoreOwner> self(this);
    const SharedIcon icon = LoadedIcon(file, key);
    // The key may have been taken while the file loaded, so the result of Add decides, not the
    // earlier test. The image is tested first, so that a failed load does not bring the store into
    // existence.
    if (!icon->HasImage() || !EnsureIconStore().Add(icon)) return false;
    MarkPropertiesChanged();
    return true;
}

SharedIcon IconStoreOwner::AddIconFromFile(const std::wstring& file, const std::wstring& key) {
    const ComPtr<IconStoreOwner> self(this);
    sidedeck::IconStore& store = EnsureIconStore();
    SharedIcon icon = LoadedIcon(file, key);
    store.Add(icon);
    MarkPropertiesChanged();
    return icon;
}

void IconStoreOwner::RemoveIcon(const std::wstring& key) {
    if (!m_bStoreExists) return;
    m_colIcons.Remove(key);
    MarkPropertiesChanged();
}

void IconStoreOwner::ClearIconStore() {
    EnsureIconStore().Clear();
}

void IconStoreOwner::ReadIconStore(const PropertyBag& bag) {
    EnsureIconStore().Read(bag);
}

void IconStoreOwner::WriteIconStore(PropertyBag& bag) const {
    if (m_bStoreExists) m_colIcons.Write(bag);
}

IconStore& IconStoreOwner::EnsureIconStore() {
    m_bStoreExists = true;
    return m_colIcons;
}

}  // namespace sidedeck
