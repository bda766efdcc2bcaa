/*
 * Drives a hosted pane with the pointer, the wheel and the keyboard, and checks which element is
 * hot, which events the host hears and which tooltip is offered. A case usually fills a pane from
 * a compact content string, looks up points by the key of a group or link, acts there, and
 * compares the log gathered since it was last taken. A take whose result is not used therefore
 * matters: it empties the log, so that the next comparison sees the step under test alone. Pointer
 * leaving and tooltip windows are noticed through messages, so cases that depend on them pump
 * until the state arrives.
 */
#include <windows.h>

#include <commctrl.h>

#include <array>
#include <cstring>
#include <functional>

#include "filled_pane.h"
#include "infra/geometry.h"
#include "infra/text.h"

namespace sidedeck::test {
namespace {

using host::Get;
using host::Set;

// Three full groups, enough for the pane to have a vertical scroll bar; the wheel and scroll bar
// cases depend on it.
constexpr char kLongContent[] = "Aabcdefgh Bijklmnop Cqrstuvwx";

HWND FindToolTip() {
    HWND tip = nullptr;
    // Passing the last window found as the place to go on from walks through all top-level
    // tooltips. Those of other threads and programs are passed over, and when none is left the
    // result is null, which callers take as no tooltip.
    while ((tip = FindWindowExW(nullptr, tip, TOOLTIPS_CLASSW, nullptr))) {
        if (GetWindowThreadProcessId(tip, nullptr) == GetCurrentThreadId()) break;
    }
    return tip;
}

// In UTF-8.
std::string ToolTipText() {
    std::array<wchar_t, INFOTIPSIZE> text{};
    TTTOOLINFOW tool{};
    // The V1 size leaves out the later fields of the structure, so the message works with older
    // and newer common controls alike.
    tool.cbSize = TTTOOLINFOW_V1_SIZE;
    tool.lpszText = text.data();
    // Asks for the first tool registered with the tooltip, whether or not its window is visible
    // yet, so callers need not wait for the display delay. Without a tooltip window the handle is
    // null, the send returns 0 and the answer is "no tooltip".
    const bool found =
        SendMessageW(FindToolTip(), TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool));
    return found ? ToAnsi(text.data(), CP_UTF8) : "no tooltip";
}

bool ShowsHand() {
    // System cursors are shared, so loading the arrow again gives the same handle and a plain
    // comparison works. Any cursor but the arrow counts as the hand.
    return GetCursor() != LoadCursorA(nullptr, IDC_ARROW);
}

int ScrollOffset(const TestPane& pane) {
    return GetScrollPos(pane.Window(), SB_VERT);
}

void CancelEvery(TestPane& pane, const std::wstring& name) {
    // Takes the place of the handler that was set before. The name is captured by value because
    // the handler outlives this call.
    pane.onEvent = [name](const host::Event& event) {
        if (event.name == name) event.Cancel();
    };
}

TEST_CASE("the header or link under the pointer is hot, and nothing else is") {
    FilledPane pane("Aabt'd~ B!c");
    // The rows are one path over one pane, so the events of a row depend on the row before. A
    // second 'a' logs nothing because the hot link is unchanged, and 'd' logs nothing because 't'
    // already left nothing hot.
    const struct {
        char key;
        const char* hot;
        Log events;
        bool hand;
    } moves[] = {
        {'a', "a", {"MouseOver(A, a)"}, true},
        {'a', "a", {}, true},
        {'b', "b", {"MouseOver(A, b)"}, true},
        {'A', "A", {"MouseOver(A, )"}, true},
        {'A', "A", {}, true},
        {'a', "a", {"MouseOver(A, a)"}, true},
        {'A', "A", {"MouseOver(A, )"}, true},
        {'B', "B", {"MouseOver(B, )"}, false},
        {'c', "c", {"MouseOver(B, c)"}, true},
        {'t', "", {"MouseOver(, )"}, false},
        {'d', "", {}, false},
    };
    for (int step = 0; const auto& [key, hot, events, hand] : moves) {
        INFO("step ", step);
        // The growing step shifts each target by another pixel. A repeated key is thus still a
        // real movement, and its empty log shows that moving within one element raises no second
        // MouseOver.
        pane.MoveCursor({pane.At(key).x + step++, pane.At(key).y});
        CHECK(pane.Hot() == hot);
        CHECK(pane.TakeEvents() == events);
        CHECK(ShowsHand() == hand);
    }
}

TEST_CASE("a link under another window is not made hot by a layout") {
    FilledPane pane("Aa");
    // The cover is shown after the pane, so it lies over it when the pointer goes to the link's
    // place. The empty log then covers both the hover and the layout that Refresh does.
    host::Form cover;
    cover.Show();
    pane.Hover('a');
    pane->Refresh();
    CHECK(pane.TakeEvents() == Log{});
}

TEST_CASE("links answer where they are drawn while a new order waits for the next layout") {
    FilledPane pane("Aabc");
    // Index 1 puts c ahead of a in the order, but the drawn places have not changed yet.
    // ItemClick(a) shows that the click is matched against what is on the screen, not against the
    // new order.
    Set(pane.Item('c'), {{L"Index", 1}});
    pane.Click(pane.At('a'));
    CHECK(pane.TakeActions() == Log{"ItemClick(a)"});
}

TEST_CASE("a mark goes when the pointer leaves the pane, and returns with it") {
    FilledPane pane;
    // Each key comes twice, so the pointer also returns to the very element that was hot last. A
    // pane that remembered it after the pointer left would take it for unchanged and not mark it
    // again.
    for (const char key : {'a', 'a', 'A', 'A'}) {
        pane.Hover(key);
        CHECK(pane.Hot() == std::string{key});
        MoveCursorAway();
        // The loss of the mark arrives with later messages, hence the pumping. It is required
        // because the next pass has to start with nothing hot.
        REQUIRE(PumpUntil([&] { return pane.Hot().empty(); }));
    }
}

TEST_CASE("a new control, which is not told of the pointer leaving, polls for it under a tooltip") {
    // The null third argument is what the cases about a new control have in common. No message
    // tells such a control that the pointer has left, so it has to find out by itself, and the
    // link's tooltip must not keep it from doing so.
    FilledPane pane("Aa", {}, nullptr);
    Set(pane.Item('a'), {{L"ToolTipText", L"tip"}});
    pane.Hover('a');
    CHECK(pane.Hot() == "a");
    MoveCursorAway();
    CHECK(PumpUntil([&] { return pane.Hot().empty(); }));
}

// Doctest runs the body from the top for each subcase, so each gets a fresh pane with the pointer
// resting on c. None of them moves the pointer afterwards: the change of layout alone has to
// update what is hot.
TEST_CASE("what moves away from under a resting pointer is no longer hot") {
    FilledPane pane("Aab Bc");
    pane.Hover('c');
    pane.TakeEvents();
    SUBCASE("a group above is hidden") {
        Set(pane.Group('A'), {{L"Visible", false}});
        CHECK(pane.Hot() == "");
    }
    SUBCASE("a group above collapses") {
        Set(pane.Group('A'), {{L"ExpandableState", eSDCollapsed}});
        CHECK(pane.Hot() == "");
    }
    SUBCASE("another link takes its place") {
        pane.Fill("Cd");
        // Index 2 puts C between A and B, so its link d lands where c was drawn, under the resting
        // pointer.
        Set(pane.Group('C'), {{L"Index", 2}});
        CHECK(pane.Hot() == "d");
        CHECK(pane.TakeEvents() == Log{"MouseOver(C, d)"});
    }
}

TEST_CASE("each button raises its events") {
    using enum Button;
    // The clicks run in order on one pane. The left click on A shuts the group, which its first
    // False tells, so the middle click that follows opens it again and reports True. B has a "!"
    // in the content, cannot be folded, and so raises HeaderClick without HeaderExpanding.
    const struct {
        char key;
        Button button;
        Log events;
    } clicks[] = {
        {'a', Left, {"ItemClick(a)"}},
        {'a', Middle, {"ItemClick(a)"}},
        {'a', Right, {"ItemRightClick(a)"}},
        {'A', Right, {"HeaderRightClick(A)"}},
        {'A', Left, {"HeaderExpanding(A, False, False)", "HeaderClick(A)"}},
        {'A', Middle, {"HeaderExpanding(A, True, False)", "HeaderClick(A)"}},
        {'B', Left, {"HeaderClick(B)"}},
    };
    FilledPane pane("Aa B!b");
    for (const auto& [key, button, events] : clicks) {
        pane.Click(pane.At(key), button);
        // TakeActions serves where the MouseOver events that come with reaching a target do not
        // matter.
        CHECK(pane.TakeActions() == events);
    }
    pane.Click(pane.kEmptySpace, Right);
    CHECK(pane.TakeActions() == Log{"MouseDown(2, 0, 100, 390)", "MouseUp(2, 0, 100, 390)"});

    // The pointer still rests at 100, 390 from the click before. The button goes up at 300, -5,
    // above the pane, and MouseUp is still reported in the pane's own coordinates.
    PressButton();
    pane.MoveCursor({300, -5});
    ReleaseButton();
    CHECK(pane.TakeActions() == Log{"MouseDown(1, 0, 100, 390)", "MouseUp(1, 0, 300, -5)"});

    Set(*pane, {{L"Enabled", false}});
    pane.Click(pane.At('a'));
    // Taking all events, not just actions, shows that a disabled pane does not report the
    // pointer's arrival either.
    CHECK(pane.TakeEvents() == Log{});
}

TEST_CASE("a press on anything but a header or a working link goes to the host") {
    FilledPane pane("Aab");
    POINT point = pane.At('b');
    // Says whether the element at the point took the click; one that nothing takes begins with
    // MouseDown. The point is captured by reference, so a subcase can move it. With no action at
    // all, at(0) throws and the case fails instead of passing by accident.
    const auto hits = [&] {
        pane.Click(point);
        return !pane.TakeActions().at(0).starts_with("MouseDown");
    };
    // Shows that the point works to begin with. Each subcase then changes one condition, and the
    // last check expects the same click to miss.
    REQUIRE(hits());
    SUBCASE("a hidden link") {
        Set(pane.Item('b'), {{L"Visible", false}});
        point = {point.x, point.y - 7};
    }
    SUBCASE("a disabled link") {
        Set(pane.Item('b'), {{L"Enabled", false}});
    }
    SUBCASE("an image") {
        Set(pane.Item('b'), {{L"ItemType", eSDImage}});
    }
    SUBCASE("a link of a collapsed group") {
        Set(pane.Group('A'), {{L"ExpandableState", eSDCollapsed}});
    }
    SUBCASE("a link of a hidden group") {
        Set(pane.Group('A'), {{L"Visible", false}});
    }
    SUBCASE("the room after a link's text") {
        point.x = 150;
    }
    SUBCASE("the room before an indented link") {
        // The indent moves the link to the right while the point stays, so the click falls in the
        // room before it.
        Set(pane.Item('b'), {{L"Indent", 40}});
    }
    SUBCASE("the margin beside a header") {
        // The default margin is 12, so x = 11 is the last column before the header.
        point = {11, pane.At('A').y};
    }
    SUBCASE("a fixed header without a caption") {
        point = {150, pane.At('A').y};
        Set(pane.Group('A'), {{L"Expandable", false}, {L"Caption", L""}});
    }
    CHECK(!hits());
}

TEST_CASE("a link can be clicked however wide the margin is") {
    FilledPane pane("Aa", {{L"Margin", 40}});
    pane.Click(pane.At('a'));
    CHECK(pane.TakeActions() == Log{"ItemClick(a)"});
}

TEST_CASE("a click on a header opens and shuts the group with its controls, unless cancelled") {
    FilledPane pane("Aab# Bc");
    const HWND box = FindWindowExW(pane.Window(), nullptr, L"EDIT", nullptr);
    // The place of c while A is open. It must be higher up after the first click and exactly here
    // again after the second.
    const int below = pane.At('c').y;
    pane.Click(pane.At('A'));
    CHECK(!pane.IsOpen('A'));
    CHECK(!IsWindowVisible(box));
    CHECK(pane.At('c').y < below);

    pane.Click(pane.At('A'));
    CHECK(IsWindowVisible(box));
    CHECK(pane.At('c').y == below);

    // Cancelling HeaderExpanding keeps the group and its edit box as they were, but HeaderClick
    // still follows as the last event.
    CancelEvery(pane, L"HeaderExpanding");
    pane.Click(pane.At('A'));
    CHECK(pane.IsOpen('A'));
    CHECK(IsWindowVisible(box));
    CHECK(pane.TakeActions().back() == "HeaderClick(A)");
}

TEST_CASE("the close button hides its group and leaves no gap, unless cancelled or right-clicked") {
    using enum Button;
    // A close also folds the group, so both pairs of steps show up in one log: closing and closed,
    // then expanding with False, then the click.
    const Log toggled{"HeaderClosing(A, False)", "HeaderClosed(A)",
                      "HeaderExpanding(A, False, False)", "HeaderClick(A)"};
    // Cancelling HeaderExpanding comes too late to stop the close, so that row expects the full
    // log. Cancelling HeaderClosing ends everything, HeaderClick included.
    const struct {
        const char* content;
        Button button;
        const wchar_t* cancelled;
        Log events;
    } cases[] = {
        {"A*ab# Bc", Left, L"", toggled},
        {"A*ab# Bc", Left, L"HeaderExpanding", toggled},
        {"A*!ab# Bc", Left, L"", {"HeaderClosing(A, False)", "HeaderClosed(A)", "HeaderClick(A)"}},
        {"A*ab# Bc", Left, L"HeaderClosing", {"HeaderClosing(A, False)"}},
        {"A*ab# Bc", Right, L"", {"HeaderRightClick(A)"}},
    };
    for (const auto& [content, button, cancelled, events] : cases) {
        INFO(std::string(content), std::string(button == Right ? " right-clicked" : ""),
             " cancelling ", ToAnsi(cancelled));
        FilledPane pane(content);
        const int first = pane.At('A').y;
        // Derives the outcome from the expected log: the rows with three or four events close the
        // group, and those with a single event, the cancelled close and the right click, leave it
        // open.
        const bool closes = events.size() > 1;
        CancelEvery(pane, cancelled);
        pane.Click(pane.CloseButtonOf('A'), button);
        CHECK(pane.TakeActions() == events);
        // The negation turns a VARIANT_BOOL, whose true is -1, into a bool that can be compared
        // with closes. The same goes for the BOOL in the next check.
        CHECK(!Get(&pane.Group('A'), &_Expando::get_Visible) == closes);
        CHECK(!IsWindowVisible(FindWindowExW(pane.Window(), nullptr, L"EDIT", nullptr)) == closes);
        // B's header takes exactly the place that A's had, which shows that the hidden group
        // leaves no gap.
        CHECK((pane.At('B').y == first) == closes);
    }
}

TEST_CASE("what a close moves under the pointer is told of only after HeaderClosed") {
    // In the first, the close also hides the scroll bar, and the pane is resized.
    for (const char* content : {"A*!abcdefgh Bijklmnop", "A*!a Bb"}) {
        INFO(content);
        FilledPane pane(content);
        // Tells the two contents apart by length: the first has 21 characters and needs a scroll
        // bar, the second has 7 and does not.
        const bool scrolls = std::strlen(content) > 10;
        const int width = ClientRectOf(pane.Window()).right;
        const POINT button = pane.CloseButtonOf('A');
        // The pointer is brought to the button and its MouseOver dropped beforehand. The
        // MouseOver(B, ) in the log can then come only from B moving up under the pointer, and its
        // position shows that the host heard of the close first.
        pane.MoveCursor(button);
        pane.TakeEvents();
        pane.Click(button);
        CHECK(pane.TakeEvents() == Log{"HeaderClosing(A, False)", "HeaderClosed(A)",
                                       "MouseOver(B, )", "HeaderClick(A)"});
        CHECK(pane.Hot() == "B");
        CHECK((ClientRectOf(pane.Window()).right > width) == scrolls);
    }
}

TEST_CASE("the events of one header click share one Expando, and each gets what the last left") {
    FilledPane pane("A*ab Bc");
    // Holding references keeps the objects alive, so a freed address cannot be used again and pass
    // for the same object. COM promises a stable pointer only for IUnknown, which is why identity
    // is compared through it.
    std::vector<ComPtr<IUnknown>> given;
    pane.onEvent = [&](const host::Event& event) {
        if (event.name.starts_with(L"Header")) {
            given.push_back(Query<IUnknown>(*event.arguments[0].ppdispVal));
        }
    };
    pane.Click(pane.CloseButtonOf('A'));
    REQUIRE(given.size() == 4);
    CHECK(given.front());
    for (const auto& object : given) CHECK(object.get() == given.front().get());

    // As a handler that assigns to its argument.
    const auto replace = [](const host::Event& event, IDispatch* object) {
        IDispatch*& argument = *event.arguments[0].ppdispVal;
        if (object) object->AddRef();
        if (argument) argument->Release();
        argument = object;
    };
    // The first close both hid and folded A, so both have to be undone before its button can be
    // clicked again.
    Set(pane.Group('A'), {{L"Visible", true}, {L"ExpandableState", eSDExpanded}});
    pane.onEvent = [&](const host::Event& event) {
        if (event.name == L"HeaderClosing") replace(event, &pane.Group('B'));
        if (event.name == L"HeaderExpanding") replace(event, nullptr);
    };
    pane.TakeEvents();
    pane.Click(pane.CloseButtonOf('A'));
    // Each event carries what the handler before it left in the argument: A at first, then B, then
    // nothing for HeaderClick. The checks below show that the close and the fold still act on A,
    // whatever the handlers put there.
    CHECK(pane.TakeActions() == Log{"HeaderClosing(A, False)", "HeaderClosed(B)",
                                    "HeaderExpanding(B, False, False)", "HeaderClick()"});
    CHECK(!Get(&pane.Group('A'), &_Expando::get_Visible));
    CHECK(!pane.IsOpen('A'));
}

// The header events that typing a key raises.
Log HeaderEventsOfKey(FilledPane& pane, const std::function<void()>& type) {
    // Drops what earlier moves and clicks have logged, so that the result belongs to the key
    // alone.
    pane.TakeEvents();
    type();
    Log actions;
    for (std::string& action : pane.TakeActions()) {
        // Other entries that the typing may log are left out, and the header events keep their
        // order.
        if (action.starts_with("Header")) actions.push_back(std::move(action));
    }
    return actions;
}

Log HeaderEventsOfSpace(FilledPane& pane) {
    return HeaderEventsOfKey(pane, [] { TypeKey(VK_SPACE); });
}

TEST_CASE("a key clicks a header as a press does, and closes it while the close button is hot") {
    const Log closed{"HeaderClosing(G, False)", "HeaderClosed(G)", "HeaderClick(G)"};
    const std::pair<const char*, std::function<void()>> keys[] = {
        {"Space", [] { TypeKey(VK_SPACE); }},
        {"Enter", [] { TypeKey(VK_RETURN); }},
        {"Alt+G", [] { TypeKey('G', VK_MENU); }},
    };
    for (const auto& [name, type] : keys) {
        // Accelerators are turned on for Alt+G; the "!" keeps HeaderExpanding out of the logs.
        FilledPane pane("G*!a", {{L"AcceleratorsEnabled", true}});
        const POINT button = pane.CloseButtonOf('G');
        // Eleven pixels left of the button is still the header, but no longer the button.
        const POINT caption{button.x - 11, button.y};
        const auto typed = [&, &type = type] { return HeaderEventsOfKey(pane, type); };
        INFO(name);
        // The click puts the focus on the header for Space and Enter, and leaves the pointer
        // beside the button, so the first key is a plain click.
        pane.Click(caption);
        CHECK(typed() == Log{"HeaderClick(G)"});
        pane.MoveCursor(button);
        CHECK(typed() == closed);
        CHECK(!Get(&pane.Group('G'), &_Expando::get_Visible));

        // The button is hot only while the pointer rests on it.
        Set(pane.Group('G'), {{L"Visible", true}});
        pane.MoveCursor(button);
        pane.MoveCursor(caption);
        CHECK(typed() == Log{"HeaderClick(G)"});
        pane.MoveCursor(button);
        MoveCursorAway();
        REQUIRE(PumpUntil([&] { return pane.Hot().empty(); }));
        CHECK(typed() == Log{"HeaderClick(G)"});

        CancelEvery(pane, L"HeaderClosing");
        pane.MoveCursor(button);
        // With the close cancelled the key's work ends there: no HeaderClick follows and the group
        // stays visible.
        CHECK(typed() == Log{"HeaderClosing(G, False)"});
        CHECK(Get(&pane.Group('G'), &_Expando::get_Visible));
    }
}

TEST_CASE("a key finds the close button hot only where the pointer really is") {
    SUBCASE("in a new control, which is not told of the pointer leaving") {
        FilledPane pane("G*!a", {}, nullptr);
        pane.Click(pane.At('G'));
        pane.MoveCursor(pane.CloseButtonOf('G'));
        // Unlike the cases that wait for the mark to go, nothing is pumped for here. The key
        // itself has to find out that the pointer is no longer on the button.
        MoveCursorAway();
        CHECK(HeaderEventsOfSpace(pane) == Log{"HeaderClick(G)"});
        CHECK(Get(&pane.Group('G'), &_Expando::get_Visible));
    }
    SUBCASE("after the group was hidden while nothing was drawn") {
        FilledPane pane("G*!a Hb");
        pane.Click(pane.At('G'));
        pane.MoveCursor(pane.CloseButtonOf('G'));
        // With drawing off, hiding the group does not change the picture, and the pointer still
        // rests where the button was drawn. The key must not close a group that is already hidden.
        Set(*pane, {{L"AllowDrawing", false}});
        Set(pane.Group('G'), {{L"Visible", false}});
        CHECK(HeaderEventsOfSpace(pane) == Log{"HeaderClick(G)"});
    }
    SUBCASE("after the group folded under the resting pointer") {
        FilledPane pane("G*ab");
        // The first click folds the group and the second opens it again, which leaves it open with
        // the focus on its header.
        pane.Click(pane.At('G'));
        pane.Click(pane.At('G'));
        pane.MoveCursor(pane.CloseButtonOf('G'));
        Set(pane.Group('G'), {{L"ExpandableState", eSDCollapsed}});
        CHECK(pane.Hot() == "G");
        // The header stays in place when its group folds, so the button is still under the pointer
        // and the key closes the group. As the group is already folded, HeaderExpanding reports
        // True.
        CHECK(HeaderEventsOfSpace(pane) == Log{"HeaderClosing(G, False)", "HeaderClosed(G)",
                                               "HeaderExpanding(G, True, False)",
                                               "HeaderClick(G)"});
    }
}

TEST_CASE("the tooltip is that of the element under the pointer") {
    FilledPane pane("A*abc", {{L"BalloonTooltips", true}});
    Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
    Set(pane.Item('a'), {{L"ToolTipText", L"\u65E5\u672C\u8A9E \u03A9"}});
    // A text of spaces alone counts as no tooltip.
    Set(pane.Item('b'), {{L"ToolTipText", L"  "}});
    const std::pair<POINT, std::string> tips[] = {
        {pane.At('A'), "Group"},      {pane.CloseButtonOf('A'), "Close this Group"},
        {pane.At('b'), "no tooltip"}, {pane.At('a'), ToAnsi(L"\u65E5\u672C\u8A9E \u03A9", CP_UTF8)},
        {pane.At('c'), "no tooltip"},
    };
    for (const auto& [point, text] : tips) {
        pane.MoveCursor(point);
        CHECK(ToolTipText() == text);
    }

    pane.Hover('a');
    // One more pixel of movement on the same link, after which the tooltip window appears once its
    // delay is over.
    pane.MoveCursor({pane.At('a').x + 1, pane.At('a').y});
    CHECK(PumpUntil([] { return IsWindowVisible(FindToolTip()); }));
    CHECK((GetWindowLongW(FindToolTip(), GWL_STYLE) & TTS_BALLOON) != 0);
    Set(pane.Group('A'), {{L"ExpandableState", eSDCollapsed}});
    // Folding takes the link from under the pointer, and the tooltip window is gone at once,
    // without pumping.
    CHECK(!FindToolTip());

    pane.Hover('A');
    REQUIRE(FindToolTip());
    pane.Close();
    CHECK(PumpUntil([] { return !FindToolTip(); }));
}

TEST_CASE("the tooltip of the header under the pointer stays away while it rests there") {
    const auto click = [](FilledPane& pane) { pane.Click(pane.At('A')); };
    const auto fold = [](FilledPane& pane) {
        Set(pane.Group('B'), {{L"ExpandableState", eSDCollapsed}});
    };
    const auto unfold = [](FilledPane& pane) {
        Set(pane.Group('B'), {{L"ExpandableState", eSDExpanded}});
    };
    const auto typeAltB = [](FilledPane& pane) {
        // The focus goes to an edit box outside the pane, so the accelerator has to reach the pane
        // from there.
        SetFocus(pane.Form().AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20)));
        TypeKey('B', VK_MENU);
    };
    // Each row names a way to fold or unfold a group while the pointer rests on A's header. The
    // "-" in "B-c" makes B start folded, so that the host can unfold it.
    const struct {
        const char* content;
        const char* how;
        std::function<void(FilledPane&)> move;
        char moving;
        char elsewhere;  // Where the pointer goes before it comes back.
        bool withheld;
        bool resizes;  // The pane loses its scroll bar.
    } cases[] = {
        {"Aabcdefghijklmnopqrst Bu", "a click on A", click, 'A', 'B', true, true},
        {"Aab Bc", "a click on A", click, 'A', 'B', true, false},
        {"Aab Bc Cd", "the host folding B", fold, 'B', 'C', true, false},
        {"Aab B-c Cd", "the host unfolding B", unfold, 'B', 'C', true, false},
        {"Aab Bc Cd", "a key folding B", typeAltB, 'B', 'C', true, false},
        // Its tooltip goes on following the pointer on and off the close button.
        {"A*ab Bc Cd", "the host folding B", fold, 'B', 'C', false, false},
    };
    for (const auto& [content, how, move, moving, elsewhere, withheld, resizes] : cases) {
        INFO(std::string(content), " after ", std::string(how));
        FilledPane pane(content, {{L"AcceleratorsEnabled", true}});
        const int width = ClientRectOf(pane.Window()).right;
        Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
        const POINT header = pane.At('A');
        pane.MoveCursor(header);
        REQUIRE(ToolTipText() == "Group");
        const bool wasOpen = pane.IsOpen(moving);
        move(pane);
        // Makes sure that the group really changed; otherwise the check of the withheld tooltip
        // would say nothing.
        REQUIRE(pane.IsOpen(moving) != wasOpen);
        CHECK((ClientRectOf(pane.Window()).right > width) == resizes);
        // Five pixels along is still the same header. The tooltip may come back only after the
        // trip elsewhere, which follows. A is the first group, so its header can be found at the
        // old point throughout.
        pane.MoveCursor({header.x + 5, header.y});
        CHECK(ToolTipText() == std::string(withheld ? "no tooltip" : "Group"));
        pane.MoveCursor(pane.At(elsewhere));
        pane.MoveCursor(header);
        CHECK(ToolTipText() == "Group");
    }
}

