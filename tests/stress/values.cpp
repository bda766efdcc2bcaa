/*
 * Makes random arguments for automation calls from the dice it is given. Number, Text and Key are
 * the building blocks: Color, Font and Anything draw on them, so their extreme values turn up
 * inside larger ones too. The image files are written once, in the constructor, and ImageFile
 * hands out only their paths, so a Values must outlive the use of those paths. Font and Picture
 * may return null.
 */
#include "stress/values.h"

#include <olectl.h>

#include <climits>
#include <limits>

#include "ole/fonts.h"
#include "support/image_writers.h"

namespace sidedeck::stress {
namespace {

// The explicit length keeps the null inside one of the strings, where a plain literal would end.
// The last string is half of a surrogate pair, which is not valid UTF-16.
const std::wstring kTexts[] = {
    L"",
    L" ",
    L"Open",
    L"&File",
    L"E&xit && save",
    L"&",
    L"CLICK",
    L"101",
    L"Error 448",
    L"A caption that is long enough to wrap, in a narrow pane more than once",
    L"Two\r\nlines\nand\ta tab",
    L"\u05E9\u05DC\u05D5\u05DD \u65E5\u672C &\u0416",
    L"\u00C3\u00A9 \u00E2\u201A\u00AC \u00F0\u0178",  // UTF-8 as bytes, cut short.
    std::wstring(L"a\0b", 3),
    std::wstring(1, 0xD800),
};

PICTDESC BitmapOfSize(int width, int height, int depth) {
    PICTDESC description{sizeof description, PICTYPE_BITMAP, {}};
    description.bmp.hbitmap = CreateBitmap(width, height, 1, depth, nullptr);
    return description;
}

}  // namespace

Values::Values(Dice& dice) : m_dice(dice) {
    using namespace test;
    const std::vector<unsigned> pixels(32 * 32, 0x80FF8040);
    ByteVector cut = SolidPng(48, 48, 0xFF204080);
    // The first half still holds the whole header chunk, so the size can be read, but the file
    // ends too early.
    cut.resize(cut.size() / 2);
    m_files.emplace_back(L"small.png", SolidPng(16, 16, 0x80204080));
    m_files.emplace_back(L"large.png", SolidPng(256, 256, 0xFF804020));
    m_files.emplace_back(L"oblong.png", SolidPng(20, 7, 0xFF804020));
    m_files.emplace_back(L"cut.png", cut);
    m_files.emplace_back(L"alpha.ico", WriteIco({BitmapEntry(32, 32, 32, pixels)}));
    // At 24 bits the writer drops the top byte of each pixel, so the same pixels lose their alpha.
    m_files.emplace_back(L"keyed.ico", WriteIco({BitmapEntry(32, 32, 24, pixels)}));
}

int Values::Number() {
    switch (m_dice.Below(12)) {
        case 0: return m_dice.OneOf({INT_MIN, INT_MAX, -1, 255, 256, SHRT_MAX, SHRT_MIN, 65536});
        // Without the shift nearly all results would be huge. A shift by 24 leaves eight bits, so
        // every magnitude gets its turn.
        case 1: return m_dice.Any() >> m_dice.Below(32);
        case 2:
        case 3: return m_dice.Between(-5, 60);
        default: return m_dice.Below(4);
    }
}

int Values::Color() {
    // The top bit marks a system colour and the low byte is its index: adding 5 gives 0x80000005,
    // the window background. Indices up to 39 also go past the last system colour.
    constexpr int kSystemColor = INT_MIN;
    return m_dice.OneOf({m_dice.Any() & 0xFFFFFF, kSystemColor + m_dice.Below(40), Number(), -1});
}

// Few enough to meet again, and some in the form of generated ones.
std::wstring Values::Key() {
    return m_dice.OneOf({L"k", L"K", L"k", L"a:"}) + std::to_wstring(m_dice.Below(12));
}

std::wstring Values::Text() {
    if (m_dice.OneIn(3)) return Key();
    const std::wstring& piece = m_dice.From(kTexts);
    std::wstring text;
    // One text in forty repeats its piece up to 299 times, about 21,000 characters with the
    // longest, or not at all, which gives an empty text.
    for (int left = m_dice.OneIn(40) ? m_dice.Below(300) : 1; left > 0; --left) text += piece;
    return text;
}

std::wstring Values::ImageFile() {
    return std::next(m_files.begin(), m_dice.Below(std::ssize(m_files)))->Path();
}

ComPtr<IDispatch> Values::Font() {
    if (m_dice.OneIn(6)) return nullptr;
    const int points = m_dice.OneIn(8) ? Number() : m_dice.Between(6, 20);
    // The casts to short below keep the low 16 bits: 65536 becomes 0 and INT_MAX becomes -1.
    const FontDescription description{
        .name = m_dice.OneIn(4) ? Text() : L"Tahoma",
        .size = points * FontDescription::kSizeUnitsPerPoint,
        .weight = static_cast<short>(m_dice.OneOf({FW_NORMAL, FW_BOLD, Number()})),
        .charset = static_cast<short>(m_dice.OneOf({0, 0, 128, 177, 204, Number()})),
        .italic = m_dice.OneIn(3),
        .underline = m_dice.OneIn(3),
    };
    return ComPtr<IDispatch>(NewFont(description).get());
}

ComPtr<IDispatch> Values::Picture() {
    if (m_dice.OneIn(3)) return nullptr;
    PICTDESC description{sizeof description, PICTYPE_NONE, {}};
    if (m_dice.OneIn(6)) {
        description.picType = PICTYPE_ICON;
        // LoadIconA returns a shared icon, which must not be destroyed. The picture will destroy
        // its handle, so it gets a copy.
        description.icon.hicon = CopyIcon(LoadIconA(nullptr, IDI_WARNING));
    } else if (!m_dice.OneIn(8)) {
        const auto length = [&] { return m_dice.OneOf({1, 16, 16, 50, 700}); };
        const int width = length();
        const int height = length();
        description = BitmapOfSize(width, height, m_dice.OneOf({1, 32, 32}));
    }
    ComPtr<IDispatch> picture;
    // TRUE hands the bitmap or icon over to the picture. A description left at PICTYPE_NONE makes
    // an empty picture, which is not the same as null.
    OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid());
    return picture;
}

Variant Values::Anything() {
    using Limits = std::numeric_limits<float>;
    Variant value;
    switch (m_dice.Below(9)) {
        case 0: return Variant(Number());
        case 1: return Variant(Text());
        case 2: return Variant(m_dice.OneIn(2));
        case 3: return Variant(m_dice.OneOf({1.5F, -0.5F, Limits::max(), Limits::quiet_NaN()}));
        case 4: return Variant(Font().get());
        case 5: return Variant(Picture().get());
        case 6: return MissingArgument();
        case 7:
            value.vt = VT_ARRAY | VT_UI1;
            value.parray = SafeArrayCreateVector(VT_UI1, 0, m_dice.Below(50));
            return value;
        // Neither type carries a value, so setting the tag completes the variant.
        default: value.vt = m_dice.OneOf({VT_EMPTY, VT_NULL}); return value;
    }
}

}  // namespace sidedeck::stress
