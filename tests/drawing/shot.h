// A copy of what a window shows, and the questions that tests ask of it.
#pragma once

#include <doctest.h>

#include <optional>
#include <string>

#include "imaging/dib32.h"

namespace sidedeck::test {

struct Color {
    int red;
    int green;
    int blue;
    int tolerance = 0;

    // Gradients and blends round differently from system to system.
    constexpr Color Roughly(int within = 3) const { return {red, green, blue, within}; }
    // `share` runs from 0 for this colour to 1 for the other.
    Color Towards(Color other, double share) const;
    constexpr COLORREF Ref() const { return RGB(red, green, blue); }
    constexpr LONG Ole() const { return static_cast<LONG>(Ref()); }
    bool operator==(const Color& other) const;
};

// The answer where no single colour is.
constexpr Color kMixed{-999, -999, -999};

// The right and bottom edges lie outside.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Box&) const = default;
};

// Tahoma.
struct TextStyle {
    int weight = FW_NORMAL;
    bool underline = false;
    int pixels = 11;
};
constexpr TextStyle kBold{.weight = FW_BOLD};
constexpr TextStyle kUnderlined{.underline = true};

int TextWidth(const std::wstring& text, TextStyle style = {});

class Shot {
public:
    // Of the client area.
    explicit Shot(HWND window);
    explicit Shot(CDib32 surface) : m_surface(std::move(surface)) {}

    Color At(int x, int y) const;
    Color ColorOf(Box area) const;
    // The smallest box around the pixels of a colour; all zero when there are none.
    Box BoundsOf(Color color, std::optional<Box> within = {}) const;
    // Row by row, '#' for the colour and '.' for any other, as in "#./##".
    std::string Pattern(Color color, Box area) const;
    // The colour in which just this text is written at just this place.
    Color TextColor(const std::wstring& text, POINT origin, TextStyle style = {}) const;
    // The bounds of the pixels of an area that differ from those `down` rows lower in another shot.
    Box DifferenceFrom(const Shot& other, std::optional<Box> within = {}, int down = 0) const;

private:
    template <class Predicate>
    Box BoundsWhere(std::optional<Box> within, Predicate holds) const;

    CDib32 m_surface;
};

doctest::String toString(const Color& color);
doctest::String toString(const Box& box);

}  // namespace sidedeck::test
