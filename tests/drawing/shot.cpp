/*
 * Reads pixels from a copy of a window or a bitmap and answers questions about them for the
 * drawing tests. Nearly all of it rests on At, which fetches one pixel, and BoundsWhere, which
 * finds the smallest box around the pixels that meet a condition. ColorOf, BoundsOf, TextColor and
 * DifferenceFrom are such searches with different conditions, where an empty Box means that
 * nothing was found. Colours compare with a tolerance, so blended and rounded values can be
 * checked too.
 */
#include "drawing/shot.h"

#include <cmath>
#include <cstdio>

#include "infra/geometry.h"

namespace sidedeck::test {
namespace {

UniqueFont FontOf(TextStyle style) {
    // A negative height asks for the size of the characters themselves, without the space above
    // them.
    return UniqueFont{CreateFontW(-style.pixels, 0, 0, 0, style.weight, FALSE, style.underline,
                                  FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma")};
}

SIZE ExtentOf(const std::wstring& text, TextStyle style) {
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const UniqueFont font = FontOf(style);
    // Declared last and so destroyed first, while the font and the device context still exist.
    const Selection selection(dc.get(), font.get());
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), text.c_str(), text.size(), &extent);
    return extent;
}

Shot BlackOnWhite(const std::wstring& text, TextStyle style, SIZE extent) {
    CDib32 sheet(extent.cx, extent.cy);
    const UniqueFont font = FontOf(style);
    const Selection selection(sheet.hDC(), font.get());
    sheet.Fill(RGB(255, 255, 255));
    TextOutW(sheet.hDC(), 0, 0, text.c_str(), text.size());
    return Shot(std::move(sheet));
}

doctest::String Formatted(const char* format, auto... values) {
    char text[80];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

Color Color::Towards(Color other, double share) const {
    // Share 0 gives this colour and 1 the other. From 126 to 92 at 0.25 is 117.5, which rounds to
    // 118.
    const auto mix = [=](int from, int to) { return int(std::lround(from + (to - from) * share)); };
    return Color{mix(red, other.red), mix(green, other.green), mix(blue, other.blue)}.Roughly();
}

bool Color::operator==(const Color& other) const {
    // The worst channel decides, and the tolerances of both sides add up.
    return std::max({std::abs(red - other.red), std::abs(green - other.green),
                     std::abs(blue - other.blue)}) <= tolerance + other.tolerance;
}

int TextWidth(const std::wstring& text, TextStyle style) {
    return ExtentOf(text, style).cx;
}

Shot::Shot(HWND window) : m_surface(ClientRectOf(window).right, ClientRectOf(window).bottom) {
    m_surface.LoadFromDC(WindowDC(window).get());
}

Color Shot::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_surface.Width() || y >= m_surface.Height()) {
        FAIL("Outside the shot: ", x, ", ", y);
    }
    // The rows are stored from the bottom up: in a shot 400 high, y = 15 is row 384.
    const Bgra pixel = m_surface.Rows()[m_surface.Height() - 1 - y][x];
    return {pixel.red, pixel.green, pixel.blue};
}

// Visits every pixel, row by row, and does not stop early; TextColor relies on that. Hits at (3,
// 5) and (1, 6) give {3, 5, 4, 7} less the left side, which moves to 1.
template <class Predicate>
Box Shot::BoundsWhere(std::optional<Box> within, Predicate holds) const {
    const Box area = within.value_or(Box{0, 0, m_surface.Width(), m_surface.Height()});
    std::optional<Box> found;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!holds(x, y)) continue;
            const Box old = found.value_or(Box{x, y, x, y});
            found = {std::min(old.left, x), old.top, std::max(old.right, x + 1), y + 1};
        }
    }
    return found.value_or(Box{});
}

Color Shot::ColorOf(Box area) const {
    const Color first = At(area.left, area.top);
    // One differing pixel is enough to make the area mixed.
    const Box others = BoundsWhere(area, [&](int x, int y) { return At(x, y) != first; });
    return others == Box{} ? first : kMixed;
}

Box Shot::BoundsOf(Color color, std::optional<Box> within) const {
    return BoundsWhere(within, [&](int x, int y) { return At(x, y) == color; });
}

std::string Shot::Pattern(Color color, Box area) const {
    std::string pattern;
    for (int y = area.top; y < area.bottom; ++y) {
        if (y > area.top) pattern += '/';
        for (int x = area.left; x < area.right; ++x) pattern += At(x, y) == color ? '#' : '.';
    }
    return pattern;
}

// Pixels that smoothing has made grey tell nothing.
Color Shot::TextColor(const std::wstring& text, POINT origin, TextStyle style) const {
    const SIZE extent = ExtentOf(text, style);
    const Shot model = BlackOnWhite(text, style, extent);
    const auto shown = [&](int x, int y) { return At(origin.x + x, origin.y + y); };
    const auto isInk = [&](int x, int y) { return model.At(x, y) == Color{0, 0, 0}; };
    const auto isPaper = [&](int x, int y) { return model.At(x, y) == Color{255, 255, 255}; };

    std::optional<Color> ink;
    const Box otherInk = model.BoundsWhere({}, [&](int x, int y) {
        // The first ink pixel sets the colour, before the next line reads it; all later ones have
        // to match.
        if (isInk(x, y) && !ink) ink = shown(x, y);
        return isInk(x, y) && shown(x, y) != *ink;
    });
    if (!ink || otherInk != Box{}) return kMixed;
    // Paper in the ink's colour means other text, or none: on a plain area ink and paper look the
    // same, and the result is mixed.
    const Box strayInk =
        model.BoundsWhere({}, [&](int x, int y) { return isPaper(x, y) && shown(x, y) == *ink; });
    return strayInk == Box{} ? *ink : kMixed;
}

Box Shot::DifferenceFrom(const Shot& other, std::optional<Box> within, int down) const {
    // Row y is compared with row y + down of the other shot, so the area must leave that many rows
    // below it.
    return BoundsWhere(within, [&](int x, int y) { return At(x, y) != other.At(x, y + down); });
}

doctest::String toString(const Color& color) {
    return color == kMixed ? "mixed"
                           : Formatted("(%d, %d, %d)", color.red, color.green, color.blue);
}

doctest::String toString(const Box& box) {
    return Formatted("{%d, %d, %d, %d}", box.left, box.top, box.right, box.bottom);
}

}  // namespace sidedeck::test