TEST_CASE("a header's tooltip returns however the pointer left, and stays away only where it was") {
    SUBCASE("dragged out of the pane and back") {
        FilledPane pane("Aab Bc");
        Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
        const POINT header = pane.At('A');
        pane.MoveCursor(header);
        PressButton();
        // Leaves the pane above its top edge with the button held. That counts as leaving, so the
        // header has its tooltip after the release.
        pane.MoveCursor({header.x, -30});
        pane.MoveCursor(header);
        ReleaseButton();
        pane.MoveCursor({header.x + 5, header.y});
        CHECK(ToolTipText() == "Group");
    }
    SUBCASE("out of a new control, which is not told of the pointer leaving, and back") {
        FilledPane pane("Aab Bc", {}, nullptr);
        Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
        const POINT header = pane.At('A');
        pane.Click(header);
        MoveCursorAway();
        REQUIRE(PumpUntil([&] { return pane.Hot().empty(); }));
        pane.MoveCursor(header);
        CHECK(ToolTipText() == "Group");
    }
    SUBCASE("onto a window over a new control, and back") {
        FilledPane pane("Aab Bc", {}, nullptr);
        Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
        const POINT header = pane.At('A');
        pane.Click(header);
        {
            host::Form cover;
            cover.Show();
            pane.MoveCursor({header.x + 5, header.y});
            // The condition is time alone: 300 milliseconds pass while messages are served, which
            // lets the control's polling see that the pointer is over another window. The cover
            // goes at the end of the block, before the pointer returns.
            const DWORD polled = GetTickCount() + 300;
            REQUIRE(PumpUntil([&] { return GetTickCount() >= polled; }));
        }
        pane.MoveCursor(header);
        CHECK(ToolTipText() == "Group");
    }
    SUBCASE("a close brought another header under the pointer") {
        // In the second, the close also takes the scroll bar away.
        for (const char* content : {"A*ab Bc", "A*abcdefghijklmnopqrst Bc"}) {
            INFO(std::string(content));
            FilledPane pane(content);
            Set(pane.Group('B'), {{L"ToolTipText", L"Bee"}});
            const POINT button = pane.CloseButtonOf('A');
            pane.Click(button);
            // The click was on A, but the header now here is B's. The tooltip is withheld only
            // from the header where the movement found the pointer, so B shows its own.
            pane.MoveCursor({button.x - 5, button.y});
            CHECK(ToolTipText() == "Bee");
        }
    }
    SUBCASE("a fold brought another header under the pointer") {
        FilledPane pane("Aab Bc");
        Set(pane.Group('B'), {{L"ToolTipText", L"Bee"}});
        const auto setA = [&](eExpandedState state) {
            Set(pane.Group('A'), {{L"ExpandableState", state}});
        };
        // A is folded once just to learn where B's header will be, then opened again. The pointer
        // can so wait at that point on something else until the second fold brings B under it.
        setA(eSDCollapsed);
        const POINT header = pane.At('B');
        setA(eSDExpanded);
        pane.MoveCursor(header);
        REQUIRE(pane.Hot() != "B");
        setA(eSDCollapsed);
        REQUIRE(pane.Hot() == "B");
        pane.MoveCursor({header.x + 5, header.y});
        CHECK(ToolTipText() == "Bee");
    }
}

