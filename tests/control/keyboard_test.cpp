/*
 * Types keys into panes and checks where the focus goes, which events follow and when the focus
 * cue is painted. Most tests describe a pane by its content string and the keys by letters:
 * TypeLetter sends one key, Visit records the elements reached, and TakeClicks keeps the clicks
 * that resulted. Later tests cover scrolling, accelerators shared by several panes, and input that
 * arrives in the middle of a change.
 */
#include <map>

#include "filled_pane.h"
#include "infra/geometry.h"

namespace sidedeck::test {
namespace {

using host::Get;
using host::Set;

// One letter for each key: Tab, Back-tab, Down, Up, Home, End, page down (Next).
void TypeLetter(char letter) {
    static const std::map<char, BYTE> keys{{'T', VK_TAB}, {'B', VK_TAB},  {'D', VK_DOWN},
                                           {'U', VK_UP},  {'H', VK_HOME}, {'E', VK_END},
                                           {'N', VK_NEXT}};
    // Tab and Back-tab share a key code and differ in the held Shift. A letter that is not in the
    // map throws.
    TypeKey(keys.at(letter), letter == 'B' ? VK_SHIFT : 0);
}

// The key of the element that each keystroke went to, or a dot for none.
std::string Visit(TestPane& pane, std::string_view letters) {
    std::string visited;
    pane.onEvent = [&](const host::Event& event) {
        // Back-tab also raises a KeyDown for Shift itself, which would add a character too many.
        if (event.name != L"KeyDown" || event.arguments[1].iVal == VK_SHIFT) return;
        const std::wstring key = TextOf(event.arguments[0].bstrVal);
        visited += key.empty() ? '.' : static_cast<char>(key[0]);
    };
    for (const char letter : letters) TypeLetter(letter);
    // The handler refers to the local `visited`, so it must not outlive this call.
    pane.onEvent = nullptr;
    return visited;
}

// What is left of the events without those of the keys themselves.
Log TakeClicks(FilledPane& pane) {
    Log events = pane.TakeActions();
    std::erase_if(events, [](const std::string& event) { return event.starts_with("Key"); });
    return events;
}

// In "Aab Bc", Tab goes from header to header: A, B, then a dot as nothing is left, then A again.
// Down stops at the last item, so c comes twice. In "Aa't~p#b", Down skips the text a and the
// disabled t but stops at the edit box p.
TEST_CASE("the keys find the next header or item") {
    const struct {
        const char* content;
        const char* keys;
        const char* visited;
    } cases[] = {
        {"Aab Bc", "DDDDDD", "AabBcc"},   {"Aab Bc", "UUUUUU", "cBbaAA"},
        {"Aab Bc", "TTTT", "AB.A"},       {"Aab Bc", "BBBB", "cBA."},
        {"Aab Bc", "DDTDT", "AaBc."},     {"Aab Bc", "EUHNDE", "cBA.ac"},
        {"Aa't~p#b", "DDDUUU", "ApbpAA"}, {"A-ab B-c", "DDDUE", "ABBAB"},
        {"Aa'b' Bc", "DD", "AA"},         {"Aab' Bc", "DDD", "Aac"},
        {"Aab' Bc'", "DDD", "AaB"},       {"A B C", "DDDDU", "ABCCB"},
        {"A!ab B!c", "TDDD", "abBc"},     {"A!ab B!c", "EUUUH", "cbaaA"},
        {"A!a' B!b'", "TDUE", "...B"},    {"Aab~c'", "E", "a"},
    };
    for (const auto& [content, keys, visited] : cases) {
        INFO(std::string(content), " after ", std::string(keys));
        FilledPane pane(content);
        SetFocus(pane.Window());
        CHECK(Visit(pane, keys) == visited);
    }
}

// The right click on `a` leaves the focus on c, so Down goes to d. Once group B is emptied nothing
// has the focus: Space clicks nothing and Down starts at the first header.
TEST_CASE("the focus follows a click, and starts afresh when its element is removed") {
    FilledPane pane("Aab Bcd");
    pane.Click(pane.At('c'));
    pane.Click(pane.At('a'), Button::Right);
    CHECK(Visit(pane, "D") == "d");
    Get(&pane.Group('B'), &_Expando::get_Items)->Clear();
    pane.TakeEvents();
    TypeKey(VK_SPACE);
    CHECK(TakeClicks(pane) == Log{});
    CHECK(Visit(pane, "D") == "A");
}

// End puts the focus on d. Clicking its header B keeps it there, so Space clicks d, while a click
// on c or on the other header A moves it.
TEST_CASE("a click keeps the focused item when it hits that item or its group's header") {
    const struct {
        const char* clicks;  // Keys of the headers and links clicked after End.
        const char* clicked;
    } cases[] = {
        {"B", "ItemClick(d)"},
        {"dB", "ItemClick(d)"},
        {"c", "ItemClick(c)"},
        {"A", "HeaderClick(A)"},
    };
    for (const auto& [clicks, clicked] : cases) {
        INFO("clicking ", std::string(clicks));
        FilledPane pane("A!a B!cd");
        SetFocus(pane.Window());
        TypeKey(VK_END);
        for (const char* key = clicks; *key; ++key) pane.Click(pane.At(*key));
        // Drops the events of the mouse clicks, so that what remains below comes from Space.
        pane.TakeEvents();
        TypeKey(VK_SPACE);
        CHECK(TakeClicks(pane) == Log{clicked});
    }
}

// The log gives the element, the key code and the Shift state, while KeyPress gives a character:
// 120 is x and 88 is X. KeyDown names the element that the key moves to, so Tab already reports A.
TEST_CASE("each key raises its events once") {
    FilledPane pane("");
    SetFocus(pane.Window());
    const auto typed = [&](BYTE key, BYTE held = 0) {
        TypeKey(key, held);
        return pane.TakeEvents();
    };
    CHECK(typed('X') == Log{"KeyPress(, 120)", "KeyUp(, 88, 0)"});

    pane.Fill("Aa Bb");
    CHECK(typed('X', VK_SHIFT) == Log{"KeyDown(, 16, 1)", "KeyDown(, 88, 1)", "KeyPress(, 88)",
                                      "KeyUp(, 88, 1)", "KeyUp(, 16, 0)"});
    CHECK(typed(VK_SPACE) == Log{"KeyDown(, 32, 0)", "KeyPress(, 32)"});
    CHECK(typed(VK_TAB) == Log{"KeyDown(A, 9, 0)", "KeyUp(, 9, 0)"});
    CHECK(typed(VK_DOWN) == Log{"KeyDown(a, 40, 0)", "KeyUp(, 40, 0)"});
    CHECK(typed(VK_RETURN) ==
          Log{"KeyDown(, 13, 0)", "KeyPress(, 13)", "ItemClick(a)", "KeyUp(a, 13, 0)"});
    typed(VK_HOME);
    CHECK(typed(VK_SPACE) == Log{"KeyDown(, 32, 0)", "KeyPress(, 32)",
                                 "HeaderExpanding(A, False, False)", "HeaderClick(A)",
                                 "KeyUp(A, 32, 0)"});
    CHECK(!pane.IsOpen('A'));
}

// The Tab that enters the pane counts as a visit as well, so two of them give A and B. The third
// finds no further header and leaves for the next edit box. Coming back, Shift+Tab enters at the
// last item b, then takes the headers B and A, and leaves.
TEST_CASE("Tab goes into, through and out of the pane, either way") {
    host::Form form;
    const HWND before = form.AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20));
    FilledPane pane("Aa Bb", {.bag = host::BagOf()}, &form);
    const HWND after = form.AddChild(L"EDIT", L"", RectAt(240, 30, 100, 20));
    SetFocus(before);
    CHECK(Visit(pane, "TT") == "AB");
    CHECK(GetFocus() == pane.Window());
    CHECK(Visit(pane, "T") == ".");
    CHECK(GetFocus() == after);
    CHECK(Visit(pane, "BBBB") == "bBA.");
    CHECK(GetFocus() == before);
}

