// The decoder for the deflate format (RFC 1951).
#pragma once

#include "imaging/codec/bytes.h"

namespace sidedeck {

enum class InflateResult {
    Decoded = 0,
    // The data is malformed or ends early.
    Failed = -1,
    // The two length fields of a stored block disagree. Decoding went on with the first.
    LengthMismatch = -2,
    // A match refers to bytes before the start of the output, or its distance matches no code.
    BadReference = -3,
};

struct Inflated {
    // What was decoded, also when an error came after it.
    ByteVector bytes;
    InflateResult result = InflateResult::Decoded;
};

// Output that runs on past the expected size is cut this many bytes after it. That is no error.
inline constexpr std::size_t kInflateMargin = 100;

// `data` is a zlib stream without its two header bytes; the checksum at its end is not verified.
// Memory grows with what the data really yields, whatever `expectedSize` promises.
Inflated Inflate(ByteSpan data, std::size_t expectedSize);

}  // namespace sidedeck
