// What each fuzz target provides.
#pragma once

#include <cstdlib>
#include <vector>

#include "imaging/codec/bytes.h"

namespace sidedeck::fuzz {

// Valid inputs for the fuzzer to start from.
std::vector<ByteVector> Seeds();

void Exercise(ByteSpan input);

// Makes a broken promise a finding.
inline void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace sidedeck::fuzz