TEST_CASE("the focus cue shows once a key has navigated, while the pane has the focus") {
    FilledPane pane("Aa");
    // Reads two neighbouring pixels on the header's edge, because a dotted line can leave one of
    // them unchanged.
    const auto topEdge = [&] { return std::pair{pane.Pixel(100, 17), pane.Pixel(101, 17)}; };
    const auto plain = topEdge();
    // A second reading shows that the picture is steady, without which the later comparisons would
    // prove nothing.
    CHECK(topEdge() == plain);
    pane.onEvent = &host::Event::Cancel;
    pane.Click(pane.At('A'));
    // The click gives the header the focus but is no key navigation, so the cue stays hidden until
    // Home is typed.
    CHECK(topEdge() == plain);
    TypeKey(VK_HOME);
    CHECK(topEdge() != plain);

    SetFocus(pane.Form().Window());
    CHECK(topEdge() == plain);
    SetFocus(pane.Window());
    CHECK(topEdge() != plain);
    Set(*pane, {{L"ShowFocusCue", false}});
    CHECK(topEdge() == plain);
}

TEST_CASE("a pane whose container passes the focus on at once does not claim the keyboard") {
    host::Form form;
    const HWND other = form.AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20));
    bool passing = false;
    const auto passOn = [&] {
        // The flag is cleared before SetFocus, so calls that the change of focus brings about do
        // not pass it on again.
        if (std::exchange(passing, false)) SetFocus(other);
    };
    FilledPane pane("Aa", {.bag = host::BagOf(), .onCall = passOn}, &form);
    const COLORREF plain = pane.Pixel(100, 17);
    SetFocus(pane.Window());
    // Navigating once lets the cue show whenever the pane has the focus. If the pane wrongly
    // claimed it below, the pixel would differ from `plain`.
    TypeKey(VK_HOME);
    SetFocus(other);

    passing = true;
    SetFocus(pane.Window());
    REQUIRE(GetFocus() == other);
    CHECK(!form.ActiveObject());
    CHECK(pane.Pixel(100, 17) == plain);
}

