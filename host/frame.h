#pragma once

#include <vector>

#include "ole/com_object.h"

namespace sidedeck::host {

class Site;

// A form as its controls see it: the keeper of the active object, and the router of keys.
class Frame final : public Counted<IOleInPlaceFrame> {
public:
    explicit Frame(HWND window) : m_window(window) {}

    HWND Window() const { return m_window; }
    IOleInPlaceActiveObject* ActiveObject() const { return m_active.get(); }

    // Not counted. A site is listed for as long as it has a control.
    void Add(Site& site) { m_sites.push_back(&site); }
    void Remove(Site& site) { std::erase(m_sites, &site); }
    std::vector<ComPtr<Site>> Sites() const;

    // Offers a key to the active control, then to each control's mnemonics, then to the dialog
    // manager. False when the message is still to be dispatched.
    bool RouteKey(MSG& message);

    STDMETHODIMP GetWindow(HWND* window) noexcept override { return Answer(m_window, window); }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) noexcept override {
        m_active = ComPtr<IOleInPlaceActiveObject>(active);
        return S_OK;
    }

    // A form has no menus, tool bars or status line to share.
    STDMETHODIMP ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetBorder(RECT*) noexcept override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCRECT) noexcept override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCRECT) noexcept override { return S_OK; }
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP RemoveMenus(HMENU) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP EnableModeless(BOOL) noexcept override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) noexcept override { return S_FALSE; }

private:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        return MatchInterface<IUnknown, IOleWindow, IOleInPlaceUIWindow, IOleInPlaceFrame>(this,
                                                                                           iid);
    }

    HWND m_window;
    ComPtr<IOleInPlaceActiveObject> m_active;
    std::vector<Site*> m_sites;
};

}  // namespace sidedeck::host
