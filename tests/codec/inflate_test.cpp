/*
 * Checks Inflate from two sides: data compressed by zlib must come back unchanged, and streams
 * written bit by bit must give the right result code along with the bytes decoded before any
 * error. Stream builds the latter; its methods return the stream, so that a block reads as one
 * chain, and it turns into bytes at the end. Other tests cut the input short or set the expected
 * size far too low or too high.
 */
#include "imaging/codec/inflate.h"

#include <doctest.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <random>

#include "support/image_writers.h"

namespace sidedeck {
namespace {

// Writes the deflate streams that no encoder would.
class Stream {
public:
    // Fills each byte from its lowest bit and takes the value's lowest bit first. Bits(1, 1)
    // followed by Bits(1, 2) gives 1, 1, 0 and so the byte 3.
    Stream& Bits(unsigned value, int count) {
        for (int i = 0; i < count; ++i, ++m_bitCount) {
            if (m_bitCount % 8 == 0) m_bytes.push_back(0);
            m_bytes.back() |= (value >> i & 1) << m_bitCount % 8;
        }
        return *this;
    }
    // Huffman codes go in with their highest bit first, the other way round from Bits. Several
    // codes can thus be written as one number, read from left to right.
    Stream& Code(unsigned code, int length) {
        while (length-- > 0) Bits(code >> length, 1);
        return *this;
    }
    Stream& Block(bool last, int type) { return Bits(last, 1).Bits(type, 2); }

    // These four are for fixed blocks.
    Stream& A() { return Code(0x30 + 'A', 8); }
    // Follows the fixed code table: 256 to 279 are 7 bits counted from 0, 280 to 287 are 8 bits
    // counted from 0xC0. So 257 is 0000001 and 285 is 0xC5. Any extra bits are left to the caller.
    Stream& Length(int symbol) {
        return symbol < 280 ? Code(symbol - 256, 7) : Code(0xC0 + symbol - 280, 8);
    }
    Stream& Distance(int symbol) { return Code(symbol, 5); }
    Stream& End() { return Length(256); }

    // Starts a last, dynamic block with 258 literal and length symbols. Its code lengths are
    // written in two-bit codes: 0 is 00, 1 is 01, 2 is 10 and `repeatSymbol` is 11.
    Stream& Dynamic(int distanceCount, int repeatSymbol = 18) {
        // The counts are stored less their minimum: 257 + 1 literal and length symbols, 1 +
        // (distanceCount - 1) distances and 4 + 14 = 18 code lengths.
        Block(true, 2).Bits(1, 5).Bits(distanceCount - 1, 5).Bits(14, 4);
        // Deflate prescribes this order. Four symbols get a length of 2, and codes of equal length
        // are handed out by rising symbol, which gives the codes listed above.
        for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1}) {
            Bits(symbol <= 2 || symbol == repeatSymbol ? 2 : 0, 3);
        }
        return *this;
    }
    // Symbol 18 repeats a zero length 11 to 138 times, with the count less 11 in 7 bits. It can be
    // used only if repeatSymbol is 18.
    Stream& Zeros(int count) { return Code(3, 2).Bits(count - 11, 7); }
    // With the default, the letter A is 0, the end of the block is 10 and length 3 is 11.
    Stream& LiteralLengths(int ofA = 1, int ofOthers = 2) {
        // The lengths must add up to 258 symbols: 65 zeros, the A, 100 + 90 zeros, then symbols
        // 256 and 257. The 190 zeros need two runs, since one holds 138 at most.
        return Zeros('A').Code(ofA, 2).Zeros(100).Zeros(90).Code(ofOthers, 2).Code(ofOthers, 2);
    }

    operator ByteVector() const { return m_bytes; }

private:
    ByteVector m_bytes;
    // Counts all bits written so far; its remainder by 8 is the place in the last byte.
    int m_bitCount = 0;
};

// Literals so skewed that some get the longest codes, and matches of every length and distance.
ByteVector VariedData(std::size_t size) {
    std::mt19937 random{1};
    ByteVector data;
    while (data.size() < size) {
        if (data.empty() || random() % 16 != 0) {
            // Each further trailing zero is half as likely, so about half of the literals are
            // below 8 and a quarter are 8 to 15.
            data.push_back(std::countr_zero(random()) * 8 + random() % 8);
            continue;
        }
        // The reach is a power of two up to 32768, the farthest that deflate can refer back, so
        // that near and far distances both turn up.
        const std::size_t reach = std::min<std::size_t>(data.size(), 1 << random() % 16);
        const std::size_t distance = 1 + random() % reach;
        // Copied byte by byte because the distance may be shorter than the run, which then repeats
        // its own output.
        for (int n = random() % 300; n > 0; --n) data.push_back(data[data.size() - distance]);
    }
    data.resize(size);
    return data;
}

