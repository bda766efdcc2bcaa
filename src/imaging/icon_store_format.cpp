// An icon store in a property bag: the count, then for each icon its key and, for each cell that
// holds an image, a byte array indexed by channel, column and row.
#include <algorithm>
#include <array>
#include <new>

#include "imaging/icon_store.h"
#include "infra/safe_array.h"
#include "ole/property_bag.h"

namespace sidedeck {
namespace {

constexpr const wchar_t* kCountName = L"NumOfIconBytes";

// A sound bag has one number without key and image at most. After this many in a row, the count
// is taken to be wrong.
constexpr int kLongestGap = 100;

std::wstring KeyName(long number) {
    return L"IcoBytesKey_" + std::to_wstring(number);
}

std::wstring CellName(long number, int column, int row) {
    return L"IconBytesJ" + std::to_wstring(column) + L'K' + std::to_wstring(row) + L'_' +
           std::to_wstring(number);
}

std::array<SAFEARRAYBOUND, 3> BoundsOfCell(int column, int row) {
    const auto channels = static_cast<ULONG>(ChannelsOfRow(row));
    const auto size = static_cast<ULONG>(SizeFromIndex(column));
    return {{{channels, 0}, {size, 0}, {size, 0}}};
}

// None unless the value is a byte array of exactly the cell's shape.
std::span<const BYTE> CellBytesOf(const VARIANT& value, int column, int row) {
    if (value.vt != (VT_ARRAY | VT_UI1) || !value.parray || !value.parray->pvData) return {};
    const auto bounds = BoundsOfCell(column, row);
    if (SafeArrayGetDim(value.parray) != bounds.size()) return {};
    for (int dimension = 1; const SAFEARRAYBOUND& bound : bounds) {
        LONG lowest = 0;
        SafeArrayGetLBound(value.parray, dimension, &lowest);
        const long highest = modArrayEx::SafeUBound(value, dimension++);
        if (lowest != 0 || highest != static_cast<long>(bound.cElements) - 1) return {};
    }
    return {static_cast<const BYTE*>(value.parray->pvData),
            static_cast<std::size_t>(BytesOfCell(column, row))};
}

Variant ArrayOfCell(std::span<const BYTE> bytes, int column, int row) {
    auto bounds = BoundsOfCell(column, row);
    Variant array;
    array.parray = SafeArrayCreate(VT_UI1, bounds.size(), bounds.data());
    if (!array.parray) throw std::bad_alloc();
    array.vt = VT_ARRAY | VT_UI1;
    std::ranges::copy(bytes, static_cast<BYTE*>(array.parray->pvData));
    return array;
}

SharedIcon ReadIcon(const PropertyBag& bag, long number) {
    const auto icon = std::make_shared<CIconBytes>(bag.ReadText(KeyName(number)));
    for (int column = 0; column < kSizeColumns; ++column) {
        for (int row = 0; row < kDepthRows; ++row) {
            const Variant value = bag.ReadVariant(CellName(number, column, row));
            icon->IconBytes(column, row, CellBytesOf(value, column, row));
        }
    }
    return icon;
}

void WriteIcon(PropertyBag& bag, long number, const CIconBytes& icon) {
    bag.WriteText(KeyName(number), icon.Key());
    for (int column = 0; column < kSizeColumns; ++column) {
        for (int row = 0; row < kDepthRows; ++row) {
            const auto bytes = icon.IconBytes(column, row);
            if (bytes.empty()) continue;
            bag.WriteVariant(CellName(number, column, row), ArrayOfCell(bytes, column, row));
        }
    }
}

}  // namespace

void IconStore::Read(const PropertyBag& bag) {
    const long count = bag.ReadLong(kCountName, 0);
    Clear();
    int gap = 0;
    for (long done = 0; done < count && gap < kLongestGap; ++done) {
        const SharedIcon icon = ReadIcon(bag, done + 1);
        gap = icon->Key().empty() && !icon->HasImage() ? gap + 1 : 0;
        Add(icon);
    }
}

void IconStore::Write(PropertyBag& bag) const {
    // The bag is the host's code, which may change the store meanwhile.
    const std::vector<SharedIcon> icons(begin(), end());
    bag.WriteLong(kCountName, std::ssize(icons), 0);
    for (long number = 1; const SharedIcon& icon : icons) WriteIcon(bag, number++, *icon);
}

}  // namespace sidedeck
