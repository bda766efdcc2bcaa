#pragma once

#include <array>

#include "imaging/codec/bit_reader.h"

namespace sidedeck {

// A canonical Huffman code (RFC 1951, 3.2.2). Short codes, which are the common ones, are found
// with one look-up; longer ones with one comparison for each further length.
class HuffmanTable {
public:
    static constexpr int kMostSymbols = 288;
    static constexpr int kNoSymbol = -1;

    // `lengths` holds the code length of each symbol, from 0 (unused) to 15.
    constexpr explicit HuffmanTable(ByteSpan lengths) {
        for (const std::uint8_t length : lengths) {
            if (length != 0) ++m_byLength[length].count;
        }
        for (int length = 1; length <= kLongestCode; ++length) {
            const Run& shorter = m_byLength[length - 1];
            m_byLength[length].firstCode = (shorter.firstCode + shorter.count) * 2;
            m_byLength[length].firstIndex = shorter.firstIndex + shorter.count;
        }
        if (UnusedPatterns() >= 0) AssignCodes(lengths);
    }

    // Every bit pattern starts with exactly one code.
    constexpr bool IsComplete() const { return UnusedPatterns() == 0; }

    // There is no code at all, or just one, of a single bit.
    constexpr bool IsTrivial() const {
        const int codes = m_byLength.back().firstIndex + m_byLength.back().count;
        return codes <= 1 && codes == m_byLength[1].count;
    }

    // kNoSymbol when the coming bits match no code, which needs an incomplete table.
    int Decode(BitReader& bits) const {
        const std::uint32_t coming = bits.PeekBits();
        Entry entry = m_shortCodes[coming % m_shortCodes.size()];
        if (entry.length == 0) [[unlikely]] {
            entry = FindLongCode(coming);
        }
        bits.DropBits(entry.length);
        return entry.symbol;
    }

private:
    static constexpr int kLongestCode = 15;
    static constexpr int kLongestShortCode = 10;

    struct Entry {
        std::int16_t symbol = 0;
        std::int16_t length = 0;
    };

    // The codes of one length are consecutive numbers, and their symbols adjoin in m_symbols.
    struct Run {
        int count = 0;
        int firstCode = 0;
        int firstIndex = 0;
    };

    // The low `count` bits in reverse order, for a count of at most 16.
    static constexpr int ReverseBits(std::uint32_t code, int count) {
        code = (code & 0x5555) << 1 | (code >> 1 & 0x5555);
        code = (code & 0x3333) << 2 | (code >> 2 & 0x3333);
        code = (code & 0x0F0F) << 4 | (code >> 4 & 0x0F0F);
        code = (code & 0x00FF) << 8 | code >> 8;
        return static_cast<int>(code >> (16 - count));
    }

    // Negative when there are more codes than their lengths have room for.
    constexpr int UnusedPatterns() const {
        return (1 << kLongestCode) - m_byLength.back().firstCode - m_byLength.back().count;
    }

    constexpr void AssignCodes(ByteSpan lengths) {
        std::array<int, kLongestCode + 1> assigned{};
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            const Entry entry{static_cast<std::int16_t>(i), lengths[i]};
            if (entry.length == 0) continue;
            const Run& run = m_byLength[entry.length];
            const int rank = assigned[entry.length]++;
            m_symbols[run.firstIndex + rank] = entry.symbol;
            if (entry.length <= kLongestShortCode) AddShortCode(run.firstCode + rank, entry);
        }
    }

    // Codes arrive most significant bit first, and any bits may follow them.
    constexpr void AddShortCode(int code, Entry entry) {
        for (std::size_t index = ReverseBits(code, entry.length); index < m_shortCodes.size();
             index += 1U << entry.length) {
            m_shortCodes[index] = entry;
        }
    }

    Entry FindLongCode(std::uint32_t coming) const {
        const int longest = ReverseBits(coming, kLongestCode);
        for (std::int16_t length = kLongestShortCode + 1; length <= kLongestCode; ++length) {
            const Run& run = m_byLength[length];
            const int rank = (longest >> (kLongestCode - length)) - run.firstCode;
            if (rank >= 0 && rank < run.count) return {m_symbols[run.firstIndex + rank], length};
        }
        return {kNoSymbol, 0};
    }

    std::array<Entry, 1 << kLongestShortCode> m_shortCodes{};
    std::array<Run, kLongestCode + 1> m_byLength{};
    std::array<std::int16_t, kMostSymbols> m_symbols{};
};

}  // namespace sidedeck
