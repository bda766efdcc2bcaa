#pragma once

#include <functional>
#include <string>

#include "imaging/icon_store_owner.h"
#include "ole/com_object.h"

namespace sidedeck {

// The private object that keeps the built-in glyphs of a pane. It draws nothing, and hosts cannot
// create it. Make it with MakeCom; it starts with the glyphs, which all instances share.
class InternalAlphaImageList final : public ComObject<IconStoreOwner> {
public:
    explicit InternalAlphaImageList(HWND window = nullptr, std::function<void()> onChanged = {});

    // Null when there is none.
    SharedIcon GetIcoBytes(const std::wstring& key) const { return Icons().Find(key); }

    void MarkPropertiesChanged() override;
    HWND OwnerWindow() const override { return m_hWnd; }

private:
    HWND m_hWnd;
    std::function<void()> m_onChanged;
};

}  // namespace sidedeck
