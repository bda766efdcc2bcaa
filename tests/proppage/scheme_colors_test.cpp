/*
 * Checks how the colours of the strip and the selection are chosen: from a stock scheme, from a
 * visual style, or derived from the system colours. The tests replace the system colours for a
 * while, build a set from a scheme name with or without a window, and compare it with exact
 * values. One test goes through an icon store and the registry to cover the way the scheme's name
 * is found.
 */
#include "proppage/scheme_colors.h"

#include <doctest.h>

#include "host/form.h"
#include "imaging/internal_alpha_image_list.h"
#include "infra/scoped.h"
#include "support/system_colors.h"

namespace sidedeck {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr ColorSet kClassic{{RGB(102, 102, 102), RGB(246, 246, 246), RGB(196, 196, 196)},
                            {RGB(0, 0, 128), RGB(173, 173, 209), RGB(204, 204, 216)}};

// The caller keeps the result in a variable for the whole test, even where nothing reads it,
// because the colours are replaced only while that object lives.
test::ScopedSystemColors UseColors(COLORREF face, COLORREF highlight, COLORREF window = kWhite) {
    return {{COLOR_BTNFACE, face},
            {COLOR_HIGHLIGHT, highlight},
            {COLOR_WINDOW, window},
            {COLOR_BTNSHADOW, RGB(128, 120, 110)}};
}

auto UseClassicColors() {
    return UseColors(RGB(192, 192, 192), RGB(0, 0, 128));
}

auto UseColorsOfNoScheme() {
    return UseColors(RGB(212, 208, 200), RGB(120, 160, 230), RGB(255, 250, 240));
}

ColorSet ColorsOfAWindow(const std::wstring& scheme) {
    // The temporary form lives until the end of the statement, so its window exists throughout the
    // call and is gone afterwards.
    return CColorXP::BuildColorSet(scheme, host::Form().Window());
}

TEST_CASE("darkening repeats until the channels average less than half") {
    // The expected values fit a factor of 0.65 for each step: 255 becomes 166, which is still too
    // light, and then 108.
    CHECK(CColorXP::Darken(kWhite) == RGB(108, 108, 108));
    CHECK(CColorXP::Darken(RGB(128, 128, 128)) == RGB(83, 83, 83));
    // The average counts, not the brightest channel: 383 / 3 is about 127.7 and just under 128, so
    // nothing changes. In the next case 390 / 3 is 130, which takes one step.
    CHECK(CColorXP::Darken(RGB(255, 128, 0)) == RGB(255, 128, 0));
    CHECK(CColorXP::Darken(RGB(10, 130, 250)) == RGB(6, 84, 162));
}

TEST_CASE("a stock scheme is known by its name in any case and size") {
    const auto colors = UseClassicColors();
    for (const auto* name :
         {L"Windows Classic", L"Windows Classic (large)", L" windows classic (Extra Large)"}) {
        CHECK(CColorXP::BuildColorSet(name, nullptr) == kClassic);
    }
    // The first word of the name is not enough for a match.
    CHECK(CColorXP::BuildColorSet(L"Windows", nullptr) != kClassic);
}

TEST_CASE("a stock scheme with one altered system colour is derived") {
    // The name still matches and two of the three colours stay classic, so each colour has to be
    // compared for the scheme to be rejected in every round.
    for (const int index : {COLOR_BTNFACE, COLOR_HIGHLIGHT, COLOR_WINDOW}) {
        const auto colors = UseClassicColors();
        // Declared second and so destroyed first, which brings back the classic colours before
        // those are undone in turn.
        const test::ScopedSystemColors altered{{index, RGB(1, 2, 3)}};
        CHECK(CColorXP::BuildColorSet(L"Windows Classic", nullptr) ==
              CColorXP::BuildColorSet(L"", nullptr));
    }
}

// Wine's own style is one.
TEST_CASE("a style that gives no hints leaves the colours to the system") {
    CHECK(ColorsOfAWindow(L"") == CColorXP::BuildColorSet(L"", nullptr));
}

TEST_SUITE("[win2k+luna][winxp+none]") {
    TEST_CASE("without a visual style the colours are derived from the system's") {
        const auto colors = UseColorsOfNoScheme();
        CHECK(ColorsOfAWindow(L"") ==
              ColorSet{{RGB(102, 96, 88), RGB(249, 243, 234), RGB(186, 182, 175)},
                       {RGB(78, 104, 150), RGB(207, 215, 227), RGB(220, 221, 220)}});
    }

    TEST_CASE("an icon store's colours follow the scheme that the registry names") {
        constexpr char kKey[] = "Control Panel\\Appearance";
        const auto colors = UseClassicColors();
        const host::Form form;
        const auto owner = MakeCom<InternalAlphaImageList>(form.Window());
        // Shows that the classic colours are not there anyway, so that finding them below is due
        // to the name in the registry.
        CHECK(GetSchemeColors(*owner) != kClassic);

        // Removes the value even if a check ends the test early, as it belongs to the user's real
        // settings.
        const ScopeExit forget([&] { RegDeleteKeyValueA(HKEY_CURRENT_USER, kKey, "Current"); });
        constexpr char kName[] = "Windows Classic";
        // The name must be understood under either type. The size written includes the terminating
        // zero: 15 characters and one more.
        for (const DWORD type : {REG_SZ, REG_BINARY}) {
            RegSetKeyValueA(HKEY_CURRENT_USER, kKey, "Current", type, kName, sizeof kName);
            CHECK(GetSchemeColors(*owner) == kClassic);
        }
    }
}

TEST_SUITE("[winxp+luna]") {
    TEST_CASE("the blue style has its own colours, whatever the scheme is called") {
        // The scheme name passed below is a stock one, but the window's style takes precedence
        // over it.
        const auto colors = UseColors(RGB(236, 233, 216), RGB(49, 106, 197));
        CHECK(ColorsOfAWindow(L"Windows Classic") ==
              ColorSet{{RGB(0, 45, 150), RGB(227, 239, 255), RGB(135, 173, 228)},
                       {RGB(0, 0, 128), RGB(255, 238, 194), RGB(255, 192, 111)}});
    }

    TEST_CASE("a style with altered system colours is derived from its hints") {
        // These are the same system colours as in the test without a visual style, yet the
        // expected values differ, so the style's hints must have had a part in them.
        const auto colors = UseColorsOfNoScheme();
        CHECK(ColorsOfAWindow(L"") ==
              ColorSet{{RGB(41, 77, 135), RGB(239, 240, 238), RGB(189, 208, 235)},
                       {RGB(24, 64, 128), RGB(252, 224, 168), RGB(250, 196, 88)}});
    }
}

TEST_SUITE("[winxp+homestead]") {
    TEST_CASE("the style's colour name picks the scheme") {
        const auto colors = UseColors(RGB(236, 233, 216), RGB(147, 160, 112));
        // The name passed in is the one the blue variant goes by. The green strip shows that the
        // style of the window decides, not the argument.
        CHECK(ColorsOfAWindow(L"NormalColor").strip.bottom == RGB(184, 199, 146));
    }
}

}  // namespace
}  // namespace sidedeck
