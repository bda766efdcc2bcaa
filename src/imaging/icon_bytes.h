#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "imaging/cell_array.h"
#include "imaging/color.h"
#include "imaging/dib24.h"
#include "imaging/dib32.h"
#include "imaging/icon_grid.h"

namespace sidedeck {

constexpr DWORD kNoColorize = SystemColor(COLOR_BTNFACE);

enum class IconEffect { None, Highlight };

// The colour and the effect change only images that have an alpha channel.
struct IconLook {
    bool enabled = true;
    DWORD color = kNoColorize;  // An OLE colour.
    IconEffect effect = IconEffect::None;

    bool operator==(const IconLook&) const = default;
};

// An icon at one size and in one look, with all work done but the final blit.
class PreparedIcon {
public:
    PreparedIcon(CDib32 premultiplied, BYTE opacity)
        : m_image(std::move(premultiplied)), m_opacity(opacity) {}
    explicit PreparedIcon(CDib24 keyed) : m_image(std::move(keyed)) {}

    void Draw(HDC dc, int x, int y) const;

private:
    std::variant<CDib32, CDib24> m_image;
    BYTE m_opacity = 255;
};

// One icon: a key, and a grid of images (see icon_grid.h). It holds memory only, no GDI object.
class CIconBytes {
public:
    struct Cell {
        int column;
        int row;
        bool operator==(const Cell&) const = default;
    };

    explicit CIconBytes(std::wstring key = {}) : m_key(std::move(key)) {}

    const std::wstring& Key() const { return m_key; }
    void Key(std::wstring key) { m_key = std::move(key); }

    // The array of a cell, whatever its shape; none for a cell out of range.
    const CellArray& IconBytes(int column, int row) const;
    // Ignored for a cell out of range.
    void IconBytes(int column, int row, CellArray array);
    // Fills a cell from an area of the cell's size.
    void StoreBytesFromDC(int column, int row, HDC dc, int x = 0, int y = 0);
    void Clear() { m_cells = {}; }
    // True when no cell holds an array.
    bool IsEmpty() const;

    // A cell holds an image only when its array has at least the bytes of an image of the cell's
    // size and depth; the image is those first bytes, laid out as in a bottom-up DIB. A shorter
    // array is kept and saved but never drawn, and these three pass over it as over no array.
    bool HasSize(int pixels) const;
    bool HasImage() const { return GetBestBytes(0).has_value(); }
    // The cell that serves best for a size column.
    std::optional<Cell> GetBestBytes(int column) const;

    // Adds the images of an ICO or PNG file, or of any picture that the system can load. Shows a
    // message box for a picture that is not square.
    void LoadFromFile(const std::wstring& path);

    // Nothing for an icon without an image or a number that is no column.
    std::optional<PreparedIcon> Prepare(int column, const IconLook& look = {}) const;
    void DrawIcon(HDC dc, int column, int x, int y, const IconLook& look = {}) const;

private:
    std::span<const BYTE> ImageOf(Cell cell) const;
    std::optional<Cell> DeepestOf(int column) const;

    std::array<std::array<CellArray, kSizeColumns>, kDepthRows> m_cells;
    std::wstring m_key;
};

}  // namespace sidedeck
