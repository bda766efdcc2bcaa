#include "ole/property_bag.h"

#include "ole/variants.h"

namespace sidedeck {

// Empty when the bag has nothing to give. The type is only a wish, which a bag may ignore.
Variant PropertyBag::Fetch(const std::wstring& key, VARTYPE wanted) const {
    Variant value;
    value.vt = wanted;
    if (FAILED(m_bag.Read(key.c_str(), &value, m_log))) value.Detach();
    return value;
}

Variant PropertyBag::ReadLike(const std::wstring& key, const Variant& fallback) const {
    const Variant value = Fetch(key, fallback.vt);
    return value.vt == VT_EMPTY ? fallback : ConvertTo(fallback.vt, &value).value_or(fallback);
}

bool PropertyBag::ReadBool(const std::wstring& key, bool fallback) const {
    return ReadLike(key, Variant(fallback)).boolVal != VARIANT_FALSE;
}

short PropertyBag::ReadShort(const std::wstring& key, short fallback) const {
    return ReadLike(key, Variant(fallback)).iVal;
}

long PropertyBag::ReadLong(const std::wstring& key, long fallback) const {
    return ReadLike(key, Variant(fallback)).lVal;
}

CY PropertyBag::ReadCurrency(const std::wstring& key, CY fallback) const {
    return ReadLike(key, Variant(fallback)).cyVal;
}

std::wstring PropertyBag::ReadText(const std::wstring& key, const std::wstring& fallback) const {
    return TextOf(ReadLike(key, Variant(fallback)).bstrVal);
}

ComPtr<IFontDisp> PropertyBag::ReadFont(const std::wstring& key) const {
    const Variant value = Fetch(key, VT_DISPATCH);
    return ToObject<IFontDisp>(&value);
}

ComPtr<IPictureDisp> PropertyBag::ReadPicture(const std::wstring& key) const {
    const Variant value = Fetch(key, VT_DISPATCH);
    return ToObject<IPictureDisp>(&value);
}

Variant PropertyBag::ReadVariant(const std::wstring& key) const {
    return Fetch(key, VT_EMPTY);
}

void PropertyBag::WriteBool(const std::wstring& key, bool value, bool fallback) {
    if (value != fallback) WriteVariant(key, Variant(value));
}

void PropertyBag::WriteShort(const std::wstring& key, short value, short fallback) {
    if (value != fallback) WriteVariant(key, Variant(value));
}

void PropertyBag::WriteLong(const std::wstring& key, long value, long fallback) {
    if (value != fallback) WriteVariant(key, Variant(value));
}

void PropertyBag::WriteCurrency(const std::wstring& key, CY value, CY fallback) {
    if (value.int64 != fallback.int64) WriteVariant(key, Variant(value));
}

void PropertyBag::WriteText(const std::wstring& key, const std::wstring& value,
                            const std::wstring& fallback) {
    if (value != fallback) WriteVariant(key, Variant(value));
}

void PropertyBag::WriteFont(const std::wstring& key, IFontDisp* font) {
    if (font) WriteVariant(key, Variant(font));
}

void PropertyBag::WritePicture(const std::wstring& key, IPictureDisp* picture) {
    if (picture) WriteVariant(key, Variant(picture));
}

void PropertyBag::WriteVariant(const std::wstring& key, const VARIANT& value) {
    if (value.vt == VT_EMPTY) return;
    const HRESULT result = m_bag.Write(key.c_str(), const_cast<VARIANT*>(&value));
    if (FAILED(result) && SUCCEEDED(m_writeResult)) m_writeResult = result;
}

}  // namespace sidedeck
