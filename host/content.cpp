/*
 * Fills a pane through its automation interfaces. Texts are wrapped in Variants that own them, and
 * the calls get the addresses of those Variants or of the strings inside, so the local arrays have
 * to outlive the calls. A failed call leaves as an exception, so a caller has no HRESULT to test.
 */
#include "host/content.h"

#include "infra/text.h"
#include "ole/late_binding.h"
#include "ole/memory_bag.h"
#include "ole/variants.h"

namespace sidedeck::host {
namespace {

Variant Optional(const std::wstring& text) {
    return text.empty() ? MissingArgument() : Variant(text);
}

}  // namespace

void Set(IDispatch& object, Properties properties) {
    for (const auto& [name, value] : properties) {
        // An object is assigned by reference, as with Set in Visual Basic, and other types by
        // value. The list is applied in order, so the properties before a refused one stay set.
        const bool taken = value.vt == VT_DISPATCH ? PutRefByName(&object, name, value.pdispVal)
                                                   : PutByName(&object, name, value);
        if (!taken) throw std::runtime_error("Cannot set " + ToAnsi(name));
    }
}

ComPtr<IPropertyBag> BagOf(Properties properties) {
    const auto bag = MakeCom<MemoryBag>();
    for (const auto& [name, value] : properties) bag->Set(name, value);
    return ComPtr<IPropertyBag>(bag.get());
}

bool LoadIconFile(_Sidedeck& pane, const std::wstring& path, const std::wstring& key) {
    Variant texts[] = {Variant(path), Variant(key)};
    VARIANT_BOOL loaded = VARIANT_FALSE;
    Check(pane.LoadIconImageFromFile(&texts[0].bstrVal, &texts[1].bstrVal, &loaded));
    // Two outcomes are kept apart: a failed HRESULT has already thrown in Check, while a refusal
    // arrives here as VARIANT_FALSE.
    return loaded != VARIANT_FALSE;
}

ComPtr<_Expando> AddGroup(_Sidedeck& pane, const std::wstring& key, const std::wstring& caption,
                          const std::wstring& icon) {
    Variant texts[] = {Optional(key), Variant(caption), Optional(icon)};
    VARIANT_BOOL sorted = VARIANT_FALSE;
    const auto groups = Get(&pane, &_Sidedeck::get_Expandos);
    ComPtr<_Expando> group;
    // A null collection has no Add to call, so E_POINTER takes its place and Check throws.
    Check(groups ? groups->Add(&texts[0], &texts[1], &texts[2], &sorted, group.Put()) : E_POINTER);
    return group;
}

ComPtr<_TaskItem> AddItem(_Expando& group, const std::wstring& key, const std::wstring& caption,
                          eTaskItemType type, const std::wstring& icon) {
    Variant texts[] = {Optional(key), Variant(caption), Optional(icon)};
    // By convention a null BSTR is an empty string, so this passes an empty sort key.
    BSTR sortKey = nullptr;
    const auto items = Get(&group, &_Expando::get_Items);
    ComPtr<_TaskItem> item;
    Check(items ? items->Add(&texts[0], &texts[1], &type, &texts[2], &sortKey, item.Put())
                : E_POINTER);
    return item;
}

}  // namespace sidedeck::host
