/*
 * Compares the colours that the theme gives for each colour number with values worked out by hand,
 * under the classic look, the imitated Luna look and several visual styles. The fixture first
 * replaces the system colours with distinct ones, so a result shows which of them went into it and
 * in what share. The host's own colours come in through the settings, which are read anew at each
 * request. Each figure holds only for the Windows look named in its case's suite.
 */
#include <array>

#include "appearance/color_blend.h"
#include "appearance/theme_fixture.h"
#include "imaging/color.h"
#include "support/system_colors.h"

namespace sidedeck {
namespace {

constexpr COLORREF kCaption = RGB(0, 0, 200);
constexpr COLORREF kCaptionText = RGB(4, 5, 6);
constexpr COLORREF kWindow = RGB(250, 250, 250);
constexpr COLORREF kText = RGB(1, 2, 3);
constexpr COLORREF kHighlight = RGB(200, 0, 0);
constexpr COLORREF kHighlightText = RGB(0, 100, 100);
constexpr COLORREF kFace = RGB(100, 100, 100);
constexpr COLORREF kInactiveGradient = RGB(0, 200, 0);

// Gives the system colours values that can be told apart, for the length of a test.
class Colored : public test::ThemeFixture {
public:
    // In the order of eSidedeckColorSet: pane, panels, headers, special headers, texts, hot texts.
    void CheckColors(const std::array<COLORREF, 14>& expected) {
        // The position in the array is the colour number itself, so the order of `expected`
        // matters.
        for (int set = 0; set < 14; ++set) {
            CAPTURE(set);
            CHECK(theme.GetControlColor(set) == expected[set]);
        }
    }

private:
    // As a member of the derived class it is set up after the fixture's own members and destroyed
    // before them, so the theme already exists when the system colours change.
    test::ScopedSystemColors m_colors{
        {COLOR_ACTIVECAPTION, kCaption}, {COLOR_CAPTIONTEXT, kCaptionText},
        {COLOR_WINDOW, kWindow},         {COLOR_WINDOWTEXT, kText},
        {COLOR_HIGHLIGHT, kHighlight},   {COLOR_HIGHLIGHTTEXT, kHighlightText},
        {COLOR_BTNFACE, kFace},          {COLOR_GRADIENTINACTIVECAPTION, kInactiveGradient}};
};

TEST_CASE("one blend rounds and the other truncates") {
    // At a weight of 128 each side gives about a half. Rounding their sum keeps 1, while cutting
    // each half separately leaves 0.
    CHECK(modUtilityV1::BlendColor(RGB(1, 1, 1), RGB(1, 1, 1), 128) == RGB(1, 1, 1));
    CHECK(modUtility::BlendColor(RGB(1, 1, 1), RGB(1, 1, 1), 128, false) == 0);
    // 200 * 24 / 255 is 18.82 and 100 * 231 / 255 is 90.59. Rounding the sum, 109.41, gives 109;
    // cutting each part first gives 18 + 90 = 108.
    CHECK(modUtilityV1::BlendColor(200, 100, 24) == 109);
    CHECK(modUtility::BlendColor(200, 100, 24, false) == 108);
    // With true as the last argument the weight belongs to the second colour, so swapping the
    // colours gives the same 108.
    CHECK(modUtility::BlendColor(100, 200, 24, true) == 108);
}

TEST_CASE_FIXTURE(Colored, "the classic look takes system colours, or the host's" *
                               doctest::test_suite("[win98][winxp+luna]")) {
    Show(eSDClassic);
    CheckColors({kWindow, kWindow, kWindow, kWindow, kFace, kCaption, kCaption, kCaption, kText,
                 kCaptionText, kText, kText, kCaptionText, kText});
    // Numbers outside 0 to 13 give 0, which is also plain black, so a caller cannot tell the two
    // apart.
    CHECK(theme.GetControlColor(14) == 0);
    CHECK(theme.GetControlColor(-1) == 0);

    settings.m_lBackColor1 = 11;
    // A reference to a system colour is resolved when the colour is asked for: the expected value
    // is kHighlight, while a plain number such as 11 passes through as it is.
    settings.m_lBackColor2 = SystemColor(COLOR_HIGHLIGHT);
    settings.m_lHeaderBackColor1 = 33;
    settings.m_lHeaderBackColor2 = 44;
    // The two header colours serve the ordinary and the special headers alike; panels and texts
    // keep their system colours.
    CheckColors({11, kHighlight, kWindow, kWindow, 33, 44, 33, 44, kText, kCaptionText, kText,
                 kText, kCaptionText, kText});
}

TEST_CASE_FIXTURE(Colored, "without a visual style the imitation blends system colours" *
                               doctest::test_suite("[win2k][winxp+none]")) {
    Show(eSDLuna);
    // The second header colour, RGB(51, 149, 0), is 65/255 of kHighlight and 190/255 of
    // kInactiveGradient: 50.98 and 149.02, rounded.
    CheckColors({RGB(132, 132, 226), RGB(190, 10, 10), RGB(216, 216, 236), RGB(223, 223, 237),
                 kWindow, RGB(51, 149, 0), kCaption, kCaption, kHighlight, kHighlightText, 0,
                 RGB(100, 50, 50), RGB(49, 75, 75), kText});
}

TEST_CASE_FIXTURE(Colored,
                  "NT 4 shades a header with the button face" * doctest::test_suite("[nt40]")) {
    Show(eSDLuna);
    // The same shares as in the imitation above, with kFace in place of the gradient colour: 50.98
    // + 74.51 is 125.49 for red, and 74.51 becomes 75 for the others.
    CHECK(theme.GetControlColor(eExColorHeader2) == RGB(125, 75, 75));
}

TEST_CASE_FIXTURE(Colored, "a stock style has fixed header colours, and the rest from its sheet" *
                               doctest::test_suite("[winxp+luna]")) {
    // This value must not turn up in the results: with a stock style the host's header colour has
    // no effect.
    settings.m_lHeaderBackColor1 = 33;
    Show();
    CheckColors({RGB(126, 166, 234), RGB(92, 116, 212), RGB(218, 227, 250), RGB(240, 244, 255),
                 RGB(255, 255, 255), RGB(198, 211, 247), RGB(0, 73, 181), RGB(41, 93, 206),
                 RGB(30, 88, 196), RGB(255, 255, 255), RGB(28, 84, 190), RGB(64, 140, 255),
                 RGB(190, 216, 255), RGB(60, 136, 250)});
}

TEST_CASE_FIXTURE(Colored, "the olive scheme" * doctest::test_suite("[winxp+homestead]")) {
    CHECK(theme.GetControlColor(eExColorHeaderSpecial1) == RGB(119, 140, 64));
    CHECK(theme.GetControlColor(eExColorPanelFill) == RGB(246, 246, 234));
}

TEST_CASE_FIXTURE(Colored, "the silver scheme" * doctest::test_suite("[winxp+metallic]")) {
    CHECK(theme.GetControlColor(eExColorHeaderSpecial1) == RGB(119, 119, 146));
    CHECK(theme.GetControlColor(eExColorPanelFill) == RGB(240, 241, 246));
}

TEST_CASE_FIXTURE(Colored, "any other style has headers of system colours" *
                               doctest::test_suite("[winxp+linen]")) {
    // The same blend of system colours as in the imitation without a visual style.
    CHECK(theme.GetControlColor(eExColorHeader2) == RGB(51, 149, 0));
    CHECK(theme.GetControlColor(eExColorHeaderSpecial1) == kCaption);
    CHECK(theme.GetControlColor(eExColorHeaderText) == RGB(120, 68, 28));
}

}  // namespace
}  // namespace sidedeck
