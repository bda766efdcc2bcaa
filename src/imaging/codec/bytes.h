// Runs of bytes, and the numbers that files keep in them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace sidedeck {

using ByteSpan = std::span<const std::uint8_t>;
using ByteVector = std::vector<std::uint8_t>;

// Nothing when the range reaches past the end. Takes 64-bit values, so that sums and products of
// a file's 32-bit fields arrive without wrapping.
constexpr std::optional<ByteSpan> Slice(ByteSpan bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
    return bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

// For these four, the caller has made sure that the bytes are there.

constexpr std::uint32_t LittleEndian16(ByteSpan bytes, std::size_t offset) {
    return bytes[offset] | bytes[offset + 1] << 8;
}

constexpr std::uint32_t LittleEndian32(ByteSpan bytes, std::size_t offset) {
    return LittleEndian16(bytes, offset) | LittleEndian16(bytes, offset + 2) << 16;
}

constexpr std::uint32_t BigEndian16(ByteSpan bytes, std::size_t offset) {
    return bytes[offset] << 8 | bytes[offset + 1];
}

constexpr std::uint32_t BigEndian32(ByteSpan bytes, std::size_t offset) {
    return BigEndian16(bytes, offset) << 16 | BigEndian16(bytes, offset + 2);
}

}  // namespace sidedeck
