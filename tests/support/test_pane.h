#pragma once

#include <doctest.h>

#include <memory>

#include "host/content.h"
#include "host/sinks.h"
#include "support/input.h"

namespace sidedeck::test {

// Lines that print readably when a check fails: CHECK(pane.TakeEvents() == Log{"ItemClick(a)"}).
struct Log : std::vector<std::string> {
    using vector::vector;
};
doctest::String toString(const Log& log);

// The built control on a visible form, with a record of what it tells its host. A call that fails
// throws, and so fails the test.
class TestPane {
public:
    // Loaded from saved properties, as on a finished form: only such a control subclasses.
    explicit TestPane(host::Properties saved = {})
        : TestPane({.bag = host::BagOf(saved)}, nullptr) {}
    // On a form of its own, or on one that the test has filled with neighbours.
    TestPane(host::SiteOptions options, host::Form* form);
    TestPane(const TestPane&) = delete;
    TestPane& operator=(const TestPane&) = delete;
    ~TestPane() { Close(); }

    _Sidedeck* operator->() const { return m_site->Control(); }
    _Sidedeck& operator*() const { return *m_site->Control(); }
    host::Form& Form() const { return m_form; }
    host::Site& Site() const { return *m_site; }
    HWND Window() const { return m_site->ControlWindow(); }

    // Lets go of the control altogether. Fit for use inside an event.
    void Close();

    // Without a caption, the key is shown.
    ComPtr<_Expando> AddGroup(const std::wstring& key, const std::wstring& caption = {}) const;
    static ComPtr<_TaskItem> AddItem(const ComPtr<_Expando>& group, const std::wstring& key,
                                     const std::wstring& caption = {},
                                     eTaskItemType type = eSDLink);

    // Puts a new edit box into a placeholder, and gives its window.
    HWND HostEditBox(_TaskItem& item, int height) const;

    // What the window shows, in client coordinates.
    COLORREF Pixel(int x, int y) const;
    void MoveCursor(POINT point) const { test::MoveCursor(Window(), point); }
    void Click(POINT point, Button button = Button::Left) const {
        test::Click(Window(), point, button);
    }

    // Each gives what has come since it was last called. See Event::Text for the form of an event.
    Log TakeEvents() { return std::exchange(m_events, {}); }
    Log TakeChanges() { return std::exchange(m_changes, {}); }

    // Runs inside each event, once that is logged.
    std::function<void(const host::Event&)> onEvent;

private:
    std::unique_ptr<host::Form> m_ownForm;
    host::Form& m_form;
    // The pane does not count its references to hosted controls.
    mutable std::vector<ComPtr<IDispatch>> m_hosted;
    ComPtr<host::Site> m_site;
    Log m_events;
    Log m_changes;
    host::Connection m_eventConnection;
    host::Connection m_changeConnection;
};

}  // namespace sidedeck::test
