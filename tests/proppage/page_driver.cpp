/*
 * Works the page by sending messages to its controls, and plays the part of the property frame
 * that hosts it. The frame hands the page its site and its objects before activating it, and each
 * activation yields a driver bound to the window found at that moment. Clicks are sent, not
 * posted, so a method that opens a dialog returns only after the dialog has closed.
 */
#include "proppage/page_driver.h"

#include <dlgs.h>

#include "infra/geometry.h"

namespace sidedeck::test {
namespace {

// The page is known by its Browse button, which must be a direct child. Returning FALSE ends the
// search at the first match; without a match the driver's handle stays null.
BOOL CALLBACK NotePage(HWND window, LPARAM found) {
    if (!FindWindowExA(window, nullptr, "Button", "Browse Icons...")) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

}  // namespace

PageDriver::PageDriver(HWND frame) {
    EnumChildWindows(frame, NotePage, reinterpret_cast<LPARAM>(&m_page));
}

// Names come in the order of the table, whatever the order on the page, so tests can compare the
// whole text.
std::string PageDriver::EnabledButtons() const {
    using enum ControlId;
    constexpr std::pair<ControlId, const char*> kButtons[] = {{Browse, "Browse"},
                                                              {Previous, "Previous"},
                                                              {Next, "Next"},
                                                              {DeleteAll, "DeleteAll"},
                                                              {DeleteIcon, "DeleteIcon"}};
    std::string names;
    for (const auto& [id, name] : kButtons) {
        if (IsWindowEnabled(Control(id))) names += (names.empty() ? "" : " ") + std::string(name);
    }
    return names;
}

std::wstring PageDriver::Key() const {
    wchar_t text[MAX_PATH] = {};
    GetWindowTextW(Control(ControlId::Key), text, std::size(text));
    return text;
}

COLORREF PageDriver::StripPixel(int x, int y) const {
    // Paints what is still pending; otherwise the pixel could be that of an earlier state.
    UpdateWindow(Strip());
    return GetPixel(WindowDC(Strip()).get(), x, y);
}

void PageDriver::TypeKey(const std::wstring& key) const {
    const HWND box = Control(ControlId::Key);
    // Selects and clears the old text, then sends one character at a time, so that the edit box
    // handles them as typed input.
    SendMessageW(box, EM_SETSEL, 0, -1);
    SendMessageW(box, WM_CLEAR, 0, 0);
    for (const wchar_t letter : key) SendMessageW(box, WM_CHAR, letter, 0);
}

void PageDriver::Press(ControlId button) const {
    REQUIRE(IsWindowEnabled(Control(button)));
    SendMessageW(Control(button), BM_CLICK, 0, 0);
}

void PageDriver::ClickStrip(int x, UINT message) const {
    // The height is fixed at 10, which lies within the row of icons.
    SendMessageW(Strip(), message, 0, MAKELPARAM(x, 10));
}

Dialogs PageDriver::Browse(const std::wstring& file, int answer,
                           const std::function<void()>& meanwhile) const {
    // Has to be in place before the button is pressed, because the press does not return while the
    // dialog is up. By the time it does, the list of dialogs is complete.
    const DialogAnswerer user(answer, [&](HWND dialog) {
        // The file name is in one of these, depending on the dialog's layout.
        for (const int box : {cmb13, edt1}) SetDlgItemTextW(dialog, box, file.c_str());
        meanwhile();
    });
    Press(ControlId::Browse);
    return user.Seen();
}

Dialogs PageDriver::DeleteAll(int answer, const std::function<void()>& meanwhile) const {
    const DialogAnswerer user(answer, [&](HWND) { meanwhile(); });
    Press(ControlId::DeleteAll);
    return user.Seen();
}

PageFrame::PageFrame(const ComPtr<IUnknown>& created, IUnknown* selected)
    : page(Query<IPropertyPage>(created.get())) {
    REQUIRE(page);
    form.Show();
    host::Check(page->SetPageSite(site.get()));
    Select(selected);
}

void PageFrame::Select(IUnknown* object) const {
    // The parameter's own address serves as an array of one. With a count of zero there is nothing
    // to read from it.
    host::Check(page->SetObjects(object ? 1 : 0, &object));
}

PageDriver PageFrame::Activate() const {
    const RECT area = ClientRectOf(form.Window());
    // FALSE says that the frame is not modal. The page has its window only from here on, so the
    // driver is made last, after the waiting messages have been handled.
    host::Check(page->Activate(form.Window(), &area, FALSE));
    host::Check(page->Show(SW_SHOW));
    host::PumpMessages();
    return PageDriver(form.Window());
}

}  // namespace sidedeck::test
