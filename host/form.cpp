/*
 * Hosts controls in a top-level window and pumps the thread's messages. A window property leads
 * from the HWND to its Form, which is how both the static window procedure and the message loop
 * find the object. Handle removes that property and clears m_window at WM_NCDESTROY, and this ends
 * Run and keeps the destructor from destroying the window again.
 */
#include "host/form.h"

#include <array>
#include <cstdio>

#include "infra/geometry.h"
#include "infra/scoped.h"

namespace sidedeck::host {
namespace {

constexpr wchar_t kClassName[] = L"SidedeckHostForm";
constexpr wchar_t kFormProperty[] = L"SidedeckHostForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr POINT kPosition{40, 40};

std::string MessageFor(HRESULT failure) {
    // The 25 fixed characters, eight digits and the terminator take 34 of the 40.
    std::array<char, 40> text{};
    std::snprintf(text.data(), text.size(), "A COM call failed with 0x%08lX", failure);
    return text.data();
}

}  // namespace

ComError::ComError(HRESULT failure) : runtime_error(MessageFor(failure)), code(failure) {}

void Check(HRESULT result) {
    if (FAILED(result)) throw ComError(result);
}

ComPtr<_Sidedeck> CreateControl() {
    ComPtr<_Sidedeck> control;
    Check(CoCreateInstance(CLSID_Sidedeck, nullptr, CLSCTX_INPROC_SERVER, IID__Sidedeck,
                           control.PutVoid()));
    return control;
}

Form::Form(const wchar_t* title, SIZE client) {
    WNDCLASSW type{};
    type.lpfnWndProc = Procedure;
    type.hCursor = LoadCursor(nullptr, IDC_ARROW);
    type.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    type.lpszClassName = kClassName;
    // From the second form on this fails because the class exists already. The result is not
    // needed, as CreateWindowExW finds the class by name.
    RegisterClassW(&type);

    // The caller gives the size of the inside. AdjustWindowRect adds the caption and the borders,
    // which makes left and top negative, so just the width and height are used below.
    RECT outer = RectAt(0, 0, client.cx, client.cy);
    AdjustWindowRect(&outer, kStyle, FALSE);
    m_window = CreateWindowExW(0, kClassName, title, kStyle, kPosition.x, kPosition.y,
                               WidthOf(outer), HeightOf(outer), nullptr, nullptr, nullptr, nullptr);
    if (!m_window) throw ComError(HRESULT_FROM_WIN32(GetLastError()));
    // Messages sent during CreateWindowExW found no form and got the default handling. From here
    // on they reach Handle.
    SetPropW(m_window, kFormProperty, this);
    m_frame = MakeCom<Frame>(m_window);
}

Form::~Form() {
    // Closing the controls and destroying the window still cause messages, and the handler is not
    // to run for a form that is half gone.
    onMessage = nullptr;
    // Sites returns a counted copy, so Close can take a site off the frame's own list during the
    // loop.
    for (const auto& site : m_frame->Sites()) site->Close();
    if (m_window) DestroyWindow(m_window);
}

void Form::Show() {
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    RedrawWindow(m_window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

ComPtr<Site> Form::AddControl(SiteOptions options, IUnknown* control) {
    auto site = MakeCom<Site>(*m_frame, std::move(options));
    // Embed lists the site in the frame before it can fail. Closing it takes it off again, or the
    // frame would keep a pointer to a dead site.
    const OnFailure undo([&] { site->Close(); });
    Check(site->Embed(control ? *control : *CreateControl()));
    return site;
}

HWND Form::AddChild(const wchar_t* windowClass, const wchar_t* text, const RECT& area, DWORD style,
                    DWORD extendedStyle) {
    const HWND child = CreateWindowExW(
        extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, area.left, area.top,
        WidthOf(area), HeightOf(area), m_window, nullptr, nullptr, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
    return child;
}

void Form::Run() {
    // The queue is emptied before each wait, and the window is tested in between, so its
    // destruction ends the loop without a WM_QUIT.
    for (PumpMessages(); m_window; PumpMessages()) WaitMessage();
}

Form* Form::Of(HWND window) {
    return static_cast<Form*>(GetPropW(window, kFormProperty));
}

LRESULT Form::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    std::optional<LRESULT> result;
    // The result stays empty when there is no form, when Handle passes the message on or when it
    // throws, and then the default procedure answers.
    if (Form* form = Of(window)) Guarded([&] { result = form->Handle(message, wParam, lParam); });
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}

std::optional<LRESULT> Form::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // A window's last message. onMessage still gets it below, but Window() is null by then.
    if (message == WM_NCDESTROY) RemovePropW(std::exchange(m_window, nullptr), kFormProperty);
    if (message == WM_ACTIVATE) {
        // As in a dialog, the focus comes back to the child that had it.
        if (LOWORD(wParam) == WA_INACTIVE) {
            m_lastFocus = GetFocus();
        } else if (IsChild(m_window, m_lastFocus)) {
            SetFocus(m_lastFocus);
            // DefWindowProcW would give the focus to the form itself, so the message must stop
            // here. onMessage does not see it either.
            return 0;
        }
    }
    return onMessage ? onMessage(message, wParam, lParam) : std::nullopt;
}

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        const bool isKey = message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST;
        // The key is addressed to the focused child, so the search climbs to its top-level window.
        // If that is not a form, the key is dispatched as usual.
        const Form* form = isKey ? Form::Of(GetAncestor(message.hwnd, GA_ROOT)) : nullptr;
        // A copy, since a key may be the end of the form.
        if (form && ComPtr(form->m_frame)->RouteKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace sidedeck::host
