/*
 * Checks which look a Theme settles on under several Windows versions and installed styles, and
 * which colours and bitmaps it holds afterwards. A test usually shows the pane, which loads the
 * style through the fixture, then reads the theme's flags, style records and bitmaps. Others go on
 * to change the window, the colour depth or the library on disk, and check that the theme follows.
 * The bracketed suite names tell which system the expected values belong to.
 */
#include "appearance/theme_fixture.h"
#include "appearance/visual_styles.h"
#include "imaging/blit.h"
#include "infra/display_flags.h"
#include "infra/os_version.h"
#include "infra/scoped.h"
#include "support/gdi_objects.h"

namespace sidedeck {
namespace {

// The look as the theme's two mode flags tell it: Imitation is what remains when neither is set.
enum class Look { Classic, ShellStyle, Imitation };

struct Themed : test::ThemeFixture {
    // Shows the pane afresh on each call, so settings changed since the last call are taken into
    // account. Both flags at once would be a contradiction that the order of the tests below would
    // hide, hence the REQUIRE.
    Look LookOf(int style) {
        Show(style);
        REQUIRE_FALSE((theme.ClassicMode() && theme.ShellStyleMode()));
        if (theme.ClassicMode()) return Look::Classic;
        return theme.ShellStyleMode() ? Look::ShellStyle : Look::Imitation;
    }
};

int DepthOf(HBITMAP bitmap) {
    // Zeroed first, so a null bitmap gives depth 0 instead of a stray value.
    BITMAP description{};
    GetObjectA(bitmap, sizeof description, &description);
    return description.bmBitsPixel;
}

TEST_CASE_FIXTURE(Themed, "without a shell style the pane is classic unless it imitates" *
                              doctest::test_suite("[win98][win2k][winxp+none][winxp+bare]")) {
    CHECK(LookOf(eSDSystem) == Look::Classic);
    CHECK(LookOf(eSDClassic) == Look::Classic);
    CHECK(LookOf(eSDLuna) == Look::Imitation);
    CHECK(theme.ShellStyleMissing());
    // A theme handle does not depend on the shell style: it is there whenever Windows itself is
    // themed, even though no library was found.
    CHECK(theme.HasThemeHandle() == modVisualStyles::IsThemed());
    CHECK(theme.GroupStyle(false) == kDefaultStyleRecord);
    CHECK(theme.Bitmaps().Header(false) == nullptr);
    CHECK(theme.Bitmaps().Glyph(0) == nullptr);
    CHECK_FALSE(theme.IsGlassAvailable());

    // A failed load stops the asking; before XP nothing is loaded while it is on.
    theme.ApplyThemeMode(ThemeMode::AskWindows);
    CHECK(theme.AskWindowsForTheme() == !modVersionEx::IsXPOrLater());
}

TEST_CASE_FIXTURE(Themed, "the blending library is used everywhere but on NT 4" *
                              doctest::test_suite("[nt40][win2k]")) {
    const bool avoided = modVersionEx::IsWinNT4();
    CHECK(theme.AvoidMsimg32() == avoided);
    CHECK(PerThread<DisplayFlags>().g_bUseMsimg32 == !avoided);
    // The answer is held twice, in the theme and in this thread's display flags. Both must agree,
    // and checking a second time must not turn either of them round.
    theme.CheckBlendingLibrary();
    CHECK(theme.AvoidMsimg32() == avoided);
    CHECK(PerThread<DisplayFlags>().g_bUseMsimg32 == !avoided);
}

TEST_SUITE("[winxp+luna]") {
    TEST_CASE_FIXTURE(Themed, "the imitation uses a stock style's library for plain headers only") {
        CHECK(LookOf(eSDSystem) == Look::ShellStyle);
        CHECK(LookOf(eSDClassic) == Look::Classic);
        CHECK(LookOf(eSDLuna) == Look::ShellStyle);
        // Under eSDLuna the library is used only while the header settings allow it. Either
        // change, the gradient's direction or a header colour, is enough to fall back to the
        // imitation.
        settings.m_bHeaderBackColorGradientHorz = false;
        CHECK(LookOf(eSDLuna) == Look::Imitation);
        // Put back so that the colour alone decides the next result.
        settings.m_bHeaderBackColorGradientHorz = true;
        settings.m_lHeaderBackColor1 = RGB(1, 2, 3);
        CHECK(LookOf(eSDLuna) == Look::Imitation);
    }

    TEST_CASE_FIXTURE(Themed, "the records hold the style sheet after every theme mode") {
        // The modes are applied in turn to the same theme, so the records have to survive the
        // asking being switched off and on again.
        for (const auto mode :
             {ThemeMode::AskWindows, ThemeMode::DoNotAsk, ThemeMode::AskWindowsOnce}) {
            theme.ApplyThemeMode(mode);
            CHECK(theme.AskWindowsForTheme() == (mode != ThemeMode::DoNotAsk));
            CHECK(theme.PaneStyle().fillColor2 == RGB(92, 116, 212));
            CHECK_FALSE(theme.PaneStyle().IsGradientHorizontal());
            // The whole record is compared: a member not named here must have its default value.
            CHECK(theme.GroupStyle(true) == StyleRecord{.fillColor1 = RGB(240, 244, 255),
                                                        .fillColor2 = RGB(240, 244, 255),
                                                        .fillAlpha1 = 255,
                                                        .fillAlpha2 = 255,
                                                        .borderColor = RGB(250, 252, 255),
                                                        .borderAlpha = 255,
                                                        .borderThickness = 3,
                                                        .linkColor = RGB(20, 72, 176),
                                                        .hotLinkColor = RGB(52, 124, 240),
                                                        .titleColor = RGB(255, 255, 255),
                                                        .hotTitleColor = RGB(190, 216, 255)});
        }
    }

    TEST_CASE_FIXTURE(Themed, "the bitmaps keep their alpha, and go at shut-down") {
        Show();
        const ShellBitmaps& bitmaps = theme.Bitmaps();
        CHECK(bitmaps.PaneBackground() == nullptr);
        CHECK(DepthOf(bitmaps.Header(true)) == 32);
        CHECK(GetPixel(BitmapDC(bitmaps.Header(true)).get(), 10, 10) == RGB(8, 70, 184));
        CHECK(GetPixel(BitmapDC(bitmaps.Header(false)).get(), 10, 10) == RGB(255, 255, 255));
        for (int number = 0; number < ShellBitmaps::kGlyphCount; ++number) {
            REQUIRE(bitmaps.Glyph(number));
            // The corner is fully transparent and the inside fully opaque, which shows that the
            // alpha channel came through the loading.
            CHECK(bitmaps.Glyph(number)->Rows()[0][0].alpha == 0);
            CHECK(bitmaps.Glyph(number)->Rows()[10][10].alpha == 255);
        }

        // The handles are copied out first, because the theme's bitmaps can no longer be asked for
        // them after the shut-down. GetObjectType gives 0 for a handle that is no longer valid.
        const HGDIOBJ held[] = {bitmaps.Header(false), bitmaps.Glyph(7)->hDC()};
        theme.ShutDown();
        for (const HGDIOBJ object : held) CHECK(GetObjectType(object) == 0);
        CHECK_FALSE(theme.HasThemeHandle());
    }

    TEST_CASE_FIXTURE(Themed, "loading again and again leaves no GDI object behind") {
        // The system may make objects of its own on the first change; a leak grows with each.
        const auto cycle = [&] {
            Show();
            theme.FollowSystemChange();
        };
        cycle();
        const int before = test::LiveGdiObjects();
        // Three rounds, so that even one object left behind per load would raise the count by
        // three.
        for (int round = 0; round < 3; ++round) cycle();
        CHECK(test::LiveGdiObjects() == before);
    }

    TEST_CASE("the library is not loaded as code, and a wild bitmap number is none") {
        const UniqueModule library = modVisualStyles::LoadShellStyleModule();
        REQUIRE(library);
        // GetModuleHandleA finds only modules loaded as code, so null here, while the library is
        // held, means that it was mapped as plain data.
        CHECK(GetModuleHandleA("shellstyle.dll") == nullptr);
        // The last number becomes 110 when cut to 16 bits, the width of a resource number, so it
        // has to be turned down before any such cut.
        for (const int number : {-1, 999, 0x10000 + 110}) {
            CHECK(ShellBitmaps(library.get(), number).PaneBackground() == nullptr);
        }
    }

    TEST_CASE_FIXTURE(Themed, "a system change finds a style that was not to be had before") {
        // Without a window the theme cannot be found, which stands in for a style that is not
        // there yet.
        theme.SetWindow(nullptr);
        Show();
        REQUIRE(theme.ShellStyleMissing());
        theme.SetWindow(window.get());
        // False does not mean that nothing happened: the checks after it find the style loaded.
        CHECK_FALSE(theme.FollowSystemChange());
        CHECK_FALSE(theme.ShellStyleMissing());
        CHECK(theme.Bitmaps().Header(false) != nullptr);
    }

    TEST_CASE_FIXTURE(Themed, "a display of 256 colours does without the shell style") {
        Show();
        const int depth = theme.ColorDepth();
        // Show left the asking switched off. Dropping to 8 bits per pixel gives up the shell style
        // and switches the asking on.
        theme.FollowColorDepth(8);
        CHECK_FALSE(theme.ShellStyleMode());
        CHECK(theme.AskWindowsForTheme());

        // Neither refreshing the flags nor hearing of the same depth again may bring the style
        // back.
        theme.UpdateThemeFlags();
        theme.FollowColorDepth(8);
        CHECK_FALSE(theme.ShellStyleMode());

        // The return to the old depth is enough; no new Show is needed.
        theme.FollowColorDepth(depth);
        CHECK(theme.ShellStyleMode());
    }
}

TEST_CASE_FIXTURE(Themed, "a style outside the stock folder brings its own pictures" *
                              doctest::test_suite("[winxp+linen]")) {
    CHECK(LookOf(eSDLuna) == Look::Imitation);
    CHECK(LookOf(eSDSystem) == Look::ShellStyle);
    CHECK(theme.PaneStyle().IsBitmapTiled());
    REQUIRE(theme.Bitmaps().PaneBackground());
    // The header bitmap below has 24 bits, so a bitmap without alpha keeps its own depth and is
    // not widened to 32.
    CHECK(GetPixel(theme.Bitmaps().PaneBackground()->hDC(), 1, 0) == RGB(214, 198, 168));
    CHECK(DepthOf(theme.Bitmaps().Header(false)) == 24);
}

TEST_CASE_FIXTURE(Themed, "the system directory's library gives colours, but not the look" *
                              doctest::test_suite("[winxp+bare]")) {
    constexpr char kFallback[] = R"(C:\windows\system32\shellstyle.dll)";
    constexpr char kSilver[] = R"(C:\windows\Resources\Themes\Luna\Shell\Metallic\shellstyle.dll)";
    // Set up before the copy, so the file is removed however the test ends, also when a REQUIRE
    // throws. If the file is already gone, the deletion merely fails.
    const ScopeExit cleanUp([&] { DeleteFileA(kFallback); });
    REQUIRE(CopyFileA(kSilver, kFallback, FALSE));
    // The file must be in place before this call, because showing the pane is what loads the
    // library.
    CHECK(LookOf(eSDSystem) == Look::Classic);
    CHECK(theme.ShellStyleMissing());
    // The colour is that of the silver library, although the look stays classic and the style
    // counts as missing.
    CHECK(theme.GroupStyle(false).linkColor == RGB(56, 56, 66));

    // Its colours follow a system change, both when it goes and when it comes.
    REQUIRE(DeleteFileA(kFallback));
    theme.FollowSystemChange();
    CHECK(theme.GroupStyle(false) == kDefaultStyleRecord);
    REQUIRE(CopyFileA(kSilver, kFallback, FALSE));
    theme.FollowSystemChange();
    CHECK(theme.GroupStyle(false).linkColor == RGB(56, 56, 66));
}

TEST_CASE("a glyph without alpha, which would be invisible, counts as missing") {
    // The bitmap comes from the test program's own resources, since a null name gives the module
    // of the running program.
    const ShellBitmaps bitmaps(GetModuleHandleA(nullptr), 100);
    REQUIRE(bitmaps.PaneBackground());  // The same bitmap, where alpha plays no part.
    CHECK(bitmaps.Glyph(0) == nullptr);
}

TEST_CASE_FIXTURE(Themed, "from Vista on the library is read, but is not the look" *
                              doctest::test_suite("[vista+luna][win81+luna]")) {
    CHECK(LookOf(eSDClassic) == Look::Classic);
    CHECK(LookOf(eSDLuna) == Look::Imitation);
    // The library was found, as the last check confirms, so it is the Windows version and not a
    // failed load that rules out the shell style's look.
    CHECK(LookOf(eSDSystem) == Look::Imitation);
    CHECK_FALSE(theme.ShellStyleMissing());
}

TEST_CASE_FIXTURE(Themed,
                  "the pane draws on glass only when asked" * doctest::test_suite("[win81]")) {
    Show();
    CHECK(theme.IsGlassAvailable());
    CHECK_FALSE(theme.DrawsOnGlass());
    // The setting is read at the time of asking, so it works without showing the pane again.
    settings.m_bUseAeroGlassEffects = true;
    CHECK(theme.DrawsOnGlass());
}

}  // namespace
}  // namespace sidedeck
