/*
 * Keeps an icon's images as plain bytes in a grid of sizes and depths, and turns the most suitable
 * one into a picture ready to draw. Prepare picks a cell, copies its bytes into a surface, resizes
 * that and applies the look. Images with alpha end premultiplied for AlphaPaint, while the others
 * keep the key colour for PaintTransparent. Since the surface is a copy, drawing does not alter
 * the cells, and a PreparedIcon does not follow later changes to its icon.
 */
#include "imaging/icon_bytes.h"

#include <algorithm>

#include "imaging/icon_import.h"

namespace sidedeck {
namespace {

constexpr BYTE kDisabledOpacity = 92;

// For each column, the sizes to try in turn.
constexpr int kSizePreference[kSizeColumns][kSizeColumns] = {
    {16, 24, 32, 48, 72, 96, 128, 256},  //
    {24, 32, 48, 16, 72, 96, 128, 256},  //
    {32, 48, 24, 72, 16, 96, 128, 256},  //
    {48, 72, 32, 24, 96, 128, 256, 16},  //
    {72, 96, 128, 256, 48, 32, 24, 16},  //
    {96, 128, 256, 72, 48, 32, 24, 16},  //
    {128, 256, 96, 72, 48, 32, 24, 16},  //
    {256, 128, 96, 72, 48, 32, 24, 16},
};

bool IsColumn(int column) {
    return SizeFromIndex(column) != 0;
}

// Guards the indexing of m_cells, which has no range check of its own.
bool IsCell(int column, int row) {
    return IsColumn(column) && row >= 0 && row < kDepthRows;
}

template <class Surface>
CellArray GrabBytesFromDC(HDC dc, int x, int y, int column, int row) {
    const int size = SizeFromIndex(column);
    Surface surface(size, size);
    if (surface.IsEmpty()) return {};
    surface.LoadFromDC(dc, x, y);
    CellArray array = CellArray::OfCell(column, row);
    // The surface type must match the depth of the row, as the bytes are copied unconverted.
    // Asking for the pointer after LoadFromDC makes the copy wait until the drawing is done.
    std::copy_n(surface.DIBSectionBitsPtr(), array.Bytes().size(), array.Bytes().begin());
    return array;
}

template <class Surface>
std::optional<Surface> SurfaceOf(std::span<const BYTE> bytes, int size) {
    Surface surface(size, size);
    if (surface.IsEmpty()) return std::nullopt;
    // The copy is as long as `bytes`, so these must fit the surface exactly. ImageOf sees to that
    // by cutting a longer array to the size of the image.
    std::ranges::copy(bytes, surface.DIBSectionBitsPtr());
    return surface;
}

std::optional<PreparedIcon> PrepareBlended(std::optional<CDib32> image, int size,
                                           const IconLook& look) {
    // The effects treat each pixel alone, so resizing first gives the same picture, and spares
    // most of the work on a large image.
    if (image && image->Width() != size) image = image->ResizeNearest(size, size);
    if (!image) return std::nullopt;
    if (look.color != kNoColorize) image->Colorize(look.color);
    if (!look.enabled) image->GrayScale();
    if (look.effect == IconEffect::Highlight) image->Lighten();
    // Comes last, because the effects above need the colours before alpha has darkened them.
    image->PremultiplyAlpha();
    return PreparedIcon(std::move(*image), look.enabled ? 255 : kDisabledOpacity);
}

std::optional<PreparedIcon> PrepareKeyed(std::optional<CDib24> image, int size, bool enabled) {
    // Nearest sampling takes over whole pixels, so the key colour survives exactly and no blended
    // fringe appears around the transparent parts.
    if (image && image->Width() != size) image = image->ResizeNearest(size, size);
    if (!image) return std::nullopt;
    if (!enabled) image->GrayScale();
    return PreparedIcon(std::move(*image));
}

}  // namespace

void PreparedIcon::Draw(HDC dc, int x, int y) const {
    if (const auto* blended = std::get_if<CDib32>(&m_image)) {
        blended->AlphaPaint(dc, x, y, m_opacity);
    } else {
        std::get<CDib24>(m_image).PaintTransparent(dc, x, y, kKeyColor);
    }
}

const CellArray& CIconBytes::IconBytes(int column, int row) const {
    // Shared by all calls for a cell out of range, so that the returned reference stays valid.
    static const CellArray none;
    return IsCell(column, row) ? m_cells[row][column] : none;
}

void CIconBytes::IconBytes(int column, int row, CellArray array) {
    if (IsCell(column, row)) m_cells[row][column] = std::move(array);
}

void CIconBytes::StoreBytesFromDC(int column, int row, HDC dc, int x, int y) {
    // The monochrome row is skipped here as it is in DeepestOf. When the surface cannot be made,
    // the empty array that comes back replaces what the cell held.
    if (!dc || !IsCell(column, row) || row == kMonochromeRow) return;
    m_cells[row][column] = row == kAlphaRow ? GrabBytesFromDC<CDib32>(dc, x, y, column, row)
                                            : GrabBytesFromDC<CDib24>(dc, x, y, column, row);
}

// Counts an array that is too short for its image as well, so an icon can be neither empty here
// nor have anything to draw.
bool CIconBytes::IsEmpty() const {
    return std::ranges::all_of(
        m_cells, [](const auto& cells) { return std::ranges::all_of(cells, &CellArray::IsNone); });
}

bool CIconBytes::HasSize(int pixels) const {
    // The size is checked first, because its index goes straight into the grid.
    return IsStdSize(pixels) && DeepestOf(SizeIndex(pixels));
}

// None when the cell's array is too short for the image.
std::span<const BYTE> CIconBytes::ImageOf(Cell cell) const {
    // The result is a view into the cell and lasts only until the cell's array is replaced. A 16
    // pixel image with alpha takes 16 * 16 * 4 = 1024 bytes, so an array of 1000 gives none and
    // one of 1100 gives its first 1024.
    const auto bytes = m_cells[cell.row][cell.column].Bytes();
    const auto size = static_cast<std::size_t>(BytesOfCell(cell.column, cell.row));
    return bytes.size() < size ? std::span<const BYTE>{} : bytes.first(size);
}

std::optional<CIconBytes::Cell> CIconBytes::DeepestOf(int column) const {
    for (int row = kAlphaRow; row > kMonochromeRow; --row) {
        if (!ImageOf({column, row}).empty()) return Cell{column, row};
    }
    return std::nullopt;
}

std::optional<CIconBytes::Cell> CIconBytes::GetBestBytes(int column) const {
    if (!IsColumn(column)) return std::nullopt;
    // Size outranks depth: for 24 pixels, a 48 pixel image without alpha wins over a 16 pixel one
    // with alpha. Each list names all eight sizes, so any valid column finds an image if there is
    // one, which HasImage relies on when it asks for column 0 alone.
    for (const int size : kSizePreference[column]) {
        if (const auto cell = DeepestOf(SizeIndex(size))) return cell;
    }
    return std::nullopt;
}

void CIconBytes::LoadFromFile(const std::wstring& path) {
    ImportImageFile(*this, path);
}

std::optional<PreparedIcon> CIconBytes::Prepare(int column, const IconLook& look) const {
    const auto best = GetBestBytes(column);
    if (!best) return std::nullopt;
    const auto bytes = ImageOf(*best);
    // The chosen cell may have another size than the one asked for: with only a 48 pixel image, a
    // request for 16 fills a 48 pixel surface and then shrinks it.
    const int storedSize = SizeFromIndex(best->column);
    const int size = SizeFromIndex(column);
    return best->row == kAlphaRow
               ? PrepareBlended(SurfaceOf<CDib32>(bytes, storedSize), size, look)
               : PrepareKeyed(SurfaceOf<CDib24>(bytes, storedSize), size, look.enabled);
}

void CIconBytes::DrawIcon(HDC dc, int column, int x, int y, const IconLook& look) const {
    // Repeats the whole preparation on each call. To draw the same look often, keep the result of
    // Prepare instead.
    if (const auto prepared = Prepare(column, look)) prepared->Draw(dc, x, y);
}

}  // namespace sidedeck
