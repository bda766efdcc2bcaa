// Working the "Icons" page as a user does, and standing in for the frame around it.
#pragma once

#include <doctest.h>
#include <olectl.h>

#include <string>
#include <vector>

#include "host/form.h"
#include "proppage/page_controls.h"
#include "support/dialog_answerer.h"

namespace sidedeck::test {

using Dialogs = std::vector<DialogAnswerer::Dialog>;

class PageDriver {
public:
    // Finds the page at any depth inside the window.
    explicit PageDriver(HWND frame);

    HWND Window() const { return m_page; }
    HWND Control(ControlId id) const { return GetDlgItem(m_page, static_cast<int>(id)); }
    HWND Strip() const { return FindWindowExA(m_page, nullptr, "SidedeckWindow", nullptr); }

    // Such as "Browse Next DeleteAll".
    std::string EnabledButtons() const;
    std::wstring Key() const;
    COLORREF StripPixel(int x, int y) const;

    void TypeKey(const std::wstring& key) const;
    // The button must be enabled.
    void Press(ControlId button) const;
    void ClickStrip(int x, UINT message = WM_LBUTTONDOWN) const;

    // Both return the dialogs that were shown. `meanwhile` runs while one is up.
    Dialogs Browse(
        const std::wstring& file, int answer = IDOK,
        const std::function<void()>& meanwhile = [] {}) const;
    Dialogs DeleteAll(
        int answer, const std::function<void()>& meanwhile = [] {}) const;

private:
    HWND m_page = nullptr;
};

class PageSite final : public ComObject<IPropertyPageSite> {
public:
    STDMETHODIMP OnStatusChange(DWORD flags) noexcept override {
        dirty = flags & PROPPAGESTATUS_DIRTY;
        return S_OK;
    }
    STDMETHODIMP GetLocaleID(LCID*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetPageContainer(IUnknown**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) noexcept override { return keyAnswer; }

    bool dirty = false;
    HRESULT keyAnswer = S_FALSE;
};

// A page that is active on a visible form of its own.
struct PageFrame {
    PageFrame(const ComPtr<IUnknown>& created, IUnknown* selected);

    // Null selects nothing.
    void Select(IUnknown* object) const;
    PageDriver Activate() const;

    host::Form form{L"Properties"};
    ComPtr<PageSite> site = MakeCom<PageSite>();
    ComPtr<IPropertyPage> page;
};

}  // namespace sidedeck::test
