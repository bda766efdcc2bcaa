#pragma once

#include <ocidl.h>

#include <string>

#include "infra/com.h"

namespace sidedeck {

// Typed access to a container's bag. A key that is absent, or whose value cannot be converted,
// reads as the default; a value equal to its default is not written.
class PropertyBag {
public:
    explicit PropertyBag(IPropertyBag& bag, IErrorLog* log = nullptr) : m_bag(bag), m_log(log) {}

    bool ReadBool(const std::wstring& key, bool fallback) const;
    short ReadShort(const std::wstring& key, short fallback) const;
    long ReadLong(const std::wstring& key, long fallback) const;  // Colours too.
    CY ReadCurrency(const std::wstring& key, CY fallback) const;
    std::wstring ReadText(const std::wstring& key, const std::wstring& fallback = {}) const;
    // The default of these three is null or Empty.
    ComPtr<IFontDisp> ReadFont(const std::wstring& key) const;
    ComPtr<IPictureDisp> ReadPicture(const std::wstring& key) const;
    Variant ReadVariant(const std::wstring& key) const;

    void WriteBool(const std::wstring& key, bool value, bool fallback);
    void WriteShort(const std::wstring& key, short value, short fallback);
    void WriteLong(const std::wstring& key, long value, long fallback);
    void WriteCurrency(const std::wstring& key, CY value, CY fallback);
    void WriteText(const std::wstring& key, const std::wstring& value,
                   const std::wstring& fallback = {});
    void WriteFont(const std::wstring& key, IFontDisp* font);
    void WritePicture(const std::wstring& key, IPictureDisp* picture);
    void WriteVariant(const std::wstring& key, const VARIANT& value);

    // The first refusal of a write, or S_OK.
    HRESULT WriteResult() const { return m_writeResult; }

private:
    Variant Fetch(const std::wstring& key, VARTYPE wanted) const;
    Variant ReadLike(const std::wstring& key, const Variant& fallback) const;

    IPropertyBag& m_bag;
    IErrorLog* m_log;
    HRESULT m_writeResult = S_OK;
};

}  // namespace sidedeck
