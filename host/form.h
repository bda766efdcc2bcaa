#pragma once

#include <optional>
#include <stdexcept>

#include "host/site.h"

namespace sidedeck::host {

struct ComError : std::runtime_error {
    explicit ComError(HRESULT failure);
    HRESULT code;
};

// Throws a ComError for a failure.
void Check(HRESULT result);

// A new instance of the registered control, in no container yet.
ComPtr<_Sidedeck> CreateControl();

// A top-level window that holds controls and ordinary child windows. It starts hidden.
class Form {
public:
    explicit Form(const wchar_t* title = L"Form", SIZE client = {480, 480});
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    // Closes the controls, then destroys the window.
    ~Form();

    // Null once the window is destroyed.
    HWND Window() const { return m_window; }
    IOleInPlaceActiveObject* ActiveObject() const { return m_frame->ActiveObject(); }
    // Brings the form to the front, with the keyboard.
    void Show();

    // The Tab order is the order of adding. Without a control, a new one is made.
    ComPtr<Site> AddControl(SiteOptions options = {}, IUnknown* control = nullptr);
    HWND AddChild(const wchar_t* windowClass, const wchar_t* text, const RECT& area,
                  DWORD style = WS_TABSTOP, DWORD extendedStyle = 0);

    // Handles messages until the window is destroyed.
    void Run();

    // Sees the window's messages first, and returns nothing to pass one on.
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> onMessage;

private:
    friend void PumpMessages();

    static Form* Of(HWND window);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept;
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window = nullptr;
    HWND m_lastFocus = nullptr;
    ComPtr<Frame> m_frame;
};

// Handles the messages that wait for this thread. Keys are routed by the form that they are for.
void PumpMessages();

}  // namespace sidedeck::host
