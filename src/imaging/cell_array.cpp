/*
 * Sizes a zeroed byte array from its dimensions, with a check for overflow, and gives the
 * dimensions for a square icon image.
 */
#include "imaging/cell_array.h"

#include <cstddef>
#include <new>

#include "imaging/icon_grid.h"

namespace sidedeck {
namespace {

std::size_t ElementsOf(std::span<const CellArray::Bound> bounds) {
    // No bounds give 0 bytes, whereas counts of 4, 16 and 16 give 1024.
    std::size_t elements = bounds.empty() ? 0 : 1;
    for (const CellArray::Bound& bound : bounds) {
        if (__builtin_mul_overflow(elements, bound.count, &elements)) throw std::bad_alloc();
    }
    return elements;
}

}  // namespace

// m_bounds is declared before m_bytes, so it is already filled when its elements are counted.
CellArray::CellArray(std::vector<Bound> bounds)
    : m_bounds(std::move(bounds)), m_bytes(ElementsOf(m_bounds)) {}

CellArray CellArray::OfCell(int column, int row) {
    const auto size = static_cast<ULONG>(SizeFromIndex(column));
    return CellArray({{0, static_cast<ULONG>(ChannelsOfRow(row))}, {0, size}, {0, size}});
}

}  // namespace sidedeck
