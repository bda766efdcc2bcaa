/*
 * Puts a property page's window into the frame that shows it and passes the frame's calls on to
 * the derived page's hooks. Activate makes the window and runs the hooks, SetObjects replaces the
 * selection that they read, and Deactivate undoes an activation. The window is also the state: a
 * null hWnd() means inactive, and Show, Move and the Tab handling test it before they act. Changes
 * of the dirty mark reach the frame through the site given to SetPageSite.
 */
#include "ole/property_page.h"

#include <olectl.h>

#include "infra/geometry.h"
#include "infra/scoped.h"

namespace sidedeck {
namespace {

// As in a dialog, a text box that is reached by Tab has its whole text selected.
void TabTo(HWND control) {
    if (SendMessageA(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) {
        SendMessageA(control, EM_SETSEL, 0, -1);
    }
    SetFocus(control);
}

}  // namespace

PropertyPage::PropertyPage(std::wstring title, SIZE size)
    : m_title(std::move(title)),
      m_size(size),
      m_window(*this, std::bind_front(&PropertyPage::HandleMessage, this)) {}

template <class Body>
HRESULT PropertyPage::Enter(Body&& body) noexcept {
    // The body may reset m_selfWhileActive, which can be the last other reference. This one lasts
    // until the body is done, so callers must not touch members after Enter returns.
    const ComPtr<IPropertyPage> alive(this);
    return Guarded(std::forward<Body>(body));
}

HRESULT PropertyPage::SetPageSite(IPropertyPageSite* site) noexcept {
    m_site = ComPtr<IPropertyPageSite>(site);
    return S_OK;
}

HRESULT PropertyPage::Activate(HWND parent, LPCRECT area, BOOL) noexcept {
    if (!area) return E_POINTER;
    if (hWnd()) return E_UNEXPECTED;
    return Enter([&] {
        if (!m_window.Create(parent, *area, WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT)) return E_FAIL;
        m_selfWhileActive = ComPtr<IPropertyPage>(this);
        // Comes after the window and the self reference, the two things that Deactivate gives
        // back.
        const OnFailure undo([this] { Deactivate(); });
        PropertyPage_Activate();
        PropertyPage_SelectionChanged();
        return S_OK;
    });
}

HRESULT PropertyPage::Deactivate() noexcept {
    if (!hWnd()) return S_OK;
    return Enter([&] {
        // Guarded on its own, so that a hook that fails still lets the window and the self
        // reference go.
        Guarded([&] { PropertyPage_Deactivate(); });
        m_window.Destroy();
        m_selfWhileActive.Reset();
    });
}

HRESULT PropertyPage::GetPageInfo(PROPPAGEINFO* info) noexcept {
    if (!info) return E_POINTER;
    *info = {};
    info->cb = sizeof *info;
    info->size = m_size;
    return AnswerText(m_title, &info->pszTitle);
}

HRESULT PropertyPage::SetObjects(ULONG count, IUnknown** objects) noexcept {
    if (count > 0 && !objects) return E_POINTER;
    return Enter([&] {
        // Built aside, so a failure here leaves the old selection whole. After the swap it holds
        // the old objects, which are released once the hook has run.
        std::vector<ComPtr<IUnknown>> selected;
        for (IUnknown* object : std::span(objects, count)) {
            if (object) selected.emplace_back(object);
        }
        m_selected.swap(selected);
        PropertyPage_SelectionChanged();
    });
}

HRESULT PropertyPage::Show(UINT command) noexcept {
    if (!hWnd()) return E_UNEXPECTED;
    ShowWindow(hWnd(), static_cast<int>(command));
    return S_OK;
}

HRESULT PropertyPage::Move(LPCRECT area) noexcept {
    if (!area) return E_POINTER;
    if (!hWnd()) return E_UNEXPECTED;
    MoveWindow(hWnd(), area->left, area->top, WidthOf(*area), HeightOf(*area), TRUE);
    return S_OK;
}

HRESULT PropertyPage::Apply() noexcept {
    return Enter([&] { SetChanged(false); });
}

HRESULT PropertyPage::TranslateAccelerator(MSG* message) noexcept {
    if (!message) return E_POINTER;
    // A negative key state means that the key is down. Ctrl+Tab gets S_FALSE and so stays with the
    // frame.
    const bool isTab =
        message->message == WM_KEYDOWN && message->wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0;
    return hWnd() && isTab ? Enter([&] { return Tab(*message); }) : S_FALSE;
}

// Past either end of the page, the frame gets the chance to move on to its own buttons.
HRESULT PropertyPage::Tab(MSG& message) {
    const HWND first = GetNextDlgTabItem(hWnd(), nullptr, FALSE);
    if (!first) return S_FALSE;
    const bool backward = GetKeyState(VK_SHIFT) < 0;
    const HWND focus = GetFocus();
    const bool inside = IsChild(hWnd(), focus);
    // With tab stops A, B and C, coming in by Tab lands on A, and by Shift+Tab on C, because the
    // search backward from A wraps round. Inside the page, Tab on C yields A and Shift+Tab starts
    // from A; these two count as leaving.
    const HWND next =
        inside || backward ? GetNextDlgTabItem(hWnd(), inside ? focus : first, backward) : first;
    const bool leaves = inside && (backward ? focus : next) == first;
    const auto site = m_site;
    // Without a site, or when the frame declines the key, the focus wraps round within the page.
    if (!leaves || !site || site->TranslateAccelerator(&message) != S_OK) TabTo(next);
    return S_OK;
}

void PropertyPage::SetChanged(bool changed) {
    // The mark is stored before the site is told, so a frame that calls IsPageDirty from the
    // notification gets the new state.
    if (std::exchange(m_changed, changed) == changed) return;
    if (const auto site = m_site) {
        site->OnStatusChange(changed ? PROPPAGESTATUS_DIRTY : PROPPAGESTATUS_CLEAN);
    }
}

std::optional<LRESULT> PropertyPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_DESTROY) return PropertyPage_Message(message, wParam, lParam);
    // A parent that is destroyed takes this window with it without a call to Deactivate, so the
    // activation is ended here too.
    Deactivate();
    return 0;
}

}  // namespace sidedeck
