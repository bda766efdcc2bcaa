/*
 * Checks that a property bag survives being written to a stream and read back, and that damaged
 * streams are refused. Saved fills a bag with one value of each kind and returns the stream as
 * bytes, which the tests then cut, change or extend before loading them again. Damage is tried
 * both with the old checksum, where loading must fail, and with a renewed one, where the reader
 * itself must cope with false contents.
 */
#include "ole/bag_stream.h"

#include <doctest.h>
#include <olectl.h>

#include <cstring>

#include "host/late_bound.h"
#include "imaging/dib24.h"
#include "ole/fonts.h"
#include "ole/pictures.h"
#include "ole/property_bag.h"
#include "ole/variants.h"
#include "support/streams.h"

namespace sidedeck::test {
namespace {

// The length is given because the text has a null in the middle, at which a plain pointer would
// end it.
const std::wstring kText(L"a\0\u0416", 3);
const FontDescription kFont{.name = L"Courier", .size = 97500, .weight = FW_BOLD, .italic = true};

Variant Grid() {
    // The first dimension has 2 elements counted from 1, the second has 3 counted from 0.
    // Different sizes and lower bounds show up any mix-up of the two.
    SAFEARRAYBOUND bounds[] = {{2, 1}, {3, 0}};
    Variant grid;
    grid.vt = VT_ARRAY | VT_UI1;
    grid.parray = SafeArrayCreate(VT_UI1, 2, bounds);
    std::memcpy(grid.parray->pvData, "abcdef", 6);
    return grid;
}

ComPtr<IPictureDisp> OrangePicture() {
    CDib24 surface;
    surface.Create(2, 1);
    surface.Fill(RGB(255, 128, 0));
    PICTDESC description{sizeof description, PICTYPE_BITMAP, {}};
    description.bmp.hbitmap = surface.ExtractHBitmap().release();
    ComPtr<IPictureDisp> picture;
    // TRUE hands the bitmap to the picture, which deletes it, and that is why it was released from
    // its owner above.
    host::Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

std::string Saved(bool withPicture) {
    const auto bag = MakeCom<MemoryBag>();
    PropertyBag typed(*bag);
    typed.WriteBool(L"Flag", true, false);
    typed.WriteShort(L"Short", -2, 0);
    // The value equals its default, so it is left out of the bag. Reading it later with the
    // default 9 therefore gives 9.
    typed.WriteLong(L"Default", 5, 5);
    typed.WriteCurrency(L"Money", CY{.int64 = 1LL << 40}, {});
    typed.WriteText(L"Text", kText);
    typed.WriteVariant(L"Grid", Grid());
    typed.WriteFont(L"Font", NewFont(kFont).get());
    if (withPicture) typed.WritePicture(L"Picture", OrangePicture().get());
    const auto stream = StreamOf();
    host::Check(SaveBag(*bag, *stream));
    return BytesOf(*stream);
}

HRESULT Load(const std::string& bytes) {
    return LoadBag(*StreamOf(bytes), *MakeCom<MemoryBag>());
}

// Makes the header fit the rest again, as someone with bad intentions would.
std::string Resealed(std::string bytes) {
    constexpr std::size_t kHeaderSize = 12;
    std::uint32_t sizeAndSum[] = {bytes.size() - kHeaderSize, 2166136261U};
    // BYTE keeps the value between 0 and 255. As a signed char, 0xFF would become -1 and flip all
    // 32 bits of the sum.
    for (const BYTE byte : bytes.substr(kHeaderSize)) {
        sizeAndSum[1] = (sizeAndSum[1] ^ byte) * 16777619U;
    }
    // The size goes to bytes 4 to 7 and the sum to bytes 8 to 11. The first four bytes stay as
    // they were.
    std::memcpy(&bytes[4], sizeAndSum, sizeof sizeAndSum);
    return bytes;
}

}  // namespace

TEST_CASE("every kind of value comes back from a stream, and what follows is left unread") {
    const auto stream = StreamOf(Saved(true) + "next");
    const auto bag = MakeCom<MemoryBag>();
    REQUIRE(LoadBag(*stream, *bag) == S_OK);
    // The fifth byte stays 0 and ends the string.
    char next[5] = {};
    stream->Read(next, 4, nullptr);
    CHECK(std::string(next) == "next");

    const PropertyBag typed(*bag);
    CHECK(typed.ReadBool(L"FLAG", false));
    CHECK(typed.ReadLong(L"Short", 0) == -2);
    CHECK(typed.ReadLong(L"Default", 9) == 9);
    // An array cannot be read as a number, so the caller's default comes back.
    CHECK(typed.ReadLong(L"Grid", 9) == 9);
    CHECK(typed.ReadCurrency(L"Money", {}).int64 == 1LL << 40);
    CHECK(typed.ReadText(L"Text") == kText);
    CHECK(ReadFont(typed.ReadFont(L"Font").get()) == kFont);
    CHECK_FALSE(typed.ReadPicture(L"Font"));

    const Variant grid = typed.ReadVariant(L"Grid");
    REQUIRE(grid.vt == (VT_ARRAY | VT_UI1));
    // The first index varies fastest in memory, so this is offset (2 - 1) + 1 * 2 = 3 in "abcdef",
    // which is 'd'.
    LONG place[] = {2, 1};
    char cell = 0;
    SafeArrayGetElement(grid.parray, place, &cell);
    CHECK(cell == 'd');

    const auto picture = typed.ReadPicture(L"Picture");
    const UniqueDC dc{CreateCompatibleDC(nullptr)};
    const Selection selected(dc.get(), BitmapOf(picture.get()));
    CHECK(GetPixel(dc.get(), 1, 0) == RGB(255, 128, 0));
}

TEST_CASE("a stream that is cut short or has any byte changed is refused") {
    const std::string whole = Saved(true);
    for (std::size_t i = 0; i < whole.size(); ++i) {
        CAPTURE(i);
        std::string changed = whole;
        // Flipping one bit always gives a different byte, whatever was there.
        changed[i] ^= 0x80;
        CHECK(FAILED(Load(changed)));
        CHECK(FAILED(Load(whole.substr(0, i))));
    }
}

TEST_CASE("false sizes and kinds under a good checksum are survived") {
    const std::string whole = Saved(false);
    // Proves that Resealed computes the header just as the writer does. Otherwise the loads below
    // would fail at the checksum and never reach the values.
    REQUIRE(Resealed(whole) == whole);
    CHECK(Load(Resealed(whole.substr(0, whole.size() - 1))) == STG_E_DOCFILECORRUPT);
    for (std::size_t i = 12; i < whole.size(); ++i) {
        for (const char byte : {'\0', '\x04', '\xFF'}) {
            std::string changed = whole;
            changed[i] = byte;
            const HRESULT result = Load(Resealed(changed));
            // S_OK is allowed, since the new byte may equal the old one or fall into plain data.
            // The inner brackets are needed because doctest cannot take an || apart.
            CHECK((result == S_OK || result == STG_E_DOCFILECORRUPT));
        }
    }
}

TEST_CASE("a value that cannot be saved is reported, and the others are kept") {
    const auto bag = MakeCom<MemoryBag>();
    bag->Set(L"Odd", Variant(host::MakeLateBound({}).get()));
    bag->Set(L"Margin", Variant(7));
    const auto stream = StreamOf();
    // The failure is reported only after the rest has been written, so the stream is still
    // complete and can be loaded below.
    CHECK(SaveBag(*bag, *stream) == STG_E_CANTSAVE);

    const auto loaded = MakeCom<MemoryBag>();
    Rewind(*stream);
    REQUIRE(LoadBag(*stream, *loaded) == S_OK);
    CHECK(loaded->Entries().size() == 1);
}

}  // namespace sidedeck::test