TEST_CASE("what the pointer was moved onto keeps its tooltip and shape until the pointer leaves") {
    FilledPane pane("Aab Bc");
    Set(pane.Group('A'), {{L"ToolTipText", L"Group"}});
    Set(pane.Group('B'), {{L"ToolTipText", L"Bee"}});
    Set(pane.Item('a'), {{L"ToolTipText", L"Link"}});
    const auto foldB = [&] { Set(pane.Group('B'), {{L"ExpandableState", eSDCollapsed}}); };
    // Moves within the same element, which must not count as leaving and coming back.
    const auto nudge = [&](char key) { pane.MoveCursor({pane.At(key).x + 5, pane.At(key).y}); };
    SUBCASE("a link whose tooltip a movement took away") {
        pane.Hover('a');
        REQUIRE(ToolTipText() == "Link");
        foldB();
        nudge('a');
        CHECK(ToolTipText() == "no tooltip");
        pane.Hover('b');
        pane.Hover('a');
        CHECK(ToolTipText() == "Link");
    }
    SUBCASE("a text that the host changed meanwhile") {
        pane.Hover('a');
        // The new text is not taken up while the pointer stays on the link; it shows after a visit
        // to b.
        Set(pane.Item('a'), {{L"ToolTipText", L"New"}});
        nudge('a');
        CHECK(ToolTipText() == "Link");
        pane.Hover('b');
        pane.Hover('a');
        CHECK(ToolTipText() == "New");
    }
    SUBCASE("a header that a layout brought under the resting pointer") {
        const auto showLinks = [&](bool visible) {
            for (const char key : {'a', 'b'}) Set(pane.Item(key), {{L"Visible", visible}});
        };
        // Hiding the links shows where B's header will lie. They are shown again, the pointer is
        // put there, and hiding them once more brings the header under it with its tooltip. Only
        // the fold that follows takes the tooltip away.
        showLinks(false);
        const POINT header = pane.At('B');
        showLinks(true);
        pane.MoveCursor(header);
        showLinks(false);
        REQUIRE(ToolTipText() == "Bee");
        foldB();
        pane.MoveCursor({header.x + 5, header.y});
        CHECK(ToolTipText() == "no tooltip");
    }
    SUBCASE("a header that the host's layout brought under the pointer in a close") {
        Set(pane.Group('A'), {{L"Closeable", true}});
        pane.onEvent = [&](const host::Event& event) {
            // The host's Refresh lays the pane out inside the close, so B is already under the
            // pointer when the close goes on. Unlike a close without it, this leaves B without its
            // tooltip until the pointer leaves.
            if (event.name == L"HeaderClosed") pane->Refresh();
        };
        const POINT button = pane.CloseButtonOf('A');
        pane.Click(button);
        REQUIRE(!pane.IsOpen('A'));
        pane.MoveCursor({button.x - 5, button.y});
        CHECK(ToolTipText() == "no tooltip");
    }
    SUBCASE("a header made closeable after the movement") {
        pane.Hover('A');
        foldB();
        Set(pane.Group('A'), {{L"Closeable", true}});
        // The button has a tooltip of its own, which the movement before does not hold back.
        pane.MoveCursor(pane.CloseButtonOf('A'));
        CHECK(ToolTipText() == "Close this Group");
    }
}