TEST_CASE("the focused element is scrolled into view") {
    FilledPane pane("Aabcdefgh Bijklmnop Cqrstuvwx");
    SetFocus(pane.Window());
    // The item starts below the visible part. At takes its point from the item's current place, so
    // scrolling changes y, and a header scrolled off the top gives a negative one.
    REQUIRE(pane.At('x').y > 400);
    TypeKey(VK_END);
    CHECK(pane.At('x').y < 390);
    REQUIRE(pane.At('A').y < 0);
    TypeKey(VK_HOME);
    CHECK(pane.At('A').y >= 12);
}

// Both the item g and the later group G answer to Alt+G, and the group wins.
TEST_CASE("Alt and a letter clicks the first group with that mnemonic, or else the first item") {
    FilledPane pane("Agx~ G!b", {{L"AcceleratorsEnabled", true}});
    const auto clicked = [&](BYTE letter) {
        TypeKey(letter, VK_MENU);
        return TakeClicks(pane);
    };
    // The focus is in an edit box outside the pane, so the accelerators have to work without it.
    SetFocus(pane.Form().AddChild(L"EDIT", L"", RectAt(240, 0, 100, 20)));
    CHECK(clicked('G') == Log{"HeaderClick(G)"});
    CHECK(clicked('X') == Log{"ItemClick(x)"});
    Set(pane.Item('b'), {{L"Caption", L"&Quit"}});
    CHECK(clicked('Q') == Log{"ItemClick(b)"});
    CHECK(clicked('B') == Log{});

    Set(*pane, {{L"AcceleratorsEnabled", false}});
    CHECK(clicked('G') == Log{});
    // Switching on twice in a row must leave the accelerators working as one switch does.
    Set(*pane, {{L"AcceleratorsEnabled", true}, {L"AcceleratorsEnabled", true}});
    CHECK(clicked('G') == Log{"HeaderClick(G)"});
}

// Each subcase runs the whole test anew. The left pane gives up its accelerators in one of two
// ways, after which Alt+B must still reach the right pane and Alt+A must reach neither.
TEST_CASE("a pane keeps its accelerators when another gives its own up") {
    host::Form form;
    const auto saved = host::BagOf({{L"AcceleratorsEnabled", true}});
    FilledPane left("A!", {.bag = saved}, &form);
    FilledPane right("B!", {.area = RectAt(240, 0, 220, 400), .bag = saved}, &form);
    SetFocus(left.Window());
    SUBCASE("by its property") {
        Set(*left, {{L"AcceleratorsEnabled", false}});
    }
    SUBCASE("by closing") {
        left.Close();
        SetFocus(right.Window());
    }
    TypeKey('B', VK_MENU);
    TypeKey('A', VK_MENU);
    CHECK(TakeClicks(left) == Log{});
    CHECK(TakeClicks(right) == Log{"HeaderClick(B)"});
}

TEST_CASE("input that arrives while the pane is busy is dropped") {
    FilledPane pane("Aab Bc", {{L"AcceleratorsEnabled", true}});
    // Gives c the focus, so that the Space typed in the handler would have something to click if
    // it got through.
    pane.Click(pane.At('c'));
    // The item that moves up under the pointer is announced in the middle of the removal.
    pane.Hover('a');
    pane.TakeEvents();
    pane.onEvent = [](const host::Event&) {
        PressButton();
        ReleaseButton();
        for (const BYTE key : {VK_TAB, VK_DOWN, VK_SPACE}) TypeKey(key);
        TypeKey('C', VK_MENU);
    };
    Variant key(L"a");
    // Item b moves up under the pointer and raises MouseOver during the removal. The handler then
    // clicks, types and presses Alt+C, and none of that may appear in the log.
    Get(&pane.Group('A'), &_Expando::get_Items)->Remove(&key);
    CHECK(pane.TakeEvents() == Log{"MouseOver(A, b)"});
}

}  // namespace
}  // namespace sidedeck::test
