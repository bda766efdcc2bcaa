/*
 * Checks how icons are kept under keys, written to a property bag and read back, how an owner adds
 * and removes them, and what the built-in glyphs look like. Bags are held in memory, so a case can
 * inspect or damage single entries between writing and reading. An entry's name gives the column
 * after J, the row after K and then the icon's position in the store, counted from 1. The owner
 * cases use a small COM object that only counts how often it is marked as changed.
 */
#include <climits>
#include <numeric>
#include <set>

#include "imaging/glyphs.h"
#include "imaging/internal_alpha_image_list.h"
#include "imaging/surfaces.h"
#include "ole/memory_bag.h"
#include "ole/property_bag.h"
#include "support/dialog_answerer.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

using Names = std::vector<std::wstring>;

Names KeysOf(const IconStore& store) {
    Names keys;
    for (const SharedIcon& icon : store) keys.push_back(icon->Key());
    return keys;
}

Names NamesIn(const MemoryBag& bag) {
    Names names;
    for (const auto& entry : bag.Entries()) names.push_back(entry.key);
    return names;
}

// A bound is a count followed by the lowest index, so {4, -3} runs from -3 to 0.
Variant ArrayOf(std::vector<SAFEARRAYBOUND> bounds, VARTYPE type = VT_UI1) {
    Variant array;
    array.parray = SafeArrayCreate(type, bounds.size(), bounds.data());
    array.vt = VT_ARRAY | type;
    return array;
}

// Counts the notices of change and offers no window as parent for message boxes.
class Owner final : public ComObject<IconStoreOwner> {
public:
    void MarkPropertiesChanged() override { ++changes; }
    HWND OwnerWindow() const override { return nullptr; }
    int changes = 0;
};

TEST_CASE("a numeric name is a position") {
    IconStore store;
    for (const wchar_t* key : {L"2", L"Open", L""}) store.Add(std::make_shared<CIconBytes>(key));
    CHECK(store.Resolve(L"OPEN") == store.At(2));
    // The first icon has the key "2", yet the name means the second position. Only Find goes by
    // the key alone.
    CHECK(store.Resolve(L"2") == store.At(2));
    CHECK(store.Find(L"2") == store.At(1));
    // The empty name finds nothing although an icon has an empty key. 4 is one past the end, and
    // 1E30 reads as a number too large for a position.
    for (const wchar_t* name : {L"", L"0", L"4", L"-1", L"1E30", L"Shut"}) {
        CHECK_FALSE(store.Resolve(name));
    }
}

TEST_CASE("a store is saved under fixed names and comes back the same") {
    const auto icon = std::make_shared<CIconBytes>(L"Zebra");
    CellArray counting = CellArray::OfCell(0, kAlphaRow);
    // Each byte holds its own offset modulo 256, so a swapped dimension or a shifted row would
    // show.
    std::iota(counting.Bytes().begin(), counting.Bytes().end(), 0);
    icon->IconBytes(0, kAlphaRow, counting);
    FillCell(*icon, 24, 2, 0x123456);
    IconStore saved;
    saved.Add(std::make_shared<CIconBytes>(L"no image"));
    saved.Add(icon);

    const auto memory = MakeCom<MemoryBag>();
    PropertyBag bag(*memory);
    saved.Write(bag);
    // The icon without an image saves its key alone. The other adds one entry for each filled
    // cell.
    REQUIRE(NamesIn(*memory) == Names{L"NumOfIconBytes", L"IcoBytesKey_1", L"IcoBytesKey_2",
                                      L"IconBytesJ0K4_2", L"IconBytesJ1K2_2"});
    CHECK(memory->Find(L"NumOfIconBytes")->vt == VT_I4);
    LONG channelColumnRow[] = {3, 2, 1};
    BYTE element = 0;
    SafeArrayGetElement(memory->Find(L"IconBytesJ0K4_2")->parray, channelColumnRow, &element);
    // The channel varies fastest, then the column, then the row: 3 + 8 + 64 = 75.
    CHECK(element == 3 + 2 * 4 + 1 * 64);

    IconStore loaded;
    // Reading must replace what the store held, so this key may not turn up below.
    loaded.Add(std::make_shared<CIconBytes>(L"earlier"));
    loaded.Read(bag);
    REQUIRE(KeysOf(loaded) == Names{L"no image", L"Zebra"});
    CHECK_FALSE(loaded.At(1)->HasImage());
    CHECK(loaded.At(2)->IconBytes(0, kAlphaRow) == counting);
    CHECK(loaded.At(2)->IconBytes(1, 2) == icon->IconBytes(1, 2));
}

