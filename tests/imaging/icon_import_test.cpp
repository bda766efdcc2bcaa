/*
 * Writes image files byte by byte, loads them through CIconBytes::LoadFromFile, and checks which
 * cell they land in and what is drawn from it. The builders at the top make the smallest files
 * that the decoders accept, mostly with one flat colour above another, so that a picture loaded
 * upside down is noticed. ShownAt then probes single pixels over a backdrop, which shows through
 * wherever the icon is transparent. Later cases cover odd sizes, missing alpha or masks, and files
 * that must be refused, with or without a message.
 */
#include "imaging/surfaces.h"
#include "support/dialog_answerer.h"
#include "support/gdi_objects.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

using Cell = CIconBytes::Cell;
// None of the test pictures contains this colour, so seeing it means that the icon is transparent
// there.
constexpr unsigned kBackdrop = 0x010203;

CIconBytes Load(const std::wstring& name, const ByteVector& bytes) {
    CIconBytes icon;
    // The temporary file lives until the end of this statement, which is just long enough for the
    // load.
    icon.LoadFromFile(TempFile(name, bytes).Path());
    return icon;
}

unsigned ShownAt(const CIconBytes& icon, int size, int x, int y) {
    // The icon is shifted left and up, so that its pixel at x, y falls on the only pixel of the
    // target.
    auto target = SurfaceWith<CDib24>(1, {kBackdrop});
    icon.DrawIcon(target.hDC(), SizeIndex(size), -x, -y);
    return PixelsOf(target)[0];
}

// One value in the top half of the image, another below.
Pixels Halves(int width, int height, unsigned top, unsigned bottom) {
    Pixels pixels(width * height, bottom);
    // With an odd height the top part is the smaller: 7 of 15 rows.
    std::fill_n(pixels.begin(), width * (height / 2), top);
    return pixels;
}

// White above red.
ByteVector Bmp(int width, int height) {
    const auto image = SurfaceWith<CDib24>(width, Halves(width, height, 0xFFFFFF, 0xFF0000));
    const DWORD size = image.BytesPerScanLine() * height;
    // A positive height means that rows are stored from the bottom up. The surface's bits are
    // copied as they lie, padding included, so 13 pixels take 40 bytes a row and not 39.
    BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, size, 0, 0, 0, 0};
    constexpr DWORD kOffset = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER header{0x4D42, kOffset + size, 0, 0, kOffset};
    ByteVector file(kOffset + size);
    std::memcpy(file.data(), &header, sizeof header);
    std::memcpy(file.data() + sizeof header, &info, sizeof info);
    std::memcpy(file.data() + kOffset, image.DIBSectionBitsPtr(), size);
    return file;
}

// 16 by 16, white above red. With 128 colours and a clear code on each row, a code is a byte.
ByteVector Gif() {
    ByteVector file = {'G', 'I', 'F', '8', '7', 'a', 16, 0, 16, 0, 0xF6, 0, 0, 255, 255, 255, 255};
    // The palette starts at byte 13. Entry 0 is white. Entry 1 has only its red byte written
    // above, and the zeros added here complete it and the other 126.
    file.resize(13 + 3 * 128);
    const auto append = [&](const ByteVector& bytes) {
        for (const BYTE byte : bytes) file.push_back(byte);
    };
    append({',', 0, 0, 0, 0, 16, 0, 16, 0, 0, 7});
    // Codes start at 8 bits and grow to 9 once the decoder's table reaches 256 entries. The clear
    // code, 0x80, empties the table on each row, long before that. 17 is the length of the block:
    // the clear code and 16 pixels.
    for (int row = 0; row < 16; ++row) {
        append({17, 0x80});
        append(ByteVector(16, row / 8));
    }
    // A block of one byte with the end code 0x81, the empty block that closes the data, and the
    // file's trailer.
    append({1, 0x81, 0, ';'});
    return file;
}

