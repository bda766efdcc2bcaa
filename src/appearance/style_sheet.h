// The style sheet of a shell style library. Text in, records out: nothing here needs Windows.
#pragma once

#include <cstdint>
#include <string_view>

namespace sidedeck {

// The look of one element. Colours have red in the low byte, like a COLORREF. The numbers are the
// sheet's own and unchecked.
struct StyleRecord {
    static constexpr int kTiledBitmap = 3;
    static constexpr int kVerticalGradient = 1;

    int bitmap = 0;  // A resource number in the library; 0 for none.
    int bitmapMode = 0;
    std::uint32_t fillColor1 = 0;
    std::uint32_t fillColor2 = 0;
    int fillAlpha1 = 0;  // 0 makes a panel transparent.
    int fillAlpha2 = 0;
    int gradientDirection = 0;
    std::uint32_t borderColor = 0;
    int borderAlpha = 0;
    int borderThickness = 0;  // How many of the four sides have a border.
    std::uint32_t linkColor = 0;
    std::uint32_t hotLinkColor = 0;
    std::uint32_t titleColor = 0;
    std::uint32_t hotTitleColor = 0;

    bool IsBitmapTiled() const { return bitmapMode == kTiledBitmap; }
    bool IsGradientHorizontal() const { return gradientDirection != kVerticalGradient; }
    bool HasBorder() const { return borderAlpha != 0 && borderThickness > 0; }
    bool operator==(const StyleRecord&) const = default;
};

// What a record holds while there is no style sheet.
constexpr StyleRecord kDefaultStyleRecord{.fillAlpha1 = 255, .fillAlpha2 = 255};

struct StyleSheet {
    StyleRecord pane;
    StyleRecord group;
    StyleRecord specialGroup;

    bool operator==(const StyleSheet&) const = default;
};

// Any text is accepted. What the sheet lacks stays zero.
StyleSheet ParseStyleSheet(std::wstring_view text);

}  // namespace sidedeck