TEST_CASE("what is damaged in a bag is skipped and the rest kept") {
    const auto memory = MakeCom<MemoryBag>();
    // The count claims far more icons than there are. Reading must still come to an end, and must
    // go past the missing keys 3 to 8 to reach the ninth.
    memory->Set(L"NumOfIconBytes", Variant(LONG_MAX));
    memory->Set(L"IcoBytesKey_1", Variant(L"first"));
    // A key that repeats an earlier one, whatever its case, is blanked. The icon keeps its place
    // in the order.
    memory->Set(L"IcoBytesKey_2", Variant(L"FIRST"));
    memory->Set(L"IcoBytesKey_9", Variant(L"after a gap"));
    // A sound image of the first icon, which must survive its damaged neighbour in each round.
    memory->Set(L"IconBytesJ1K3_1", ArrayOf({{3, 0}, {24, 0}, {24, 0}}));

    // The last two have their first dimension end at 0, so they count as no array.
    const Variant misfits[] = {
        ArrayOf({{4, 0}, {16, 0}, {16, 0}}, VT_I4),
        Variant(L"text"),
        ArrayOf({{1, 0}, {16, 0}, {16, 0}}),
        ArrayOf({{4, -3}, {16, 0}, {16, 0}}),
    };
    for (const Variant& misfit : misfits) {
        memory->Set(L"IconBytesJ0K4_1", misfit);
        IconStore store;
        store.Read(PropertyBag(*memory));
        REQUIRE(KeysOf(store) == Names{L"first", L"", L"after a gap"});
        CHECK(store.At(1)->IconBytes(0, kAlphaRow).IsNone());
        CHECK(store.At(1)->HasSize(24));
    }
}

// An array in a bag: each dimension's lowest and highest index, and the bytes.
struct SavedArray {
    std::vector<std::pair<LONG, LONG>> bounds;
    ByteVector bytes;
    bool operator==(const SavedArray&) const = default;
};

SavedArray SavedArrayOf(const Variant* value) {
    SavedArray saved;
    // A missing entry or another type gives an empty result, which cannot equal that of a real
    // array, since a real one has bounds.
    if (!value || value->vt != (VT_ARRAY | VT_UI1)) return saved;
    std::size_t count = 1;
    for (UINT dimension = 1; dimension <= SafeArrayGetDim(value->parray); ++dimension) {
        auto& [lowest, highest] = saved.bounds.emplace_back();
        SafeArrayGetLBound(value->parray, dimension, &lowest);
        SafeArrayGetUBound(value->parray, dimension, &highest);
        // A dimension without elements has its highest index one below its lowest, which makes the
        // whole count 0.
        count *= highest - lowest + 1;
    }
    const auto* bytes = static_cast<const BYTE*>(value->parray->pvData);
    saved.bytes.assign(bytes, bytes + count);
    return saved;
}

// Its alpha is full, so drawn over black it gives back exactly its lower three bytes.
constexpr unsigned kPattern = 0xFFC08040;
constexpr unsigned kFallback = 0x204060;