TEST_CASE("the tooltip follows what a scroll brings under the resting pointer, there and back") {
    FilledPane pane(kLongContent);
    Set(pane.Item('b'), {{L"ToolTipText", L"Bee"}});
    Set(pane.Item('d'), {{L"ToolTipText", L"Dee"}});
    const POINT point = pane.At('b');
    pane.MoveCursor(point);
    REQUIRE(ToolTipText() == "Bee");
    // One notch scrolls by 36 pixels, which puts d where b was. Scrolling does not withhold
    // tooltips as a fold does, so the texts change without any pointer movement.
    TurnWheel(-1);
    CHECK(ToolTipText() == "Dee");
    TurnWheel(1);
    CHECK(ToolTipText() == "Bee");
    pane.MoveCursor({point.x + 5, point.y});
    CHECK(ToolTipText() == "Bee");
}

// A closeable header is never taken as hot, so each move over it repaints as well.
TEST_CASE("a move over a closeable header brings out a colour that waits for the next repaint") {
    FilledPane pane("A*ab");
    pane.Hover('A');
    REQUIRE(pane.Hot() == "A");
    // The letter in the blue part is what Hot() gives back, so "Z" can appear only once the header
    // has been painted in the new colour.
    Set(pane.Group('A'), {{L"ForeColorHover", static_cast<long>(RGB(251, 3, 'Z'))}});
    pane.MoveCursor({pane.At('A').x + 5, pane.At('A').y});
    CHECK(pane.Hot() == "Z");
}

