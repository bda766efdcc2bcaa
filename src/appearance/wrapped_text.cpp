#include "appearance/wrapped_text.h"

#include <algorithm>

#include "infra/geometry.h"
#include "infra/rounding.h"

namespace sidedeck::modUtility {
namespace {

bool IsBreakChar(wchar_t character) {
    return std::wstring_view(L" !).,]}\\/?;:-").find(character) != std::wstring_view::npos;
}

// "&&" is an ampersand; a single one marks a mnemonic and does not show.
std::wstring WithoutPrefixes(std::wstring_view text) {
    std::wstring shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at).starts_with(L"&&")) {
            shown += text[++at];
        } else if (text[at] != L'&') {
            shown += text[at];
        }
    }
    return shown;
}

SIZE ExtentOf(HDC dc, std::wstring_view text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

LONG CenteredStart(LONG from, LONG to, LONG size) {
    return RoundHalfEven(from + (to - from) / 2.0 - size / 2.0);
}

POINT StartOf(const RECT& box, SIZE extent, TextPlacement placement) {
    POINT start{box.left, box.top};
    if (placement.centerVertically) start.y = CenteredStart(box.top, box.bottom, extent.cy);
    if (placement.centerHorizontally) start.x = CenteredStart(box.left, box.right, extent.cx);
    if (placement.alignRight) start.x = box.right - extent.cx;
    return start;
}

// How much of a paragraph goes on its next line. At least one character does, however narrow the
// box, and the two halves of a surrogate pair stay together.
std::size_t LengthOfFirstLine(HDC dc, std::wstring_view paragraph, int width) {
    std::size_t fitting = 0;
    std::size_t afterBreak = 0;
    while (fitting < paragraph.size()) {
        std::size_t next = fitting + 1;
        if (next < paragraph.size() && IS_LOW_SURROGATE(paragraph[next])) ++next;
        if (fitting > 0 && ExtentOf(dc, paragraph.substr(0, next)).cx > width) {
            return afterBreak > 0 ? afterBreak : fitting;
        }
        if (IsBreakChar(paragraph[fitting])) afterBreak = next;
        fitting = next;
    }
    return fitting;
}

}  // namespace

WrappedText WrapText(HDC dc, const RECT& box, std::wstring_view text, TextPlacement placement) {
    std::wstring shown = WithoutPrefixes(text);
    const SIZE extent = ExtentOf(dc, shown);
    POINT origin = StartOf(box, extent, placement);
    if (extent.cx <= WidthOf(box) && shown.find(L'\r') == std::wstring::npos) {
        return {.lines = {{origin, shown}}};
    }

    std::erase_if(shown, [](wchar_t character) { return character < L' ' && character != L'\r'; });
    WrappedText wrapped;
    for (std::wstring_view rest = shown;; origin.y += extent.cy) {
        const std::wstring_view paragraph = rest.substr(0, rest.find(L'\r'));
        const std::size_t length = LengthOfFirstLine(dc, paragraph, WidthOf(box));
        if (length > 0) wrapped.lines.push_back({origin, std::wstring(rest.substr(0, length))});
        rest.remove_prefix(length);
        if (rest.empty()) break;
        if (rest.front() == L'\r') rest.remove_prefix(1);
    }
    wrapped.lastLineTop = origin.y;
    return wrapped;
}

void DrawWrappedText(HDC dc, const RECT& box, std::wstring_view text, TextPlacement placement) {
    for (const auto& [origin, line] : WrapText(dc, box, text, placement).lines) {
        TextOutW(dc, origin.x, origin.y, line.data(), static_cast<int>(line.size()));
    }
}

int MeasureWrappedText(HDC dc, const RECT& box, std::wstring_view text, TextPlacement placement) {
    return WrapText(dc, box, text, placement).lastLineTop;
}

}  // namespace sidedeck::modUtility
