#pragma once

#include <ole2.h>

#include "infra/com.h"

namespace sidedeck::modArrayEx {

// The upper bound of a dimension, counted from 1, of the array that a variant holds or refers to;
// -1 when there is no such array or dimension.
inline long SafeUBound(const VARIANT& value, int dimension = 1) {
    if (!(value.vt & VT_ARRAY) || IsNullReference(value)) return -1;
    SAFEARRAY* const array = (value.vt & VT_BYREF) ? *value.pparray : value.parray;
    if (!array || dimension < 1 || static_cast<UINT>(dimension) > SafeArrayGetDim(array)) return -1;
    LONG bound = 0;
    return SUCCEEDED(SafeArrayGetUBound(array, dimension, &bound)) ? bound : -1;
}

}  // namespace sidedeck::modArrayEx
