#include "imaging/codec/inflate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <utility>

#include "imaging/codec/bit_reader.h"
#include "imaging/codec/huffman_table.h"

namespace sidedeck {
namespace {

enum class BlockType { Stored, Fixed, Dynamic, Reserved };

constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kRepeatPrevious = 16;
constexpr std::size_t kLongestMatch = 258;
constexpr std::size_t kCopyStep = 8;
// What one symbol may write, counting the overshoot of a copy in whole steps.
constexpr std::size_t kSymbolRoom = kLongestMatch + kCopyStep;
constexpr std::size_t kSmallestGrowth = 4096;
constexpr std::size_t kNoDistance = std::numeric_limits<std::size_t>::max();

// A symbol that stands for `base` plus a number in the bits after it.
struct Range {
    std::uint16_t base;
    std::uint16_t extraBits;
};

// The last two lengths and distances have codes in fixed blocks, but no encoder should use them.
// Those two lengths copy nothing.
constexpr Range kLengths[] = {{3, 0},   {4, 0},  {5, 0},   {6, 0},   {7, 0},   {8, 0},   {9, 0},
                              {10, 0},  {11, 1}, {13, 1},  {15, 1},  {17, 1},  {19, 2},  {23, 2},
                              {27, 2},  {31, 2}, {35, 3},  {43, 3},  {51, 3},  {59, 3},  {67, 4},
                              {83, 4},  {99, 4}, {115, 4}, {131, 5}, {163, 5}, {195, 5}, {227, 5},
                              {258, 0}, {0, 0},  {0, 0}};
constexpr Range kDistances[] = {
    {1, 0},      {2, 0},      {3, 0},      {4, 0},     {5, 1},     {7, 1},     {9, 2},
    {13, 2},     {17, 3},     {25, 3},     {33, 4},    {49, 4},    {65, 5},    {97, 5},
    {129, 6},    {193, 6},    {257, 7},    {385, 7},   {513, 8},   {769, 8},   {1025, 9},
    {1537, 9},   {2049, 10},  {3073, 10},  {4097, 11}, {6145, 11}, {8193, 12}, {12289, 12},
    {16385, 13}, {24577, 13}, {32769, 14}, {49153, 14}};
// From kRepeatPrevious on: the previous code length again, a few zeros, many zeros.
constexpr Range kRepeats[] = {{3, 2}, {3, 3}, {11, 7}};
constexpr std::uint8_t kCodeLengthOrder[] = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                             11, 4,  12, 3, 13, 2, 14, 1, 15};

struct BlockTables {
    HuffmanTable literals;
    HuffmanTable distances;
};

constexpr BlockTables kFixedTables = [] {
    std::array<std::uint8_t, HuffmanTable::kMostSymbols> literals{};
    literals.fill(8);
    std::fill(literals.begin() + 144, literals.begin() + 256, 9);
    std::fill(literals.begin() + 256, literals.begin() + 280, 7);
    std::array<std::uint8_t, std::size(kDistances)> distances{};
    distances.fill(5);
    return BlockTables{HuffmanTable{literals}, HuffmanTable{distances}};
}();

inline std::size_t ReadValue(BitReader& bits, Range range) {
    return range.base + bits.GetBits(range.extraBits);
}

// The code lengths of a dynamic block are themselves Huffman-coded, with `codeCount` codes.
bool ReadCodeLengths(BitReader& bits, std::size_t codeCount, std::span<std::uint8_t> lengths) {
    std::array<std::uint8_t, std::size(kCodeLengthOrder)> ownLengths{};
    for (std::size_t i = 0; i < codeCount; ++i) ownLengths[kCodeLengthOrder[i]] = bits.GetBits(3);
    const HuffmanTable table{ownLengths};
    if (!table.IsComplete()) return false;

    for (std::size_t filled = 0; filled < lengths.size();) {
        const int symbol = table.Decode(bits);
        if (symbol < kRepeatPrevious) {
            lengths[filled++] = symbol;
            continue;
        }
        if (symbol == kRepeatPrevious && filled == 0) return false;
        const std::uint8_t length = symbol == kRepeatPrevious ? lengths[filled - 1] : 0;
        const std::size_t count = ReadValue(bits, kRepeats[symbol - kRepeatPrevious]);
        if (count > lengths.size() - filled) return false;
        std::fill_n(&lengths[filled], count, length);
        filled += count;
    }
    return true;
}

std::optional<BlockTables> ReadDynamicTrees(BitReader& bits) {
    const std::size_t literalCount = bits.GetBits(5) + kFirstLengthSymbol;
    const std::size_t distanceCount = bits.GetBits(5) + 1;
    const std::size_t codeCount = bits.GetBits(4) + 4;
    std::array<std::uint8_t, HuffmanTable::kMostSymbols + std::size(kDistances)> storage{};
    const std::span lengths{storage.data(), literalCount + distanceCount};
    if (!ReadCodeLengths(bits, codeCount, lengths)) return std::nullopt;

    const BlockTables tables{HuffmanTable{lengths.first(literalCount)},
                             HuffmanTable{lengths.last(distanceCount)}};
    if (!tables.literals.IsComplete()) return std::nullopt;
    if (!tables.distances.IsComplete() && !tables.distances.IsTrivial()) return std::nullopt;
    return tables;
}

// A match longer than its distance repeats its own start, so the copy must run forwards.
inline void CopyMatch(std::uint8_t* target, std::size_t distance, std::size_t length) {
    const std::uint8_t* source = target - distance;
    if (distance >= kCopyStep) {
        for (std::size_t i = 0; i < length; i += kCopyStep) {
            std::memcpy(target + i, source + i, kCopyStep);
        }
    } else if (distance == 1) {
        std::memset(target, *source, length);
    } else {
        for (std::size_t i = 0; i < length; ++i) target[i] = source[i];
    }
}

class Inflater {
public:
    Inflater(ByteSpan data, std::size_t cutSize) : m_bits(data), m_cutSize(cutSize) {
        // Output is seldom shorter than its input, so stored data never has to be moved.
        MakeRoom(data.size());
    }