TEST_CASE("Inflate restores what zlib compressed, at every level and strategy") {
    for (const std::size_t size : {0, 1, 700, 300'000}) {
        const ByteVector data = VariedData(size);
        for (const int level : {0, 1, 6, 9}) {
            for (const int strategy :
                 {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
                INFO(size, " bytes, level ", level, ", strategy ", strategy);
                const ByteVector packed = test::Compress(data, level, strategy);
                // Skips the 2-byte zlib header. The checksum stays behind the data, so decoding
                // has to stop by itself at the last block.
                const Inflated inflated = Inflate(ByteSpan{packed}.subspan(2), size);
                CHECK(inflated.result == InflateResult::Decoded);
                CHECK(inflated.bytes == data);
            }
        }
    }
}

TEST_CASE("Inflate handles unusual and malformed blocks, and keeps what came before an error") {
    using enum InflateResult;
    const auto fixed = [] { return Stream{}.Block(true, 1); };
    // Each distance symbol still needs its code length after this. In "one distance code" it is 1;
    // then 0 is an A, 11 a length of 3, 0 the distance 1 and 10 the end, which makes 4 letters.
    const auto dynamic = [](int distances) { return Stream{}.Dynamic(distances).LiteralLengths(); };
    const struct {
        std::string name;
        ByteVector data;
        InflateResult result;
        std::size_t letters;
    } cases[] = {
        {"no data", {}, Failed, 0},
        {"empty stored block", {1, 0, 0, 255, 255, 0}, Decoded, 0},
        {"nothing after a stored header", {1, 0, 0, 255, 255}, Failed, 0},
        {"stored lengths disagree", {1, 2, 0, 0, 0, 'A', 'A'}, LengthMismatch, 2},
        {"stored bytes missing", {1, 3, 0, 252, 255, 'A', 'A'}, Failed, 0},
        {"reserved type", Stream{}.Block(false, 1).A().End().Block(true, 3), Failed, 1},
        {"longest match", fixed().A().Length(285).Distance(0).End(), Decoded, 259},
        {"match of no length", fixed().A().Length(286).Distance(0).End(), Decoded, 1},
        {"match of no length first", fixed().Length(286).Distance(0).A().End(), Decoded, 1},
        {"match of no length, far back",
         fixed().A().Length(287).Distance(29).Bits(0x1FFF, 13).A().End(), Decoded, 2},
        {"match before the start", fixed().A().Length(257).Distance(1).End(), BadReference, 1},
        {"no distance code", dynamic(1).Code(0, 2).Code(0, 1).Code(2, 2), Decoded, 1},
        {"one distance code", dynamic(1).Code(1, 2).Code(0b0'11'0'10, 6), Decoded, 4},
        {"distance with no code", dynamic(1).Code(1, 2).Code(0b0'11'1'10, 6), BadReference, 1},
        {"incomplete distances", dynamic(1).Code(2, 2).Code(0b0'10, 3), Failed, 0},
        {"too many distances", dynamic(3).Code(0b01'01'01, 6).Code(0b0'10, 3), Failed, 0},
        {"incomplete literals", Stream{}.Dynamic(1).LiteralLengths(2).Code(1, 8), Failed, 0},
        {"too many literals", Stream{}.Dynamic(1).LiteralLengths(1, 1).Code(1, 8), Failed, 0},
        {"repeat of nothing", Stream{}.Dynamic(1, 16).Code(3, 2).Bits(0, 16), Failed, 0},
        {"repeat past the end", dynamic(1).Zeros(11).Code(0b0'10, 3), Failed, 0},
    };
    for (const auto& each : cases) {
        INFO(each.name);
        const Inflated inflated = Inflate(each.data, 1000);
        CHECK(inflated.result == each.result);
        // Every case can yield nothing but the letter A, so a count is enough to describe the
        // output.
        CHECK(inflated.bytes == ByteVector(each.letters, 'A'));
    }
}

TEST_CASE("Inflate invents nothing when the data ends early") {
    const ByteVector data = VariedData(3000);
    const ByteVector packed = test::Compress(data);
    // The 6 bytes left out are the zlib header and checksum, so every size tried stops at least
    // one byte before the end of the deflate data.
    for (std::size_t size = 0; size < packed.size() - 6; ++size) {
        const Inflated inflated = Inflate(ByteSpan{packed}.subspan(2, size), data.size());
        REQUIRE(inflated.result == InflateResult::Failed);
        // What was decoded must be a true beginning of the data: the first mismatch may come only
        // where the output ends.
        REQUIRE(std::ranges::mismatch(inflated.bytes, data).in1 == inflated.bytes.end());
    }
}

TEST_CASE("The expected size limits the output but allocates nothing") {
    const ByteVector packed = test::Compress(ByteVector(200, 'A'));
    const Inflated cut = Inflate(ByteSpan{packed}.subspan(2), 10);
    CHECK(cut.result == InflateResult::Decoded);
    // The limit is not exact: output may run past it, here to 110 bytes for a limit of 10, and the
    // result is still Decoded.
    CHECK(cut.bytes == ByteVector(110, 'A'));

    // The largest possible size must neither overflow in a sum nor be reserved up front; the
    // capacity shows that memory follows the real output.
    const Inflated whole = Inflate(ByteSpan{packed}.subspan(2), SIZE_MAX);
    CHECK(whole.bytes.size() == 200);
    CHECK(whole.bytes.capacity() < 100'000);
}

}  // namespace
}  // namespace sidedeck