// 16 by 16 in four flat blocks of grey: 200 and 208 above 100 and 100.
ByteVector Jpeg() {
    ByteVector file = {0xFF, 0xD8};
    const auto segment = [&](BYTE marker, const ByteVector& data) {
        // A segment's length counts its own two bytes. The high byte is fixed at 0, so the data
        // may not exceed 253 bytes.
        for (const int byte : {0xFF, int{marker}, 0, std::ssize(data) + 2}) file.push_back(byte);
        for (const BYTE byte : data) file.push_back(byte);
    };
    // One byte for the table's number and 64 steps of 8. The transform divides a block's DC value
    // by 8, so with this step a difference of 1 in the file is one level of grey.
    ByteVector quantization(65, 8);
    quantization[0] = 0;
    segment(0xE0, {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    segment(0xDB, quantization);
    segment(0xC0, {8, 0, 16, 0, 16, 1, 1, 0x11, 0});
    // A DC category is its own four-bit code; the one AC code ends the block.
    segment(0xC4, {0x00, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7});
    segment(0xC4, {0x10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // The levels start from 128: +72 gives 200, +8 gives 208, -108 gives 100 and 0 leaves it
    // there. The first block is 0111 for category 7, 1001000 for 72 and 0 to end the block. That
    // makes 0x79 and the upper half of 0x04.
    segment(0xDA, {1, 1, 0, 0, 63, 0});
    // The differences +72, +8, -108 and 0.
    for (const BYTE byte : {0x79, 0x04, 0x83, 0x93, 0x03, 0xFF, 0xD9}) file.push_back(byte);
    return file;
}

// A placeable metafile that is 400 inches square, and white in its lower half.
ByteVector HugeMetafile() {
    ByteVector file;
    const auto append = [&](std::initializer_list<WORD> words) {
        for (const WORD word : words) {
            file.push_back(LOBYTE(word));
            file.push_back(HIBYTE(word));
        }
    };
    // The bounds and the units to the inch, the metafile's own header, and three records.
    append({0xCDD7, 0x9AC6, 0, 0, 0, 4000, 4000, 10, 0, 0, 0x571B});
    // 26 is the length in words of this header and the records after it: 9 + 5 + 9 + 3. The last
    // word above, 0x571B, is the exclusive or of the ten before it. Both must be kept in step with
    // changes to the words they cover.
    append({1, 9, 0x300, 26, 0, 0, 9, 0, 0});
    append({5, 0, META_SETWINDOWEXT, 2, 2});
    // Parameters run backwards: height 1, width 2, top 1, left 0. In a window of 2 by 2 that is
    // the lower half.
    append({9, 0, META_PATBLT, LOWORD(WHITENESS), HIWORD(WHITENESS), 1, 2, 1, 0});
    append({3, 0, 0});
    return file;
}

// Transparent above red.
IcoEntry MaskedEntry(int size, int bitCount) {
    // Up to 8 bits the pixels are indexes into the palette, above that they are colours. The mask
    // is given for the top half only.
    const bool indexed = bitCount <= 8;
    return BitmapEntry(size, size, bitCount, Halves(size, size, 0, indexed ? 1 : 0xFF0000),
                       indexed ? Pixels{0, 0xFF0000} : Pixels{},
                       std::vector<bool>(size * size / 2, true));
}

ByteVector Cursor() {
    ByteVector file = WriteIco({MaskedEntry(32, 24)});
    // The type field in the file's header: 1 is an icon, 2 a cursor.
    file[2] = 2;
    return file;
}

TEST_CASE("images without alpha come upright, with their background transparent") {
    const struct {
        const wchar_t* name;
        ByteVector bytes;
        int size, row;
    } cases[] = {
        {L"\u03A9\u4E2D.bmp", Bmp(16, 16), 16, 3},
        {L"scaled.bmp", Bmp(40, 40), 32, 3},
        {L"toolbar.bmp", Bmp(16, 15), 16, 3},
        {L"menu.bmp", Bmp(13, 13), 16, 3},
        {L"a.gif", Gif(), 16, 3},
        {L"a.cur", Cursor(), 32, 3},
        {L"4.ico", WriteIco({MaskedEntry(16, 4)}), 16, 1},
        {L"8.Ico", WriteIco({MaskedEntry(48, 8)}), 48, 2},
        {L"24.ico", WriteIco({MaskedEntry(256, 24)}), 256, 3},
        {L"unused alpha.ico", WriteIco({MaskedEntry(24, 32)}), 24, 3},
    };
    for (const auto& [name, bytes, size, row] : cases) {
        CAPTURE(bytes.size());
        const CIconBytes icon = Load(name, bytes);
        // Column 0 is asked for, but each icon holds a single image, so the cell that comes back
        // shows where the loader put it.
        CHECK(icon.GetBestBytes(0) == Cell{SizeIndex(size), row});
        CHECK(ShownAt(icon, size, 5, 2) == kBackdrop);
        CHECK(ShownAt(icon, size, 5, size - 4) == 0xFF0000);

        // Counted after a first load, so that what the libraries create once and keep does not
        // look like a leak.
        const int before = LiveGdiObjects();
        Load(name, bytes);
        CHECK(LiveGdiObjects() == before);
    }
    // 13 by 13 is placed unscaled at the top left of a 16 by 16 cell. Column 13 and row 13 are the
    // first beyond the picture, and must be transparent and not black.
    const CIconBytes padded = Load(L"menu.bmp", Bmp(13, 13));
    CHECK(ShownAt(padded, 16, 13, 12) == kBackdrop);
    CHECK(ShownAt(padded, 16, 12, 13) == kBackdrop);
}

TEST_CASE("only a name that ends in JPG masks colours near the corner's") {
    const CIconBytes fuzzy = Load(L"a.JpG", Jpeg());
    // The corner is grey 200 and this block is 208, near enough to be masked with it. Grey 100 is
    // not. Under the other name only an exact 200 goes.
    CHECK(ShownAt(fuzzy, 16, 12, 2) == kBackdrop);
    CHECK(ShownAt(fuzzy, 16, 12, 12) == 0x646464);
    const CIconBytes exact = Load(L"a.jpeg", Jpeg());
    CHECK(ShownAt(exact, 16, 2, 2) == kBackdrop);
    CHECK(ShownAt(exact, 16, 12, 2) == 0xD0D0D0);
}

TEST_CASE("a picture that claims a huge size needs no surface of that size") {
    // At 96 dots to the inch, 400 inches are 38400 pixels each way, more than 5 GB at 4 bytes a
    // pixel.
    const CIconBytes icon = Load(L"a.wmf", HugeMetafile());
    CHECK(ShownAt(icon, 256, 128, 64) == kBackdrop);
    CHECK(ShownAt(icon, 256, 128, 192) == 0xFFFFFF);
}

TEST_CASE("a PNG goes to the nearest size, opaque when it has no alpha") {
    const int sizes[][2] = {{1, 16}, {16, 16}, {64, 48}, {100, 96}, {512, 256}};
    for (const auto [size, stored] : sizes) {
        const CIconBytes icon = Load(L"a.png", SolidPng(size, size, 0xFF00FF00));
        REQUIRE(icon.GetBestBytes(0) == Cell{SizeIndex(stored), kAlphaRow});
        const auto bytes = icon.IconBytes(SizeIndex(stored), kAlphaRow).Bytes();
        // Green and alpha of the first stored pixel. Scaling may lose a level or two to rounding,
        // so 255 is not demanded.
        CHECK(bytes[1] >= 253);
        CHECK(bytes[3] >= 253);
    }
}

TEST_CASE("an ICO file gives its standard images and no others") {
    const auto solid = [](int width, int height, unsigned pixel) {
        return BitmapEntry(width, height, 32, Pixels(width * height, pixel));
    };
    const CIconBytes icon = Load(L"a.ico", WriteIco({solid(16, 16, 0x80112233),
                                                     solid(20, 20, ~0U),
                                                     solid(32, 16, ~0U),
                                                     solid(64, 64, ~0U),
                                                     MaskedEntry(32, 1),
                                                     {256, 256, SolidPng(256, 256, 0x40445566)}}));
    // 20 and 64 are not standard sizes. Both images of 32 fall away too, one for not being square
    // and the other for having a single bit per pixel.
    for (const int size : kIconSizes) CHECK(icon.HasSize(size) == (size == 16 || size == 256));
    // Stored as blue, green, red, alpha, and with the colour not multiplied by alpha.
    CHECK(std::ranges::equal(icon.IconBytes(0, kAlphaRow).Bytes().first(4),
                             ByteVector{0x33, 0x22, 0x11, 0x80}));
    CHECK(std::ranges::equal(icon.IconBytes(7, kAlphaRow).Bytes().last(4),
                             ByteVector{0x66, 0x55, 0x44, 0x40}));
}

TEST_CASE("a 32-bit ICO image with neither alpha nor mask is opaque") {
    IcoEntry entry = BitmapEntry(16, 16, 32, Pixels(16 * 16, 0xFF0000));
    // Cuts the file's data off right after the pixels, which removes the mask.
    entry.data.resize(sizeof(BITMAPINFOHEADER) + 16 * 16 * 4);
    CHECK(ShownAt(Load(L"a.ico", WriteIco({entry})), 16, 5, 5) == 0xFF0000);
}

TEST_CASE("a 32-bit ICO image that is all zeros stays transparent") {
    const CIconBytes icon = Load(L"a.ico", WriteIco({BitmapEntry(16, 16, 32, Pixels(16 * 16, 0))}));
    // Compare the unused alpha above, where red pixels with zero alpha moved the image to row 3.
    // Here there is no colour to rescue, so it stays in the alpha row.
    CHECK(icon.GetBestBytes(0) == Cell{0, kAlphaRow});
}

TEST_CASE("only a picture that is not square is complained of") {
    // Answers the message boxes, which would otherwise wait for a user, and records them.
    const DialogAnswerer dialogs;
    // Square but of no use is refused silently, as are damaged and empty files.
    CHECK_FALSE(Load(L"a.bmp", Bmp(64, 64)).HasImage());
    for (const wchar_t* name : {L"a.bmp", L"a.png", L"a.ico"}) {
        CHECK_FALSE(Load(name, ByteVector(100, 'x')).HasImage());
        CHECK_FALSE(Load(name, {}).HasImage());
    }
    CHECK(dialogs.Seen().empty());

    // As a bitmap 16 by 15 is accepted, but a PNG must be exactly square.
    CHECK_FALSE(Load(L"a.png", SolidPng(16, 15, ~0U)).HasImage());
    CHECK_FALSE(Load(L"a.bmp", Bmp(20, 10)).HasImage());
    CHECK(dialogs.Seen() ==
          std::vector<DialogAnswerer::Dialog>{
              {L"Quorrel PNG Decoder",
               L"This image is not supported. PNG images must have equal width and height."},
              {L"Quorrel Image Renderer",
               L"This image is not supported. Images must have equal width and height."}});
}

}  // namespace
}  // namespace sidedeck::test
