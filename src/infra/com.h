// Owners of COM references, strings and variants.
#pragma once

#include <ole2.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "infra/handles.h"

namespace sidedeck {

// A counted reference to anything that has AddRef and Release.
template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    explicit ComPtr(T* object) : m_object(object) {
        if (m_object) m_object->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
    ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    // Takes over a reference that is already counted.
    static ComPtr Adopt(T* object) {
        ComPtr owner;
        owner.m_object = object;
        return owner;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    T* Detach() { return std::exchange(m_object, nullptr); }
    void Reset() {
        if (T* object = Detach()) object->Release();
    }

    // Where a call is to put a new reference.
    T** Put() {
        Reset();
        return &m_object;
    }
    // Where a call finds the reference, and may exchange it for another.
    T** InOut() { return &m_object; }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

private:
    T* m_object = nullptr;
};

// The interface of an object; null when the object is null or lacks it.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(__uuidof(Interface), &found))) return nullptr;
    return ComPtr<Interface>::Adopt(static_cast<Interface*>(found));
}

using UniqueBstr = UniqueHandle<BSTR, SysFreeString>;

inline UniqueBstr MakeBstr(std::wstring_view text) {
    return UniqueBstr{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))};
}

// The whole text of a BSTR, NULs included. A null BSTR is the empty text.
inline std::wstring TextOf(BSTR text) {
    return text ? std::wstring(text, SysStringLen(text)) : std::wstring();
}

constexpr VARIANT_BOOL ToVariantBool(bool value) {
    return value ? VARIANT_TRUE : VARIANT_FALSE;
}

// A by-reference value whose pointer is null: what a caller or a container may give for nothing.
inline bool IsNullReference(const VARIANT& value) {
    return (value.vt & VT_BYREF) && !value.byref;
}

// A VARIANT that clears itself. It adds no data, so an array of them is an array of VARIANTs.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    explicit Variant(bool value) : Variant() {
        vt = VT_BOOL;
        boolVal = ToVariantBool(value);
    }
    explicit Variant(short value) : Variant() {
        vt = VT_I2;
        iVal = value;
    }
    explicit Variant(long value) : Variant() {
        vt = VT_I4;
        lVal = value;
    }
    explicit Variant(int value) : Variant(static_cast<long>(value)) {}
    explicit Variant(float value) : Variant() {
        vt = VT_R4;
        fltVal = value;
    }
    explicit Variant(CY value) : Variant() {
        vt = VT_CY;
        cyVal = value;
    }
    explicit Variant(std::wstring_view text) : Variant() {
        vt = VT_BSTR;
        bstrVal = MakeBstr(text).release();
    }
    explicit Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    explicit Variant(IDispatch* object) : Variant() {
        vt = VT_DISPATCH;
        pdispVal = ComPtr<IDispatch>(object).Detach();
    }
    Variant(const Variant& other) : Variant() { VariantCopy(this, const_cast<Variant*>(&other)); }
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    ~Variant() { VariantClear(this); }

    Variant& operator=(Variant other) noexcept {
        std::swap<VARIANT>(*this, other);
        return *this;
    }

    VARIANT Detach() { return std::exchange<VARIANT>(*this, VARIANT{}); }
};

}  // namespace sidedeck
