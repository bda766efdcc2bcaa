// A property bag as a stream, for containers that save nothing else.
//
// A header of three 32-bit numbers (signature, size and checksum of the rest), then each entry as
// its key, a byte for the kind of value, and the value. All numbers are little-endian.
#pragma once

#include "ole/memory_bag.h"

namespace sidedeck {

// Fails for a value that is not a number, a text, a byte array, a font or a picture.
HRESULT SaveBag(const MemoryBag& bag, IStream& stream);

// Reads no further than SaveBag wrote. After a failure the bag is to be thrown away.
HRESULT LoadBag(IStream& stream, MemoryBag& bag);

}  // namespace sidedeck
