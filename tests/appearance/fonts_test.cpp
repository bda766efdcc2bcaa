/*
 * Checks how fonts are made, shared and given back. GetFont hands out one handle for equal
 * requests and counts its users, and each call needs its own ReleaseFont; CachedFont does that by
 * itself. Further cases cover the three fonts of a pane, copies of font objects and header fonts.
 * Results are read back from GDI with Describe, and Exists tells whether a handle is still alive.
 */
#include <doctest.h>

#include <string>

#include "appearance/non_client_metrics.h"
#include "appearance/pane_fonts.h"

namespace sidedeck {
namespace {

LOGFONTA Describe(HFONT font) {
    LOGFONTA description{};
    REQUIRE(GetObjectA(font, sizeof description, &description));
    return description;
}

bool Exists(HFONT font) {
    // GetObjectType returns 0 for a handle that has been deleted, so this may be asked after a
    // release.
    return GetObjectType(font) == OBJ_FONT;
}

TEST_CASE("a font is shared, and deleted by its last release") {
    // The second name has 40 characters. LOGFONTA has room for 32 with the final null, so 31 are
    // left.
    for (const std::wstring& face : {std::wstring(L"Arial"), std::wstring(40, L'x')}) {
        const HFONT font = GetFont(face, 8, 0, {});
        const CachedFont bold{GetFont(face, 8, 0, {.bold = true})};
        CHECK(bold.get() != font);
        // This call counts as a second user, which is why two releases follow and only the second
        // deletes the font.
        CHECK(GetFont(face, 8, 0, {}) == font);
        CHECK(std::string(Describe(font).lfFaceName).size() == std::min(face.size(), 31U));

        CHECK(ReleaseFont(font));
        CHECK(Exists(font));
        CHECK(ReleaseFont(font));
        CHECK_FALSE(Exists(font));
        // A release too many is refused and reported as false.
        CHECK_FALSE(ReleaseFont(font));
        CHECK(Exists(bold.get()));
    }
}

TEST_CASE("releasing a look-alike leaves the cached font alone") {
    const CachedFont cached{GetFont(L"Arial", 9, 3, {})};
    const LOGFONTA description = Describe(cached.get());
    // The third argument of GetFont, 3, arrives as 300 in lfEscapement.
    CHECK(description.lfEscapement == 300);
    // The twin has the same description but a handle of its own, and ReleaseFont goes by the
    // handle.
    const UniqueFont twin{CreateFontIndirectA(&description)};
    CHECK_FALSE(ReleaseFont(twin.get()));
    CHECK_FALSE(ReleaseFont(nullptr));
    CHECK(Exists(cached.get()));
}

TEST_CASE("a pane's fonts are the plain, the underlined and the bold form of one font") {
    PaneFonts fonts;
    CHECK(Describe(fonts.Normal()).lfHeight == -11);

    // Sizes are in ten-thousandths of a point, so 105000 means 10.5 points.
    fonts.CreateFonts(NewFont({.name = L"Courier", .size = 105000, .italic = true}).get());
    // Copied beforehand because the handles are tested once more after Release.
    const HFONT handles[] = {fonts.Normal(), fonts.Hover(), fonts.Header()};
    for (const HFONT handle : handles) {
        const LOGFONTA font = Describe(handle);
        CHECK(font.lfFaceName == std::string("Courier"));
        CHECK(font.lfHeight == -13);  // 10.5 points round to 10.
        CHECK(font.lfItalic);
        CHECK((font.lfUnderline != 0) == (handle == fonts.Hover()));
        // The header font is set to 800 whatever the base font's weight; the other two keep its
        // 400.
        CHECK(font.lfWeight == (handle == fonts.Header() ? 800 : 400));
    }
    fonts.Release();
    for (const HFONT handle : handles) CHECK_FALSE(Exists(handle));
}

TEST_CASE("a cloned font is equal and independent") {
    const FontDescription description{.size = 120000, .weight = FW_BOLD, .underline = true};
    const auto source = NewFont(description);
    const auto clone = modFontConversion::CloneFont(source.get());
    // Overwrites the source after cloning; a clone that shared its data would change too.
    WriteFont(source.get(), {});
    CHECK(ReadFont(clone.get()) == description);

    // A font object reports the size of the nearest whole pixel height.
    const auto standard = ReadFont(modFontConversion::CloneFont(nullptr).get());
    // 8.25 points are exactly 11 pixels at 96 dots per inch, since 8.25 * 96 / 72 is 11.
    CHECK(standard == FontDescription{.name = L"Tahoma", .size = 82500});
}

TEST_CASE("header fonts come from a font object or from the system's metrics") {
    CNonClientMetrics metrics;
    REQUIRE(metrics.Refresh());
    CHECK(metrics.ScrollWidth() == GetSystemMetrics(SM_CXVSCROLL));

    const LOGFONTA menu = Describe(metrics.CreateHeaderFont(SystemFont::Menu, nullptr).get());
    // A font taken from the metrics is made bold, while one from a font object keeps its own
    // weight, as the 400 below shows.
    CHECK(menu.lfWeight == 700);
    CHECK(menu.lfFaceName[0] != 0);

    const auto font = NewFont({.size = 120000, .charset = GREEK_CHARSET});
    const LOGFONTA own = Describe(metrics.CreateHeaderFont(SystemFont::Menu, font.get()).get());
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels; the minus sign makes it the
    // character height.
    CHECK(own.lfHeight == -16);
    CHECK(own.lfWeight == 400);
    CHECK(own.lfCharSet == GREEK_CHARSET);
}

}  // namespace
}  // namespace sidedeck
