#include <zlib.h>

#include "imaging/codec/inflate.h"
#include "support/image_writers.h"
#include "target.h"

namespace sidedeck::fuzz {
namespace {

constexpr std::size_t kSizeField = 2;

// Only for a stream that zlib accepts, that fits, and that has something after it as ours expects.
std::optional<ByteVector> InflateWithZlib(ByteSpan data, std::size_t room) {
    ByteVector output(room);
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = data.size();
    stream.next_out = output.data();
    stream.avail_out = output.size();
    const bool accepted = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_in > 0;
    output.resize(stream.total_out);
    inflateEnd(&stream);
    return accepted ? std::optional{output} : std::nullopt;
}

}  // namespace

std::vector<ByteVector> Seeds() {
    ByteVector data;
    for (int i = 0; i < 900; ++i) data.push_back(i * i / 97 % 23);
    std::vector<ByteVector> seeds;
    for (const int level : {0, 1, 9}) {
        for (const int strategy : {Z_DEFAULT_STRATEGY, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
            // The zlib header doubles as the size field.
            seeds.push_back(test::Compress(data, level, strategy));
        }
    }
    return seeds;
}

// The input is the expected size and then the stream.
void Exercise(ByteSpan input) {
    if (input.size() < kSizeField) return;
    const std::size_t expectedSize = BigEndian16(input, 0);
    const std::size_t most = expectedSize + kInflateMargin + 1;
    const ByteSpan data = input.subspan(kSizeField);

    const Inflated inflated = Inflate(data, expectedSize);
    Require(inflated.bytes.size() <= most);
    if (const auto reference = InflateWithZlib(data, most)) {
        Require(inflated.result == InflateResult::Decoded && inflated.bytes == *reference);
    }
}

}  // namespace sidedeck::fuzz
