// The byte array that one cell of an icon's grid holds.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace sidedeck {

// Bytes with the dimensions that they came in, the first dimension varying fastest. An image
// that an icon makes itself has the dimensions channel, column and row, each counted from 0. An
// array read from a saved form may have any others, and keeps them, so that saving the form
// again gives it back unchanged.
class CellArray {
public:
    struct Bound {
        LONG lowest = 0;
        ULONG count = 0;
        bool operator==(const Bound&) const = default;
    };

    // No array at all.
    CellArray() = default;
    // Every byte 0. Throws std::bad_alloc when the counts multiply beyond what memory can hold.
    explicit CellArray(std::vector<Bound> bounds);
    // The dimensions of the image that an icon keeps in that cell.
    static CellArray OfCell(int column, int row);

    // True for no array; an array whose dimensions hold no element is still one.
    bool IsNone() const { return m_bounds.empty(); }
    std::span<const Bound> Bounds() const { return m_bounds; }
    std::span<const BYTE> Bytes() const { return m_bytes; }
    std::span<BYTE> Bytes() { return m_bytes; }

    bool operator==(const CellArray&) const = default;

private:
    std::vector<Bound> m_bounds;
    std::vector<BYTE> m_bytes;
};

}  // namespace sidedeck
