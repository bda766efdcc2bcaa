// Whatever a host does inside an event, nothing crashes and a pane that survives takes input.

#include "filled_pane.h"
#include "infra/text.h"

namespace sidedeck::test {
namespace {

using host::Get;

// An event and the input that must raise it. An event has several rows where different input leads
// to it.
struct Cause {
    const wchar_t* event;
    void (*provoke)(FilledPane& pane);
};

void ClickHeader(FilledPane& pane) {
    pane.Click(pane.At('G'));
}
void ClickCloseButton(FilledPane& pane) {
    pane.Click(pane.CloseButtonOf('G'));
}
void ClickEmptySpace(FilledPane& pane) {
    pane.Click(pane.kEmptySpace);
}
// Home goes to the header G, Down to its first item, and Return clicks that item.
void EnterOnLink(FilledPane&) {
    for (const BYTE key : {VK_HOME, VK_DOWN, VK_RETURN}) TypeKey(key);
}

// The rows rely on the content "G*ab#c" of the test: the close button needs the closeable G, and
// Alt+G needs AcceleratorsEnabled.
constexpr Cause kCauses[] = {
    {L"HeaderRightClick", [](FilledPane& pane) { pane.Click(pane.At('G'), Button::Right); }},
    {L"HeaderExpanding", ClickHeader},
    {L"HeaderExpanding", [](FilledPane&) { TypeKey('G', VK_MENU); }},
    {L"HeaderClick", ClickHeader},
    {L"HeaderClosing", ClickCloseButton},
    {L"HeaderClosed", ClickCloseButton},
    {L"ItemRightClick", [](FilledPane& pane) { pane.Click(pane.At('a'), Button::Right); }},
    {L"ItemClick", [](FilledPane& pane) { pane.Click(pane.At('a')); }},
    {L"ItemClick", EnterOnLink},
    {L"MouseOver", [](FilledPane& pane) { pane.Hover('a'); }},
    {L"MouseDown", ClickEmptySpace},
    {L"MouseUp", ClickEmptySpace},
    {L"DisplayUpdate",
     [](FilledPane& pane) { SendMessageW(pane.Form().Window(), WM_THEMECHANGED, 0, 0); }},
    {L"KeyDown", [](FilledPane&) { TypeKey(VK_END); }},
    {L"KeyDown", [](FilledPane&) { TypeKey(VK_TAB); }},
    {L"KeyUp", [](FilledPane&) { TypeKey(VK_TAB); }},
    {L"KeyPress", EnterOnLink},
};

// What the handler does in the middle of the event. When `survivable` is false, the pane's window
// must be gone afterwards.
struct Act {
    const char* name;
    void (*commit)(FilledPane& pane);
    bool survivable = true;
};

constexpr Act kActs[] = {
    {"removes the item",
     [](FilledPane& pane) {
         Variant key(L"a");
         Get(&pane.Group('G'), &_Expando::get_Items)->Remove(&key);
     }},
    {"removes the group",
     [](FilledPane& pane) {
         Variant key(L"G");
         Get(pane, &_Sidedeck::get_Expandos)->Remove(&key);
     }},
    {"clears the pane", [](FilledPane& pane) { Get(pane, &_Sidedeck::get_Expandos)->Clear(); }},
    {"pumps more input",
     [](FilledPane& pane) {
         // The event may have come while the button was down, so it is released before a new click
         // starts.
         ReleaseButton();
         ClickHeader(pane);
         TypeKey(VK_SPACE);
     }},
    {"destroys the form", [](FilledPane& pane) { DestroyWindow(pane.Form().Window()); }, false},
    {"releases the control", [](FilledPane& pane) { pane.Close(); }, false},
};

// Adds a group of its own, since the act may have removed the earlier ones. Up then moves the
// focus from z to its header, hence the key Z in KeyDown, where 38 is VK_UP.
void CheckTakesInput(FilledPane& pane) {
    pane.Fill("Zz");
    pane.TakeEvents();
    pane.Click(pane.At('z'));
    TypeKey(VK_UP);
    CHECK(pane.TakeActions() == Log{"ItemClick(z)", "KeyDown(Z, 38, 0)", "KeyUp(, 38, 0)"});
}

// Runs each act inside each cause, with a fresh pane for every pair so that no damage carries
// over.
TEST_CASE("a handler may do anything in any event") {
    for (const Cause& cause : kCauses) {
        for (const Act& act : kActs) {
            INFO(ToAnsi(cause.event), " (row ", &cause - kCauses, ") ", std::string(act.name));
            FilledPane pane("G*ab#c", {{L"AcceleratorsEnabled", true}});
            host::Set(pane.Item('a'), {{L"ToolTipText", L"tip"}});
            const HWND window = pane.Window();
            SetFocus(window);

            bool committed = false;
            pane.onEvent = [&](const host::Event& event) {
                // The flag is touched only when the name matches, so the act runs at the first
                // such event and not again, even if the act itself raises that event.
                if (event.name != cause.event || std::exchange(committed, true)) return;
                act.commit(pane);
                // With our references gone, a removed element can die while the pane is still
                // raising its event.
                if (act.survivable) pane.ForgetContent();
                pane.TakeEvents();
            };
            cause.provoke(pane);
            CHECK(committed);
            if (act.survivable) {
                CheckTakesInput(pane);
            } else {
                // The handler emptied the log after the act, so an entry here would be an event
                // raised by a pane that had already ended.
                CHECK(pane.TakeEvents() == Log{});
                CHECK(!IsWindow(window));
                CHECK(!GetCapture());
            }
        }
    }
}

// Each event swaps `a` between places 1 and 2, which brings another item under the pointer and may
// raise the next event. Returning from Hover at all is the main proof, and then a single element
// may be hot.
TEST_CASE("a MouseOver handler that keeps changing what is under the pointer comes to an end") {
    FilledPane pane("Aab");
    pane.onEvent = [&](const host::Event&) {
        const bool first = Get(&pane.Item('a'), &_TaskItem::get_Index) == 1;
        host::Set(pane.Item('a'), {{L"Index", first ? 2 : 1}});
        pane->Refresh();
    };
    pane.Hover('a');
    CHECK(pane.TakeEvents().at(0) == "MouseOver(A, a)");
    CHECK(pane.Hot().size() == 1);
}

}  // namespace
}  // namespace sidedeck::test
