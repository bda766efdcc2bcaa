// An icon store in a property bag: the count, then for each icon its key and, for each cell that
// holds one, its byte array. An array that the icon made itself is indexed by channel, column and
// row; one that came from a bag goes back with the dimensions that it came with.
#include <algorithm>
#include <new>
#include <vector>

#include "imaging/icon_store.h"
#include "ole/property_bag.h"
#include "ole/variants.h"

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

// A cell is in the bag only when the first dimension of its array reaches above 0, as the system
// counts its upper bound.
bool IsSaved(const CellArray& array) {
    const auto bounds = array.Bounds();
    if (bounds.empty()) return false;
    const auto upper =
        static_cast<LONG>(static_cast<ULONG>(bounds.front().lowest) + bounds.front().count - 1);
    return upper > 0;
}

std::vector<CellArray::Bound> BoundsOf(SAFEARRAY& array) {
    std::vector<CellArray::Bound> bounds;
    for (UINT dimension = 1; dimension <= SafeArrayGetDim(&array); ++dimension) {
        LONG lowest = 0;
        LONG highest = 0;
        SafeArrayGetLBound(&array, dimension, &lowest);
        SafeArrayGetUBound(&array, dimension, &highest);
        bounds.push_back({lowest, static_cast<ULONG>(LONGLONG{highest} - lowest + 1)});
    }
    return bounds;
}

// None unless the value is a byte array. It keeps its own dimensions, whatever they are.
CellArray CellArrayOf(const VARIANT& given) {
    const Variant value = ValueOf(&given);
    SAFEARRAY* const array = value.vt == (VT_ARRAY | VT_UI1) ? value.parray : nullptr;
    if (!array || SafeArrayGetElemsize(array) != 1) return {};
    CellArray cell(BoundsOf(*array));
    const auto bytes = cell.Bytes();
    if (bytes.empty()) return cell;
    if (!array->pvData) return {};
    std::copy_n(static_cast<const BYTE*>(array->pvData), bytes.size(), bytes.begin());
    return cell;
}

Variant VariantOf(const CellArray& cell) {
    std::vector<SAFEARRAYBOUND> bounds;
    for (const CellArray::Bound& bound : cell.Bounds()) {
        bounds.push_back({bound.count, bound.lowest});
    }
    Variant array;
    array.parray = SafeArrayCreate(VT_UI1, bounds.size(), bounds.data());
    if (!array.parray) throw std::bad_alloc();
    array.vt = VT_ARRAY | VT_UI1;
    std::ranges::copy(cell.Bytes(), static_cast<BYTE*>(array.parray->pvData));
    return array;
}

// A cell that memory cannot hold is left out, and the rest of the store still loads or saves.
template <class Step>
void ForEachCell(Step step) {
    for (int column = 0; column < kSizeColumns; ++column) {
        for (int row = 0; row < kDepthRows; ++row) {
            try {
                step(column, row);
            } catch (const std::bad_alloc&) {
            }
        }
    }
}

SharedIcon ReadIcon(const PropertyBag& bag, long number) {
    const auto icon = std::make_shared<CIconBytes>(bag.ReadText(KeyName(number)));
    ForEachCell([&](int column, int row) {
        CellArray array = CellArrayOf(bag.ReadVariant(CellName(number, column, row)));
        if (IsSaved(array)) icon->IconBytes(column, row, std::move(array));
    });
    return icon;
}

void WriteIcon(PropertyBag& bag, long number, const CIconBytes& icon) {
    bag.WriteText(KeyName(number), icon.Key());
    ForEachCell([&](int column, int row) {
        const CellArray& array = icon.IconBytes(column, row);
        if (IsSaved(array)) bag.WriteVariant(CellName(number, column, row), VariantOf(array));
    });
}

}  // namespace

void IconStore::Read(const PropertyBag& bag) {
    const long count = bag.ReadLong(kCountName, 0);
    Clear();
    int gap = 0;
    for (long done = 0; done < count && gap < kLongestGap; ++done) {
        const SharedIcon icon = ReadIcon(bag, done + 1);
        gap = icon->Key().empty() && icon->IsEmpty() ? gap + 1 : 0;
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
