/*
 * Sets a hosted pane beside a title, some hints, a log and a button, and connects them. The
 * constructor creates the windows, fills the pane, then hooks up OnMessage and shows the form.
 * Window messages lead to Arrange, ReopenGroups or Search, while the control's events reach
 * OnEvent. Both paths write to the same list box through Log, and the keyboard moves between the
 * pane and the search box.
 */
#include "demo/main_window.h"

#include <array>

#include "demo/content.h"
#include "infra/geometry.h"
#include "ole/variants.h"

namespace sidedeck::demo {
namespace {

// Tall enough for all that the pane holds, in every look, so that it needs no scroll bar.
constexpr SIZE kClientSize{640, 576};
constexpr int kPaneWidth = 250;
constexpr int kGap = 16;
constexpr int kTitleHeight = 32;
constexpr int kHintsHeight = 84;
constexpr SIZE kButtonSize{150, 26};
constexpr int kSearchBoxHeight = 21;

constexpr wchar_t kHints[] =
    L"Click a header to fold its group, and rest the pointer on a link for its tooltip.\n\n"
    L"Or use the keyboard: Tab and the arrows move, Enter or Space clicks, and so does Alt with an "
    L"underlined letter. The pane's events appear below.";

// MoveWindow wants a width and a height where the callers have right and bottom edges.
void Place(HWND window, const RECT& area) {
    MoveWindow(window, area.left, area.top, WidthOf(area), HeightOf(area), TRUE);
}

UniqueFont TitleFont() {
    LOGFONTW font{};
    font.lfHeight = -20;
    font.lfWeight = FW_BOLD;
    lstrcpyW(font.lfFaceName, L"Tahoma");
    return UniqueFont{CreateFontIndirectW(&font)};
}

}  // namespace

// Members are initialised in the order of the header: the form before its children, and the
// connection last, so that no event reaches OnEvent before the list box exists. Destruction runs
// backwards and cuts the connection first. Most children start with an empty area, which Arrange
// fills in.
MainWindow::MainWindow(ComPtr<IPropertyBag> saved)
    : m_titleFont(TitleFont()),
      m_form(L"Sidedeck demo", kClientSize),
      m_pane(m_form.AddControl({.area = {0, 0, kPaneWidth, kClientSize.cy}, .bag = saved})),
      m_title(m_form.AddChild(L"STATIC", L"Sidedeck", {}, 0)),
      m_hints(m_form.AddChild(L"STATIC", kHints, {}, 0)),
      m_events(m_form.AddChild(L"LISTBOX", L"", {}, WS_TABSTOP | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
                               WS_EX_CLIENTEDGE)),
      m_reopen(m_form.AddChild(L"BUTTON", L"&Reopen closed groups", {})),
      m_searchBox(m_form.AddChild(L"EDIT", L"lake", {0, 0, 0, kSearchBoxHeight}, ES_AUTOHSCROLL,
                                  WS_EX_CLIENTEDGE)),
      m_connection(
          host::ListenToEvents(*m_pane->Control(), std::bind_front(&MainWindow::OnEvent, this))) {
    SendMessageW(m_title, WM_SETFONT, reinterpret_cast<WPARAM>(m_titleFont.get()), FALSE);
    // AddGroups hands this wrapper to the placeholder item, so it has to exist by then.
    m_hostedSearchBox = host::WrapChildWindow(m_searchBox);
    LoadIcons(*m_pane->Control());
    AddGroups(*m_pane->Control(), *m_hostedSearchBox);

    // Size messages sent before this point went unseen, which is why Arrange is called once by
    // hand.
    m_form.onMessage = std::bind_front(&MainWindow::OnMessage, this);
    Arrange();
    m_form.Show();
    // Gives the pane the keyboard, which the keys sent by RunApplication rely on.
    m_pane->DoVerb(OLEIVERB_UIACTIVATE);
}

// Messages are only watched here: the empty result leaves the answer to the form.
std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A minimized window has no client area, and the layout would come out with negative widths.
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) Arrange();
    if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == m_reopen) ReopenGroups();
    // Dialog-style keyboard handling turns Enter into IDOK wherever the focus is, so the search
    // box must have it for this to mean a search.
    if (message == WM_COMMAND && wParam == IDOK && GetFocus() == m_searchBox) Search();
    return std::nullopt;
}

void MainWindow::OnEvent(const host::Event& event) {
    // The event is recognised by its text, here "ItemClick(search)", so a change in how Text()
    // writes events would break the jump to the search box.
    const std::wstring text = event.Text();
    Log(text);
    // The pane's focus stops on a placeholder, but only its host can pass the keyboard on.
    if (text == std::wstring(L"ItemClick(") + kSearchItem + L")") SetFocus(m_searchBox);
}

// For a client area of 640 by 576, the right-hand part runs from 266 to 624. The hints take 48 to
// 132, the events 132 to 526, and the button starts at 474, 534. Extra height goes to the pane and
// the event list.
void MainWindow::Arrange() {
    const RECT client = ClientRectOf(m_form.Window());
    m_pane->Move({0, 0, kPaneWidth, client.bottom});

    const int left = kPaneWidth + kGap;
    const int right = client.right - kGap;
    const int hintsTop = kGap + kTitleHeight;
    const int buttonTop = client.bottom - kGap - kButtonSize.cy;
    Place(m_title, {left, kGap, right, hintsTop});
    Place(m_hints, {left, hintsTop, right, hintsTop + kHintsHeight});
    Place(m_events, {left, hintsTop + kHintsHeight, right, buttonTop - kGap / 2});
    Place(m_reopen, RectAt(right - kButtonSize.cx, buttonTop, kButtonSize.cx, kButtonSize.cy));
}

void MainWindow::Log(const std::wstring& line) {
    const LRESULT index =
        SendMessageW(m_events, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    // The list is unsorted, so the new line is the last one, and making it the top line scrolls it
    // into view.
    SendMessageW(m_events, LB_SETTOPINDEX, index, 0);
}

void MainWindow::Search() {
    // Holds 99 characters and the closing null; longer text is cut. An empty box leaves an empty
    // string.
    std::array<wchar_t, 100> text{};
    GetWindowTextW(m_searchBox, text.data(), text.size());
    Log(std::wstring(L"(the host searches for \"") + text.data() + L"\")");
    m_pane->DoVerb(OLEIVERB_UIACTIVATE);
}

void MainWindow::ReopenGroups() {
    const auto groups = host::Get(m_pane->Control(), &_Sidedeck::get_Expandos);
    // Positions count from 1, and with no groups the loop does not run.
    for (long position = host::Get(groups, &_Expandos::get_Count); position > 0; --position) {
        Variant index(position);
        ComPtr<_Expando> group;
        host::Check(groups->get_Item(&index, group.Put()));
        if (!host::Get(group, &_Expando::get_Visible)) {
            // A group may have been folded when it was closed, so it is expanded as well. Groups
            // still visible stay as they are.
            host::Set(*group, {{L"Visible", true}, {L"ExpandableState", long{eSDExpanded}}});
        }
    }
}

}  // namespace sidedeck::demo
