#include "model/pane.h"

namespace sidedeck {
namespace {

constexpr char kPaneProperty[] = "TaskPane";

}  // namespace

PaneRegistration::PaneRegistration(HWND window, Pane& pane) : m_window(window) {
    SetPropA(m_window, kPaneProperty, &pane);
}

PaneRegistration::~PaneRegistration() {
    RemovePropA(m_window, kPaneProperty);
}

ComPtr<Pane> modUtilityV1::GetControlFromHwnd(HWND window) {
    // The handle of a window that is gone may since have been given to somebody else's.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) return nullptr;
    return ComPtr<Pane>(static_cast<Pane*>(GetPropA(window, kPaneProperty)));
}

}  // namespace sidedeck