// Its first bytes, as many as an image of that size and depth has, repeat one pixel; the rest
// differ.
Variant PatternedArray(std::vector<SAFEARRAYBOUND> bounds, int size, int channels) {
    Variant array = ArrayOf(std::move(bounds));
    const std::size_t image = size * size * channels;
    const std::size_t count = SavedArrayOf(&array).bytes.size();
    auto* const bytes = static_cast<BYTE*>(array.parray->pvData);
    for (std::size_t i = 0; i < count; ++i) {
        // Takes the pattern's bytes from the lowest up: 0x40, 0x80, 0xC0 and, with four channels,
        // 0xFF. In an array of 4 by 20 by 20 the image of 16 by 16 takes the first 1024 of 1600
        // bytes. The other 576 are 0x11 and would show if they were drawn.
        bytes[i] = i < image ? static_cast<BYTE>(kPattern >> (8 * (i % channels))) : 0x11;
    }
    return array;
}

// Two icons that hold the array in the same cell; the second has another image to fall back on.
void WriteTwoIcons(const std::wstring& cell, const Variant& array, MemoryBag& memory) {
    IconStore made;
    made.Add(std::make_shared<CIconBytes>(L"alone"));
    const auto beside = std::make_shared<CIconBytes>(L"beside another");
    FillCell(*beside, 256, kTrueColorRow, kFallback);
    made.Add(beside);
    PropertyBag bag(memory);
    made.Write(bag);
    // The array goes in after the store is written, so the bag holds a shape that the store did
    // not produce itself.
    for (const wchar_t* number : {L"1", L"2"}) memory.Set(cell + number, array);
}

TEST_CASE("an array of another shape is saved back as it came, and drawn from its first bytes") {
    // Drawing depends on the number of bytes, not on the shape. A 16 by 16 alpha image needs 1024,
    // so 2048 in four dimensions will do but 960 will not. A keyed 24 by 24 image needs 1728, and
    // 1727 is one too few. The last case has bytes enough, but lies in a row that is not drawn.
    const struct {
        std::string name;
        int column, row;
        std::vector<SAFEARRAYBOUND> bounds;
        bool drawn;
    } cases[] = {
        {"other lower bounds", 0, kAlphaRow, {{4, 1}, {16, -8}, {16, 100}}, true},
        {"one dimension", 0, kAlphaRow, {{1024, 0}}, true},
        {"the channel last", 0, kAlphaRow, {{16, 0}, {16, 0}, {4, 0}}, true},
        {"a fourth dimension", 0, kAlphaRow, {{4, 0}, {16, 0}, {16, 0}, {2, 0}}, true},
        {"wider and higher", 0, kAlphaRow, {{4, 0}, {20, 0}, {20, 0}}, true},
        {"four channels in a keyed row", 1, kTrueColorRow, {{4, 0}, {24, 0}, {24, 0}}, true},
        {"three channels in the alpha row", 0, kAlphaRow, {{3, 0}, {16, 0}, {16, 0}}, false},
        {"a row short", 0, kAlphaRow, {{4, 0}, {16, 0}, {15, 0}}, false},
        {"a byte short", 1, kTrueColorRow, {{24 * 24 * 3 - 1, 0}}, false},
        {"no bytes at all", 0, kAlphaRow, {{4, 0}, {16, 0}, {0, 0}}, false},
        {"the row that is never drawn", 0, kMonochromeRow, {{4, 0}, {16, 0}, {16, 0}}, false},
    };
    for (const auto& [name, column, row, bounds, drawn] : cases) {
        CAPTURE(name);
        const int size = SizeFromIndex(column);
        // The channels that the row calls for, whatever the array's own bounds say.
        const Variant array = PatternedArray(bounds, size, row == kAlphaRow ? 4 : 3);
        const std::wstring cell =
            L"IconBytesJ" + std::to_wstring(column) + L"K" + std::to_wstring(row) + L"_";
        const auto memory = MakeCom<MemoryBag>();
        WriteTwoIcons(cell, array, *memory);

        IconStore loaded;
        loaded.Read(PropertyBag(*memory));
        REQUIRE(loaded.Count() == 2);
        const auto resaved = MakeCom<MemoryBag>();
        PropertyBag bag(*resaved);
        // Saved straight after loading, so an array that cannot be drawn must still have been
        // kept.
        loaded.Write(bag);
        CHECK(NamesIn(*resaved).size() == NamesIn(*memory).size());
        for (const wchar_t* number : {L"1", L"2"}) {
            // Equal in bounds as well as bytes: the array may not be put into the usual shape on
            // the way.
            CHECK(SavedArrayOf(resaved->Find(cell + number)) == SavedArrayOf(&array));
        }

        // An array that cannot be drawn does not count as an image.
        CHECK(loaded.At(1)->HasImage() == drawn);
        // When the array cannot be drawn, the lone icon leaves the target black and the other
        // draws its 256 pixel image scaled down.
        for (const auto& [icon, otherwise] :
             {std::pair{loaded.At(1), 0U}, {loaded.At(2), kFallback}}) {
            CDib24 target(size, size);
            icon->DrawIcon(target.hDC(), column, 0, 0);
            CHECK(PixelsOf(target) == Pixels(size * size, drawn ? kPattern & 0xFFFFFF : otherwise));
        }
    }
}

