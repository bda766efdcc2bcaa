#pragma once

#include "imaging/codec/bytes.h"

namespace sidedeck {

// Reverses the filter of one PNG row in place; an unknown filter type leaves the row as it is.
// `previous` is the reconstructed row above, or zeros, and at least as long as `row`.
void UnfilterRow(std::span<std::uint8_t> row, int filterType, ByteSpan previous,
                 std::size_t bytesPerPixel);

}  // namespace sidedeck
