#pragma once

#include <emmintrin.h>

namespace sidedeck {

// The nearest integer, halves to even. A value that does not fit gives the lowest int.
inline int RoundHalfEven(double value) {
    return _mm_cvtsd_si32(_mm_set_sd(value));
}

}  // namespace sidedeck
