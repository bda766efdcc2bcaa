/*
 * Gives short style sheets to ParseStyleSheet and compares the records that come back. PaneWith
 * and GroupWith put the tested properties inside the selector that the parser looks for, so most
 * cases need only the property text. The parser depends on position and spelling, and the cases
 * set down which order, letter case and line layout it accepts. Text it can make nothing of gives
 * records of zeros.
 */
#include "appearance/style_sheet.h"

#include <doctest.h>
#include <windows.h>

#include <string>

namespace sidedeck {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

StyleRecord PaneWith(const std::wstring& properties) {
    // The selector stands alone on its line. With the brace after it on the same line the pane is
    // not found, as a later case shows.
    return ParseStyleSheet(L"Element [id=atom(sectionlist)]\r\n{" + properties + L"}").pane;
}

StyleRecord GroupWith(const std::wstring& properties) {
    return ParseStyleSheet(L"<style resid=sectionss>\nTaskList [id=atom(tasklist)]{" + properties +
                           L"}")
        .group;
}

// What a background of solid colour leaves behind. It sets the border's alpha and the title colour
// too, not only the fill.
StyleRecord Opaque(COLORREF first, COLORREF second) {
    return {.fillColor1 = first,
            .fillColor2 = second,
            .fillAlpha1 = 255,
            .fillAlpha2 = 255,
            .borderAlpha = 255,
            .titleColor = first};
}

TEST_CASE("each form of background fills its own fields") {
    // Parts above 255 are lowered to it, and halves go to the even number: 2.5 gives 2, 3.5 gives
    // 4. A part that is negative, too large to read or absent turns the whole colour into opaque
    // black. The argb form fills only the first colour, and the border takes the first alpha, 9 in
    // the gradient.
    const struct {
        std::string value;
        StyleRecord record;
    } cases[] = {
        {"rgb(10, 20, 30)", Opaque(RGB(10, 20, 30), RGB(10, 20, 30))},
        {"rgb(300, 2.5, 3.5)", Opaque(RGB(255, 2, 4), RGB(255, 2, 4))},
        {"rgb(10, -1, 30)", Opaque(0, 0)},
        {"rgb(10, 99999999999, 30)", Opaque(0, 0)},
        {"rgb(10, 20)", Opaque(0, 0)},
        {"argb(128, 10, 20, 30)",
         {.fillColor1 = RGB(10, 20, 30), .fillAlpha1 = 128, .borderAlpha = 128}},
        {"gradient(argb(9, 1, 2, 3), argb(8, 4, 5, 6), 1)",
         {.fillColor1 = RGB(1, 2, 3),
          .fillColor2 = RGB(4, 5, 6),
          .fillAlpha1 = 9,
          .fillAlpha2 = 8,
          .gradientDirection = 1,
          .borderAlpha = 9}},
        {"rcbmp(110, 6, #FF00FF, 0, 0, 1, 0)", {.bitmap = 110, .bitmapMode = 6}},
        {"black", Opaque(0, 0)},
        {"Gray", Opaque(RGB(128, 128, 128), 0)},
        {"blue", Opaque(RGB(0, 0, 128), 0)},
        {"purple", Opaque(kWhite, 0)},
    };
    for (const auto& test : cases) {
        CAPTURE(test.value);
        // Widening character by character is enough because the values are plain ASCII; the narrow
        // form is kept for the failure message.
        const std::wstring value(test.value.begin(), test.value.end());
        CHECK(PaneWith(L"  background: " + value + L";") == test.record);
        // Two spaces or a tab before the property must make no difference.
        CHECK(PaneWith(L"\tbackground: " + value + L";") == test.record);
    }
}

TEST_CASE("the border thickness counts the sides that are not 0") {
    CHECK(GroupWith(L"borderthickness: rect(0, 0, 0, 1);").borderThickness == 1);
    // Counts sides and does not add up widths, so 2 is worth no more than 1. The fifth value does
    // not raise the result above 4.
    CHECK(GroupWith(L"BorderThickness: rect(2rp,1rp,1,1,1);").borderThickness == 4);
    CHECK(GroupWith(L"borderthickness: rect(0rp, 0, 0, 0);").borderThickness == 0);
    CHECK(GroupWith(L"borderthickness: rect(3, 3);").borderThickness == 2);
    // Without rect( there are no sides to count.
    CHECK(GroupWith(L"borderthickness: 3;").borderThickness == 0);
}

TEST_CASE("the order and the spelling of properties matter") {
    // In a group the border colour is looked for after the background, so one that stands before
    // it is lost.
    CHECK(GroupWith(L"bordercolor: rgb(1,2,3); background: white;").borderColor == 0);
    const StyleRecord kept = GroupWith(L"background: white; BorderColor: argb(7,1,2,3);");
    CHECK(kept.borderColor == RGB(1, 2, 3));
    // The border's own alpha, 7, replaces the 255 that the white background had set.
    CHECK(kept.borderAlpha == 7);

    // In a group a foreground before the background hides it, while in a pane, further down, it
    // does not.
    CHECK(GroupWith(L"foreground: black; background: white;").fillColor1 == 0);
    // The closing brace ends the block, so the background after it belongs to nothing.
    CHECK(GroupWith(L"}\nbackground: white;").fillColor1 == 0);

    CHECK(PaneWith(L"foreground: black; background: white;").fillColor1 == kWhite);
    CHECK(PaneWith(L"bordercolor: rgb(1,2,3);").borderColor == RGB(1, 2, 3));
    // The pane's border colour is found only in lower case; the group accepts BorderColor as well.
    CHECK(PaneWith(L"BorderColor: rgb(1,2,3);").borderColor == 0);
}

TEST_CASE("a selector must fill its line, and is looked for from its section on") {
    CHECK(ParseStyleSheet(L"Element [id=atom(sectionlist)] {background: white;}") == StyleSheet{});

    const StyleSheet sheet = ParseStyleSheet(
        L"Button{foreground: rgb(1,1,1);}\n<style resid=sectionss>\nButton{foreground: gray;}");
    // The title colour is searched from the section's start, which skips the first Button and
    // finds gray, 128 for each part.
    CHECK(sheet.group.titleColor == RGB(128, 128, 128));
    CHECK(sheet.group.linkColor == RGB(1, 1, 1));  // Its section is missing.
}

TEST_CASE("text that is no style sheet gives zero records") {
    std::wstring binary;
    // Gives characters from all over the 16-bit range, beginning with a null and passing 65535
    // near the end, where the cast wraps around.
    for (int code = 0; code < 1000; ++code) binary += static_cast<wchar_t>(code * 67);
    for (const std::wstring& text :
         {std::wstring(), binary, std::wstring(L"{{;}}\r<style resid=")}) {
        CHECK(ParseStyleSheet(text) == StyleSheet{});
    }
}

}  // namespace
}  // namespace sidedeck
