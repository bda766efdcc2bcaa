#pragma once

#include "host/form.h"
#include "host/sinks.h"

namespace sidedeck::demo {

// A pane on the left, and beside it a list of the events that it raises.
class MainWindow {
public:
    explicit MainWindow(ComPtr<IPropertyBag> saved);

    host::Form& Form() { return m_form; }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnEvent(const host::Event& event);
    void Arrange();
    void Log(const std::wstring& line);
    void Search();
    void ReopenGroups();

    // A hosted control has to outlive its place in the pane, so it comes before the form.
    ComPtr<IDispatch> m_hostedSearchBox;
    UniqueFont m_titleFont;
    host::Form m_form;
    ComPtr<host::Site> m_pane;
    HWND m_title;
    HWND m_hints;
    HWND m_events;
    HWND m_reopen;
    HWND m_searchBox;
    host::Connection m_connection;
};

}  // namespace sidedeck::demo
