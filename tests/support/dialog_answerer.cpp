/*
 * Polls with a thread timer for modal dialogs and presses a button in each. Every tick looks for
 * one visible, enabled dialog of this thread and passes it to Answer, which records it, runs the
 * callback and sends the command. Ticks can come again during an answer, so m_answering keeps a
 * dialog from being answered twice.
 */
#include "support/dialog_answerer.h"

#include <algorithm>
#include <utility>

#include "infra/scoped.h"

namespace sidedeck::test {
namespace {

// A timer without a window passes no context to its callback, so OnTick finds the object here.
// Only one may live at a time.
DialogAnswerer* g_current = nullptr;

std::wstring CaptionOf(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

// Leaves out those that are being answered already.
HWND ShownDialog(const std::vector<HWND>& answering) {
    HWND dialog = nullptr;
    while ((dialog = FindWindowExA(nullptr, dialog, "#32770", nullptr))) {
        const bool ours = GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId();
        if (ours && IsWindowVisible(dialog) && IsWindowEnabled(dialog) &&
            std::ranges::find(answering, dialog) == answering.end()) {
            break;
        }
    }
    return dialog;
}

}  // namespace

// A dialog's own message loop delivers the ticks.
DialogAnswerer::DialogAnswerer(int button, std::function<void(HWND)> beforeAnswer)
    : m_button(button),
      m_beforeAnswer(std::move(beforeAnswer)),
      m_timer(SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTick)) {
    g_current = this;
}

DialogAnswerer::~DialogAnswerer() {
    KillTimer(nullptr, m_timer);
    g_current = nullptr;
}

void DialogAnswerer::OnTick(HWND, UINT, UINT_PTR, DWORD) {
    // KillTimer leaves ticks that are already queued, so one may arrive after the destructor.
    if (!g_current) return;
    if (HWND dialog = ShownDialog(g_current->m_answering)) g_current->Answer(dialog);
}

// Closing a dialog gives the focus back to a window, whose handler may show another.
void DialogAnswerer::Answer(HWND dialog) {
    m_answering.push_back(dialog);
    const ScopeExit answered([&] { std::erase(m_answering, dialog); });
    Dialog seen{CaptionOf(dialog), {}};
    for (HWND label = nullptr; (label = FindWindowExA(dialog, label, "Static", nullptr));) {
        const bool isIcon = (GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
        if (!isIcon) seen.text += CaptionOf(label);
    }
    m_seen.push_back(std::move(seen));
    if (m_beforeAnswer) m_beforeAnswer(dialog);
    // The high word of zero is BN_CLICKED, so the dialog sees a click on the button with this
    // identifier.
    SendMessageA(dialog, WM_COMMAND, m_button, 0);
}

}  // namespace sidedeck::test