    Inflated Run() && {
        bool more = true;
        while (more) {
            const bool last = m_bits.GetBits(1) != 0;
            more = ReadBlock() && !last;
        }
        m_output.resize(Overflowed() ? m_cutSize : m_size);
        return {std::move(m_output), m_result};
    }

private:
    // This and the two below return whether decoding can go on.
    bool ReadBlock() {
        switch (static_cast<BlockType>(m_bits.GetBits(2))) {
            case BlockType::Stored: return CopyStoredBlock();
            case BlockType::Fixed: return DecodeBlock(kFixedTables);
            case BlockType::Dynamic:
                if (const auto tables = ReadDynamicTrees(m_bits)) return DecodeBlock(*tables);
                break;
            case BlockType::Reserved: break;
        }
        return Fail(InflateResult::Failed);
    }

    bool CopyStoredBlock() {
        constexpr std::size_t kHeaderSize = 4;
        const ByteSpan rest = m_bits.RemainingBytes();
        // Even an empty last block has the checksum after it.
        if (rest.size() <= kHeaderSize) return Fail(InflateResult::Failed);
        const std::size_t length = LittleEndian16(rest, 0);
        if (length != (LittleEndian16(rest, 2) ^ 0xFFFF)) m_result = InflateResult::LengthMismatch;

        const auto stored = Slice(rest, kHeaderSize, length);
        if (!stored || m_size + length > Capacity()) return Fail(InflateResult::Failed);
        MakeRoom(length);
        std::copy(stored->begin(), stored->end(), m_output.begin() + m_size);
        m_size += length;
        m_bits = BitReader{rest.subspan(kHeaderSize + length)};
        return true;
    }

    bool DecodeBlock(const BlockTables& tables) {
        std::optional<InflateResult> end;
        while (!end && !Overflowed()) {
            MakeRoom(kSymbolRoom);
            end = DecodeWhileRoom(tables);
        }
        if (!end) return false;
        return *end == InflateResult::Decoded || Fail(*end);
    }

    // How the block ended, or nothing when the room ran out first.
    std::optional<InflateResult> DecodeWhileRoom(const BlockTables& tables) {
        // Local copies stay in registers; members would be read again after every byte stored.
        BitReader bits = m_bits;
        std::uint8_t* const start = m_output.data();
        std::uint8_t* const lastStart = start + std::min(m_output.size() - kSymbolRoom, Capacity());
        std::uint8_t* next = start + m_size;

        std::optional<InflateResult> end;
        while (!end && next <= lastStart) {
            const int symbol = tables.literals.Decode(bits);
            if (bits.Overrun()) {
                end = InflateResult::Failed;
            } else if (symbol < kEndOfBlock) {
                *next++ = symbol;
            } else if (symbol == kEndOfBlock) {
                end = InflateResult::Decoded;
            } else {
                const std::size_t length = ReadValue(bits, kLengths[symbol - kFirstLengthSymbol]);
                const std::size_t distance = ReadDistance(bits, tables.distances);
                if (bits.Overrun()) {
                    end = InflateResult::Failed;
                } else if (!CanFollow(distance, length, next - start)) {
                    end = InflateResult::BadReference;
                } else if (length != 0) {
                    CopyMatch(next, distance, length);
                    next += length;
                }
            }
        }
        m_bits = bits;
        m_size = next - start;
        return end;
    }

    // Bits that match no code give kNoDistance.
    static std::size_t ReadDistance(BitReader& bits, const HuffmanTable& distances) {
        const int symbol = distances.Decode(bits);
        if (symbol == HuffmanTable::kNoSymbol) return kNoDistance;
        return ReadValue(bits, kDistances[symbol]);
    }

    // A match of no bytes reads nothing, so it may point anywhere; it still needs a real code.
    static bool CanFollow(std::size_t distance, std::size_t length, std::size_t produced) {
        return distance != kNoDistance && (length == 0 || distance <= produced);
    }

    void MakeRoom(std::size_t count) {
        if (m_output.size() - m_size >= count) return;
        const std::size_t wanted = m_size + std::max({count, m_size, kSmallestGrowth});
        const std::size_t size = std::min(wanted, Capacity() + kSymbolRoom);
        // Left to itself, the vector would double past the most that can be needed.
        m_output.reserve(size);
        m_output.resize(size);
    }

    // The output is cut only once it is two bytes over.
    std::size_t Capacity() const { return m_cutSize + 1; }
    bool Overflowed() const { return m_size > Capacity(); }

    bool Fail(InflateResult reason) {
        m_result = reason;
        return false;
    }

    BitReader m_bits;
    std::size_t m_cutSize;
    // The first m_size bytes are output, and the rest is room.
    ByteVector m_output;
    std::size_t m_size = 0;
    InflateResult m_result = InflateResult::Decoded;
};

}  // namespace

Inflated Inflate(ByteSpan data, std::size_t expectedSize) {
    // More than can be allocated, yet small enough that no sum of sizes wraps.
    constexpr std::size_t kLargestSize = std::numeric_limits<std::size_t>::max() / 4;
    return Inflater{data, std::min(expectedSize, kLargestSize) + kInflateMargin}.Run();
}

}  // namespace sidedeck
