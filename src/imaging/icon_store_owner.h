#pragma once

#include <unknwn.h>

#include <string>

#include "imaging/icon_store.h"

namespace sidedeck {

// Such a key could be taken for a position, so no icon may have it.
bool StartsWithNumber(const std::wstring& key);

// A COM object that keeps an icon store, and all that can be done with that store. The property
// page finds it with Query<IconStoreOwner>. The interface is private to this library and cannot
// be marshalled; it throws, so call it inside a guard.
//
// A derived class supplies IUnknown and the two virtual functions.
class IconStoreOwner : public IUnknown {
public:
    // Tells the container that the owner needs saving.
    virtual void MarkPropertiesChanged() = 0;
    // Null while there is none.
    virtual HWND OwnerWindow() const = 0;

    // The store comes to exist with the first addition, clearing or reading; null before that.
    const sidedeck::IconStore* IconStore() const { return m_bStoreExists ? &m_colIcons : nullptr; }
    // The same, but empty while it does not exist. The reference lasts as long as the owner.
    const sidedeck::IconStore& Icons() const { return m_colIcons; }

    bool TestIconKeyExists(const std::wstring& key) const { return !IconKeyFree(key); }
    bool IconKeyFree(const std::wstring& key) const { return !m_colIcons.Find(key); }

    // Adds an icon only if the key is free, not empty and does not start with a digit, and the
    // file gives an image.
    bool LoadIconImageFromFile(const std::wstring& file, const std::wstring& key);
    // Adds even an icon without an image. When the key is taken, the new icon is only returned.
    SharedIcon AddIconFromFile(const std::wstring& file, const std::wstring& key);
    void RemoveIcon(const std::wstring& key);
    // Does not mark the owner changed.
    void ClearIconStore();

    void ReadIconStore(const PropertyBag& bag);
    // Writes nothing while the store does not exist.
    void WriteIconStore(PropertyBag& bag) const;

protected:
    IconStoreOwner() = default;
    ~IconStoreOwner() = default;

    sidedeck::IconStore& EnsureIconStore();

private:
    sidedeck::IconStore m_colIcons;
    bool m_bStoreExists = false;
};

}  // namespace sidedeck

__CRT_UUID_DECL(sidedeck::IconStoreOwner, 0xf98b6dae, 0xaa4a, 0x4e01, 0x85, 0xd1, 0x5d, 0x02, 0xbd,
                0xff, 0x20, 0x0f)