TEST_CASE("a host's icon needs a sound, free key and a file with an image") {
    const TempFile good(L"good.png", SolidPng(16, 16, ~0U));
    const TempFile bad(L"bad.png", {});
    // Its first image is whole, but the file ends one byte short of its second.
    ByteVector cutIco = WriteIco(
        {BitmapEntry(16, 16, 24, Pixels(16 * 16)), BitmapEntry(32, 32, 24, Pixels(32 * 32))});
    cutIco.pop_back();
    const TempFile cut(L"cut.ico", cutIco);
    const auto owner = MakeCom<Owner>();
    CHECK_FALSE(owner->LoadIconImageFromFile(good.Path(), L""));
    // A key that starts with a digit could be mistaken for a position.
    CHECK_FALSE(owner->LoadIconImageFromFile(good.Path(), L"1a"));
    CHECK_FALSE(owner->LoadIconImageFromFile(bad.Path(), L"a1"));
    // One sound image is not enough: a file cut short is refused as a whole.
    CHECK_FALSE(owner->LoadIconImageFromFile(cut.Path(), L"a1"));
    CHECK_FALSE(owner->TestIconKeyExists(L"a1"));
    CHECK(owner->changes == 0);

    // The same key as in the failed attempts, which must not have reserved it.
    CHECK(owner->LoadIconImageFromFile(good.Path(), L"a1"));
    // Taken already, since keys differ by more than case.
    CHECK_FALSE(owner->LoadIconImageFromFile(good.Path(), L"A1"));
    CHECK(owner->TestIconKeyExists(L"A1"));
    CHECK(owner->changes == 1);
}

TEST_CASE("the page's operations check nothing, and all but clearing mark the owner changed") {
    const auto object = MakeCom<Owner>();
    const auto owner = Query<IconStoreOwner>(object.get());
    REQUIRE(owner);
    // Without a store there is nothing to remove, and asking neither creates one nor counts as a
    // change.
    owner->RemoveIcon(L"a");
    CHECK(owner->IconStore() == nullptr);
    CHECK(object->changes == 0);

    const SharedIcon first = owner->AddIconFromFile(L"missing.ico", L"1");
    // A missing file still yields an icon, and a key that starts with a digit is accepted. The
    // second icon under the key "1" is returned but not stored, as the count and the first
    // position show below.
    CHECK(owner->AddIconFromFile(L"missing.ico", L"1") != first);
    owner->AddIconFromFile(L"missing.ico", L"b");
    owner->RemoveIcon(L"B");
    owner->RemoveIcon(L"absent");
    REQUIRE(owner->IconStore());
    CHECK(owner->IconStore()->Count() == 1);
    CHECK(owner->IconStore()->At(1) == first);
    owner->ClearIconStore();
    CHECK(owner->IconStore()->Count() == 0);
    // Three additions and two removals, counting the repeated key and the absent one. Clearing
    // adds nothing.
    CHECK(object->changes == 5);
}