TEST_CASE("the wheel scrolls, and hits follow the scrolled content") {
    FilledPane pane(kLongContent);
    const POINT point = pane.At('b');
    pane.Click(point);
    pane.Hover('a');
    TurnWheel(-1);
    // A notch is three lines of 12 pixels, the line being what a click on the scroll bar moves.
    CHECK(ScrollOffset(pane) == 36);
    CHECK(pane.Hot().find('a') == std::string::npos);
    pane.TakeEvents();
    pane.Click(point);
    CHECK(pane.TakeActions() == Log{"ItemClick(d)"});
    // Five notches up are more than was scrolled down, so the offset stops at 0.
    TurnWheel(5);
    CHECK(ScrollOffset(pane) == 0);
}

TEST_CASE("a click on the scroll bar scrolls a line, and takes the focus") {
    FilledPane pane(kLongContent);
    // The focus starts outside the pane, so that the check below can see the click take it.
    SetFocus(pane.Form().AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20)));
    pane.MoveCursor({212, 392});
    // The bar keeps the thread until the button is up, so both halves are sent at once.
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    ReleaseButton();
    CHECK(ScrollOffset(pane) == 12);
    CHECK(GetFocus() == pane.Window());
    // Presses on the scroll bar are not passed on as MouseDown and MouseUp, unlike those on empty
    // space.
    CHECK(pane.TakeActions() == Log{});
}

}  // namespace
}  // namespace sidedeck::test
