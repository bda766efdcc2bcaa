#pragma once

#include <ocidl.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ole/com_object.h"
#include "ole/window.h"

namespace sidedeck {

// The base of a property page: an empty window that the derived class fills with child windows.
// Those with WS_TABSTOP are visited in the order of their creation. Make a page with MakeCom.
class PropertyPage : public ComObject<IPropertyPage> {
public:
    STDMETHODIMP SetPageSite(IPropertyPageSite* site) noexcept override;
    STDMETHODIMP Activate(HWND parent, LPCRECT area, BOOL modal) noexcept override;
    STDMETHODIMP Deactivate() noexcept override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) noexcept override;
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) noexcept override;
    STDMETHODIMP Show(UINT command) noexcept override;
    STDMETHODIMP Move(LPCRECT area) noexcept override;
    STDMETHODIMP IsPageDirty() noexcept override { return m_changed ? S_OK : S_FALSE; }
    STDMETHODIMP Apply() noexcept override;
    STDMETHODIMP Help(LPCOLESTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG* message) noexcept override;

protected:
    // The size is in pixels.
    PropertyPage(std::wstring title, SIZE size);

    // The window has been made, or is about to go. A page can be activated more than once.
    virtual void PropertyPage_Activate() {}
    virtual void PropertyPage_Deactivate() {}
    // After each activation, and whenever the selection changes, with or without a window.
    virtual void PropertyPage_SelectionChanged() {}
    // Returns nothing to leave the message to the system.
    virtual std::optional<LRESULT> PropertyPage_Message(UINT, WPARAM, LPARAM) {
        return std::nullopt;
    }

    // Null while the page is not active.
    HWND hWnd() const { return m_window.get(); }
    std::span<const ComPtr<IUnknown>> SelectedControls() const { return m_selected; }
    // A page makes its changes at once, so applying them only takes this mark away.
    void SetChanged(bool changed);

private:
    template <class Body>
    HRESULT Enter(Body&& body) noexcept;
    std::optional<LRESULT> HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HRESULT Tab(MSG& message);

    std::wstring m_title;
    SIZE m_size;
    Window m_window;
    // A frame may release a page that is still active, and messages must not reach a dying object.
    ComPtr<IPropertyPage> m_selfWhileActive;
    ComPtr<IPropertyPageSite> m_site;
    std::vector<ComPtr<IUnknown>> m_selected;
    bool m_changed = false;
};

}  // namespace sidedeck