TEST_CASE("an owner that is released during a message box outlives the call") {
    const TempFile oblong(L"oblong.png", SolidPng(2, 1, ~0U));
    // Live objects lock the module, so the count tells whether the owner still exists.
    const long locks = ModuleLock::Count();
    auto owner = MakeCom<Owner>();
    const DialogAnswerer dialogs(IDOK, [&](HWND) {
        // Drops the test's only reference while the call is still waiting for the box. The count
        // must stay one higher, because the call holds a reference of its own until it returns.
        owner.Reset();
        CHECK(ModuleLock::Count() == locks + 1);
    });
    owner->AddIconFromFile(oblong.Path(), L"a");
    CHECK(ModuleLock::Count() == locks);
}

// From the top left.
Bgra GlyphPixel(const CIconBytes& glyph, int x, int y) {
    // Rows are stored from the bottom up, 24 pixels of 4 bytes each. The pixel at 10, 7 starts at
    // 4 * (24 * 16 + 10) = 1576.
    const auto bytes =
        glyph.IconBytes(kGlyphColumn, kAlphaRow).Bytes().subspan(4 * (24 * (23 - y) + x));
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST_CASE("the glyphs are shared, distinct, and fit a header side by side") {
    const auto list = MakeCom<InternalAlphaImageList>();
    REQUIRE(list->Icons().Count() == 24);
    std::set<ByteVector> images;
    for (const SharedIcon& glyph : BuiltInGlyphs()) {
        // Compares pointers: the list must hand out the shared glyph itself, under a key in
        // another case, and not a copy.
        CHECK(list->GetIcoBytes(LowerCase(glyph->Key())) == glyph);
        const auto bytes = glyph->IconBytes(kGlyphColumn, kAlphaRow).Bytes();
        images.emplace(bytes.begin(), bytes.end());
        int outside = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Adds up the alpha outside columns 1 to 19 and rows 1 to 21. Any trace of ink
                // there makes the sum positive.
                if (x < 1 || x > 19 || y < 1 || y > 21) outside += GlyphPixel(*glyph, x, y).alpha;
            }
        }
        CHECK(outside == 0);
    }
    CHECK(images.size() == 24);

    // The outer chevron's tip.
    CHECK(GlyphPixel(*list->GetIcoBytes(L"NORMAL_COLLAPSE"), 10, 7) == Bgra{52, 52, 52, 203});
    CHECK(GlyphPixel(*list->GetIcoBytes(L"SPECIAL_EXPAND_HOT"), 10, 15) == Bgra{0, 0, 0, 55});
}

TEST_CASE("a hot special glyph is its plain one with the mark almost clear, and nothing more") {
    constexpr Bgra kWhite{255, 255, 255, 255};
    // The highest red value found in the disc. In the plain glyph anything between this and white
    // is the soft edge of the mark.
    constexpr BYTE kDiscLevel = 92;
    const auto list = MakeCom<InternalAlphaImageList>();
    for (const std::string name : {"SPECIAL_COLLAPSE", "SPECIAL_EXPAND", "SPECIAL_CLOSE"}) {
        CAPTURE(name);
        const std::wstring key(name.begin(), name.end());
        const SharedIcon plain = list->GetIcoBytes(key);
        const SharedIcon hot = list->GetIcoBytes(key + L"_HOT");
        int marked = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                CAPTURE(x);
                CAPTURE(y);
                const Bgra before = GlyphPixel(*plain, x, y);
                const Bgra after = GlyphPixel(*hot, x, y);
                // Holds for the soft edge too: no light rim may remain where the mark was. Exact
                // values are checked only for the pure mark and the pure disc.
                CHECK(after.red <= kDiscLevel);
                if (before == kWhite) {
                    ++marked;
                    CHECK(after == Bgra{0, 0, 0, 55});
                } else if (before.red <= kDiscLevel) {
                    CHECK(after == before);
                }
            }
        }
        // Without some white pixels in the plain glyph, the checks on the mark would pass without
        // testing anything.
        CHECK(marked >= 10);
    }
}

}  // namespace
}  // namespace sidedeck::test
