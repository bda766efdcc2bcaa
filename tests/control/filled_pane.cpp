/*
 * Builds a pane from a short string and lets tests reach its elements by letter. Fill stores each
 * group and item in a map under its key, where ApplyMark, IsOpen and At look them up. Hot goes the
 * other way and reads the keys back from the painted pixels.
 */
#include "filled_pane.h"

#include <cctype>
#include <set>

#include "imaging/dib32.h"
#include "infra/geometry.h"

namespace sidedeck::test {
namespace {

using host::Get;
using host::Set;

// The blue part of a hover colour is its owner's key.
constexpr BYTE kHoverRed = 251;
constexpr BYTE kHoverGreen = 3;

long HoverColorOf(char key) {
    return RGB(kHoverRed, kHoverGreen, key);
}

}  // namespace

FilledPane::FilledPane(std::string_view content, host::SiteOptions options, host::Form* form)
    : TestPane(std::move(options), form) {
    Fill(content);
    TakeChanges();
}

// Items join the last group started in this same call, so a string needs a capital before its
// first small letter. Marks apply to the latest letter, and several may follow one. A space also
// lands in ApplyMark, where no case matches it.
void FilledPane::Fill(std::string_view content) {
    ComPtr<_Expando> group;
    char key = 0;
    for (const char letter : content) {
        if (!std::isalpha(letter)) {
            ApplyMark(key, letter);
            continue;
        }
        key = letter;
        const std::wstring name(1, key);
        const std::wstring caption = L"Hello &" + name;
        const host::Property color{L"ForeColorHover", HoverColorOf(key)};
        if (std::isupper(key)) {
            Set(*(m_groups[key] = group = AddGroup(name, caption)), {color});
        } else {
            Set(*(m_items[key] = AddItem(group, name, caption)), {color});
        }
    }
}

void FilledPane::ApplyMark(char key, char mark) {
    switch (mark) {
        case '!': return Set(Group(key), {{L"Expandable", false}});
        case '-': return Set(Group(key), {{L"ExpandableState", eSDCollapsed}});
        case '*': return Set(Group(key), {{L"Closeable", true}});
        case '\'': return Set(Item(key), {{L"ItemType", eSDText}});
        case '~': return Set(Item(key), {{L"Enabled", false}});
        case '#': HostEditBox(Item(key), 20);
    }
}

bool FilledPane::IsOpen(char group) const {
    return Get(&Group(group), &_Expando::get_ExpandableState) == eSDExpanded;
}

// A header's point lies 18 pixels above the top of its first item: with that top at 50, y is 32.
// Items count from 1.
POINT FilledPane::At(char key) const {
    const auto pointOf = [](_TaskItem& item, int down) {
        return POINT{Get(&item, &_TaskItem::get_Left) + 15, Get(&item, &_TaskItem::get_top) + down};
    };
    if (std::islower(key)) return pointOf(Item(key), 7);

    Variant first(1);
    ComPtr<_TaskItem> item;
    host::Check(Get(&Group(key), &_Expando::get_Items)->get_Item(&first, item.Put()));
    return pointOf(*item, -18);
}

POINT FilledPane::CloseButtonOf(char group) const {
    return {ClientRectOf(Window()).right - 22, At(group).y};
}

// Pending painting is done first, so that the shot is current. The set drops repeats and sorts,
// which puts capitals first, as in "Aa".
std::string FilledPane::Hot() const {
    const RECT client = ClientRectOf(Window());
    CDib32 shot(client.right, client.bottom);
    UpdateWindow(Window());
    shot.LoadFromDC(WindowDC(Window()).get());

    const auto* pixels = reinterpret_cast<const RGBQUAD*>(shot.DIBSectionBitsPtr());
    std::set<char> keys;
    for (const RGBQUAD& pixel : std::span(pixels, client.right * client.bottom)) {
        if (pixel.rgbRed == kHoverRed && pixel.rgbGreen == kHoverGreen) keys.insert(pixel.rgbBlue);
    }
    return {keys.begin(), keys.end()};
}

Log FilledPane::TakeActions() {
    Log events = TakeEvents();
    std::erase_if(events, [](const std::string& event) { return event.starts_with("MouseOver"); });
    return events;
}

}  // namespace sidedeck::test
