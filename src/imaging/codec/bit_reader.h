#pragma once

#include <bit>
#include <cstring>

#include "imaging/codec/bytes.h"

namespace sidedeck {

// Reads bits from the least significant end of each byte. Past the end of the data it reads
// zeros and becomes Overrun(), so that a decoder need not ask before every read.
class BitReader {
public:
    explicit BitReader(ByteSpan data) : m_next(data.data()), m_end(data.data() + data.size()) {}

    // The coming bits, the next one lowest. At least 24 are valid.
    std::uint32_t PeekBits() {
        Refill();
        return m_buffer;
    }

    // Consumes bits that PeekBits has shown.
    void DropBits(int count) {
        m_buffer >>= count;
        m_count -= count;
    }

    std::uint32_t GetBits(int count) {
        const std::uint32_t value = PeekBits() & ((1U << count) - 1);
        DropBits(count);
        return value;
    }

    bool Overrun() const { return m_count < 0; }

    // Everything from the next byte boundary on.
    ByteSpan RemainingBytes() const { return {Overrun() ? m_end : m_next - m_count / 8, m_end}; }

private:
    static constexpr int kRefilledBits = 24;

    void Refill() {
        static_assert(std::endian::native == std::endian::little);
        if (m_end - m_next >= 4) [[likely]] {
            // Counts only the whole bytes that fit. The bits above them are right too, and the
            // next refill puts the same bits over them.
            std::uint32_t word = 0;
            std::memcpy(&word, m_next, sizeof word);
            m_buffer |= word << m_count;
            m_next += (31 - m_count) >> 3;
            m_count |= kRefilledBits;
            return;
        }
        for (; m_count < kRefilledBits && m_next != m_end; m_count += 8) {
            m_buffer |= std::uint32_t{*m_next++} << m_count;
        }
    }

    const std::uint8_t* m_next;
    const std::uint8_t* m_end;
    std::uint32_t m_buffer = 0;
    int m_count = 0;
};

}  // namespace sidedeck
