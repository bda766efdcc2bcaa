/*
 * Checks which stored image an icon picks, how it is scaled and altered when drawn, and that a
 * cache in front of it changes nothing visible. Images are put straight into cells, each given by
 * a size and a row of colour depth. They are then drawn onto small black surfaces and read back.
 * The cache case also counts the GDI objects alive.
 */
#include <climits>

#include "imaging/icon_cache.h"
#include "imaging/surfaces.h"
#include "support/gdi_objects.h"

namespace sidedeck::test {
namespace {

// The colour of an icon of one colour, drawn over black.
unsigned Shown(const CIconBytes& icon, int column, const IconLook& look = {}) {
    // The target is a single pixel, so all but the icon's top left corner is clipped.
    CDib24 target(1, 1);
    icon.DrawIcon(target.hDC(), column, 0, 0, look);
    return PixelsOf(target)[0];
}

TEST_CASE("a picture goes to the nearest standard size") {
    // The smallest size that goes to each column. The borders are not midpoints: 64 still goes to
    // 48, though 72 is nearer.
    const int lowest[] = {1, 23, 28, 42, 68, 92, 127, 250};
    for (int column = 1; column < kSizeColumns; ++column) {
        CHECK(NearestStdSize(lowest[column] - 1) == SizeFromIndex(column - 1));
        CHECK(NearestStdSize(lowest[column]) == SizeFromIndex(column));
    }
}

TEST_CASE("the best image is the deepest of the preferred size") {
    const struct {
        int wanted, winner, loser;
    } cases[] = {{16, 24, 32},  {24, 48, 16},  {24, 16, 72},   {32, 72, 16},
                 {48, 256, 16}, {72, 256, 48}, {128, 256, 96}, {256, 48, 32}};
    for (const auto [wanted, winner, loser] : cases) {
        CIconBytes icon;
        FillCell(icon, winner, 1, 1);
        FillCell(icon, winner, 2, 2);
        // The loser has the deepest row, so size must be weighed before depth. Between the
        // winner's two rows the deeper one, drawn as 2, must win.
        FillCell(icon, loser, kAlphaRow, 0xFF000003);
        CHECK(Shown(icon, SizeIndex(wanted)) == 2);
    }
}

TEST_CASE("an icon covers exactly its size, whatever size is stored") {
    for (const int row : {kTrueColorRow, kAlphaRow}) {
        CIconBytes icon;
        FillCell(icon, 32, row, 0xFF0000FF);
        // The last four columns lie outside the table. SizeFromIndex must turn them into a size
        // that fits in the 49 pixels from the offset, or clipping would spoil the count.
        for (const int column : {0, 2, 3, -1, 8, INT_MAX, INT_MIN}) {
            CDib24 target(50, 50);
            icon.DrawIcon(target.hDC(), column, 1, 1);
            // An icon without images must draw nothing. A stray pixel at the corner would fail the
            // check below.
            CIconBytes().DrawIcon(target.hDC(), column, 0, 0);
            const int size = SizeFromIndex(column);
            CHECK(std::ranges::count(PixelsOf(target), 0xFFU) == size * size);
            CHECK(PixelsOf(target)[0] == 0);
        }
    }
}

TEST_CASE("looks") {
    const auto blend = UseSystemBlend(true);
    const IconLook tinted{.color = RGB(0, 0, 255)};
    const IconLook highlighted{.effect = IconEffect::Highlight};
    const IconLook disabled{.enabled = false};
    CIconBytes icon;
    SUBCASE("with alpha") {
        FillCell(icon, 16, kAlphaRow, 0xFFC80000);
        CHECK(Shown(icon, 0) == 0xC80000);
        CHECK(Shown(icon, 0, tinted) == 0x323296);
        CHECK(Shown(icon, 0, highlighted) == 0xFA0000);
        CHECK(Shown(icon, 0, disabled) == 0x181818);  // Grey 67 at 92 of 255.
        FillCell(icon, 16, kAlphaRow, 0x80C80000);
        // The system's blend wants premultiplied colours, so drawing must first turn 200 into 200
        // * 128 / 255 = 100, or 0x64.
        CHECK(Shown(icon, 0) == 0x640000);
    }
    SUBCASE("keyed") {
        FillCell(icon, 16, kTrueColorRow, 0xC80000);
        // A keyed image ignores tint and highlight. Disabled, it turns grey (200 / 3 is 67, or
        // 0x43) but not translucent.
        CHECK(Shown(icon, 0, tinted) == 0xC80000);
        CHECK(Shown(icon, 0, highlighted) == 0xC80000);
        CHECK(Shown(icon, 0, disabled) == 0x434343);
        FillCell(icon, 16, kTrueColorRow, kKey);
        CHECK(Shown(icon, 1, disabled) == 0);
    }
}

TEST_CASE("the cache draws the same pixels, stays bounded and leaves nothing behind") {
    const auto blend = UseSystemBlend(true);
    const auto drawAll = [](IconCache& cache, unsigned color) {
        const auto icon = std::make_shared<CIconBytes>();
        FillCell(*icon, 16, color % 2 ? kAlphaRow : kTrueColorRow, 0xC0804000 + color);
        // The plain look comes again at the end, to be drawn when the cache has already met it.
        const IconLook looks[] = {
            {}, {.enabled = false}, {.color = 255}, {.effect = IconEffect::Highlight}, {}};
        for (const int column : {0, 1, 9}) {
            for (const IconLook& look : looks) {
                CDib24 direct(24, 24);
                CDib24 cached(24, 24);
                icon->DrawIcon(direct.hDC(), column, 1, 2, look);
                cache.DrawIcon(icon, cached.hDC(), column, 1, 2, look);
                REQUIRE(PixelsOf(cached) == PixelsOf(direct));
            }
        }
    };
    IconCache cache;
    // A first round, then cleared, keeps objects that are made only once out of the count.
    drawAll(cache, 0);
    cache.Clear();
    const int before = LiveGdiObjects();
    drawAll(cache, 1);
    // Two objects for each of eight entries: two sizes by four looks. The repeated look and the
    // column out of range add none.
    CHECK(LiveGdiObjects() - before == 2 * 8);
    for (unsigned color = 2; color < 20; ++color) drawAll(cache, color);
    // By now far more has been drawn than fits, and the cache holds exactly its limit.
    CHECK(LiveGdiObjects() - before == 2 * IconCache::kCapacity);
    cache.Clear();
    CHECK(LiveGdiObjects() == before);
}

}  // namespace
}  // namespace sidedeck::test
