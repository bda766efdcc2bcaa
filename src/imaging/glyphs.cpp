// Each glyph is a mark on a button, painted from distances to a few lines and outlines.
#include "imaging/glyphs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "imaging/pixels.h"
#include "infra/rounding.h"

namespace sidedeck {
namespace {

constexpr int kSize = SizeFromIndex(kGlyphColumn);

// In pixels from the button's centre, y downwards. Whole numbers are the centres of pixels.
struct Point {
    double x, y;
};

struct Stroke {
    Point from, to;
};

// A header shows the image's first 22 columns and 23 rows, and its two buttons are 20 pixels
// apart. A button of 17 pixels around this pixel keeps clear of the edges and of its neighbour.
constexpr Point kCenter = {10, 11};
constexpr double kDiscRadius = 8.5;
constexpr double kEdgeWidth = 1;
constexpr double kFrameRadius = 8;
constexpr double kStrokeWidth = 1.6;

constexpr Stroke kChevronsUp[] = {
    {{-3, -1}, {0, -4}}, {{0, -4}, {3, -1}}, {{-3, 4}, {0, 1}}, {{0, 1}, {3, 4}}};
constexpr Stroke kChevronsDown[] = {
    {{-3, -4}, {0, -1}}, {{0, -1}, {3, -4}}, {{-3, 1}, {0, 4}}, {{0, 4}, {3, 1}}};
constexpr Stroke kCross[] = {{{-3, -3}, {3, 3}}, {{-3, 3}, {3, -3}}};

// A grey, with straight alpha.
struct Ink {
    double level, alpha;
};

constexpr Ink kWhite = {255, 255};
constexpr Ink kBlack = {0, 255};
constexpr Ink kCharcoal = {52, 203};
constexpr Ink kSoftBlack = {0, 203};
constexpr Ink kFaint = {0, 34};
constexpr Ink kFaintOnDark = {0, 55};
constexpr Ink kDarkDiscInk = {92, 255};
constexpr Ink kEdgeInk = {150, 170};
constexpr Ink kFrameInk = {255, 236};

enum class Button { None, WhiteDisc, DarkDisc, Frame };

struct Glyph {
    const wchar_t* key;
    Button button;
    std::span<const Stroke> mark;
    Ink ink;
};

constexpr Glyph kGlyphs[] = {
    {L"NORMAL_COLLAPSE", Button::WhiteDisc, kChevronsUp, kCharcoal},
    {L"NORMAL_COLLAPSE_HOT", Button::WhiteDisc, kChevronsUp, kFaint},
    {L"NORMAL_EXPAND", Button::WhiteDisc, kChevronsDown, kSoftBlack},
    {L"NORMAL_EXPAND_HOT", Button::WhiteDisc, kChevronsDown, kFaint},
    {L"SPECIAL_COLLAPSE", Button::DarkDisc, kChevronsUp, kWhite},
    {L"SPECIAL_COLLAPSE_HOT", Button::DarkDisc, kChevronsUp, kFaintOnDark},
    {L"SPECIAL_EXPAND", Button::DarkDisc, kChevronsDown, kWhite},
    {L"SPECIAL_EXPAND_HOT", Button::DarkDisc, kChevronsDown, kFaintOnDark},
    {L"CLASSIC_COLLAPSE", Button::None, kChevronsUp, kBlack},
    {L"CLASSIC_COLLAPSE_HOT", Button::Frame, kChevronsUp, kBlack},
    {L"CLASSIC_EXPAND", Button::None, kChevronsDown, kBlack},
    {L"CLASSIC_EXPAND_HOT", Button::Frame, kChevronsDown, kBlack},
    {L"SPECIALCLASSIC_COLLAPSE", Button::None, kChevronsUp, kWhite},
    {L"SPECIALCLASSIC_COLLAPSE_HOT", Button::Frame, kChevronsUp, kWhite},
    {L"SPECIALCLASSIC_EXPAND", Button::None, kChevronsDown, kWhite},
    {L"SPECIALCLASSIC_EXPAND_HOT", Button::Frame, kChevronsDown, kWhite},
    {L"NORMAL_CLOSE", Button::WhiteDisc, kCross, kCharcoal},
    {L"NORMAL_CLOSE_HOT", Button::WhiteDisc, kCross, kFaint},
    {L"SPECIAL_CLOSE", Button::DarkDisc, kCross, kWhite},
    {L"SPECIAL_CLOSE_HOT", Button::DarkDisc, kCross, kFaintOnDark},
    {L"CLASSIC_CLOSE", Button::None, kCross, kBlack},
    {L"CLASSIC_CLOSE_HOT", Button::Frame, kCross, kBlack},
    {L"SPECIAL_CLASSIC_CLOSE", Button::None, kCross, kWhite},
    {L"SPECIALCLASSIC_CLOSE_HOT", Button::Frame, kCross, kWhite},
};

double DistanceTo(const Stroke& stroke, Point point) {
    const Point along = {stroke.to.x - stroke.from.x, stroke.to.y - stroke.from.y};
    const Point offset = {point.x - stroke.from.x, point.y - stroke.from.y};
    const double nearest = std::clamp(
        (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y), 0.0,
        1.0);
    return std::hypot(offset.x - nearest * along.x, offset.y - nearest * along.y);
}

// How much of a pixel lies within `reach` of something that is `distance` from its centre.
double Coverage(double distance, double reach) {
    return std::clamp(reach - distance + 0.5, 0.0, 1.0);
}

// Ink takes the place of what is under it, so a faint mark is a hole that shows the header.
Ink Replace(Ink under, Ink ink, double coverage) {
    const double kept = under.alpha * (1 - coverage);
    const double added = ink.alpha * coverage;
    if (kept + added == 0) return {};
    return {(under.level * kept + ink.level * added) / (kept + added), kept + added};
}

Ink ButtonAt(Button button, Point point) {
    const double radius = std::hypot(point.x, point.y);
    switch (button) {
        case Button::WhiteDisc: {
            const Ink edge = Replace({}, kEdgeInk, Coverage(radius, kDiscRadius));
            return Replace(edge, kWhite, Coverage(radius, kDiscRadius - kEdgeWidth));
        }
        case Button::DarkDisc: return Replace({}, kDarkDiscInk, Coverage(radius, kDiscRadius));
        case Button::Frame: {
            const double ring = std::max(std::abs(point.x), std::abs(point.y));
            return Replace({}, kFrameInk, Coverage(std::abs(ring - kFrameRadius), 0.5));
        }
        case Button::None: break;
    }
    return {};
}

// How much of a pixel the mark covers.
double MarkAt(std::span<const Stroke> mark, Point point) {
    double distance = kSize;
    for (const Stroke& stroke : mark) distance = std::min(distance, DistanceTo(stroke, point));
    return Coverage(distance, kStrokeWidth / 2);
}

Bgra PixelAt(const Glyph& glyph, Point point) {
    const Ink ink = Replace(ButtonAt(glyph.button, point), glyph.ink, MarkAt(glyph.mark, point));
    const auto level = static_cast<BYTE>(RoundHalfEven(ink.level));
    return {level, level, level, static_cast<BYTE>(RoundHalfEven(ink.alpha))};
}

SharedIcon Rasterize(const Glyph& glyph) {
    std::vector<BYTE> bytes;
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; ++x) {
            const Bgra pixel = PixelAt(glyph, {x - kCenter.x, y - kCenter.y});
            bytes.insert(bytes.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
        }
    }
    CellArray image = CellArray::OfCell(kGlyphColumn, kAlphaRow);
    std::ranges::copy(bytes, image.Bytes().begin());
    const auto icon = std::make_shared<CIconBytes>(glyph.key);
    icon->IconBytes(kGlyphColumn, kAlphaRow, std::move(image));
    return icon;
}

}  // namespace

std::span<const SharedIcon> BuiltInGlyphs() {
    static const auto glyphs = [] {
        std::array<SharedIcon, std::size(kGlyphs)> icons;
        std::ranges::transform(kGlyphs, icons.begin(), Rasterize);
        return icons;
    }();
    return glyphs;
}

}  // namespace sidedeck
