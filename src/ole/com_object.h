// The two ways to answer IUnknown: as an object of its own, or as a part of one.
#pragma once

#include <utility>

#include "infra/com.h"
#include "infra/guard.h"
#include "infra/module.h"

namespace sidedeck {

// Puts a counted reference where a caller asked for one.
template <class Interface>
HRESULT HandOut(std::type_identity_t<Interface>* object, Interface** out) noexcept {
    if (!out) return E_POINTER;
    *out = ComPtr<Interface>(object).Detach();
    return S_OK;
}

// Puts a plain value where a caller asked for one.
template <class T>
HRESULT Answer(std::type_identity_t<T> value, T* out) noexcept {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// Puts a copy of a text, in the task allocator's memory, where a caller asked for one.
inline HRESULT AnswerText(std::wstring_view text, LPOLESTR* out) noexcept {
    if (!out) return E_POINTER;
    *out = static_cast<wchar_t*>(CoTaskMemAlloc((text.size() + 1) * sizeof(wchar_t)));
    if (!*out) return E_OUTOFMEMORY;
    (*out)[text.copy(*out, text.size())] = L'\0';
    return S_OK;
}

// Fails a call, and clears the pointer that it was to give.
template <class T>
HRESULT Refuse(HRESULT reason, T** out) noexcept {
    if (out) *out = nullptr;
    return reason;
}

// The end of a QueryInterface; `found` is null when the object lacks the interface.
inline HRESULT AnswerQuery(IUnknown* found, void** out) noexcept {
    if (!out) return E_POINTER;
    *out = ComPtr<IUnknown>(found).Detach();
    return found ? S_OK : E_NOINTERFACE;
}

// The first of the named interfaces of `object` that `iid` asks for, or null.
template <class... Interfaces, class Object>
IUnknown* MatchInterface(Object* object, REFIID iid) noexcept {
    IUnknown* found = nullptr;
    ((iid == __uuidof(Interfaces) && (found = static_cast<Interfaces*>(object))) || ...);
    return found;
}

// Counts the references to an object that derives from `Bases`. Make it with MakeCom.
template <class... Bases>
class Counted : public Bases... {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override {
        return AnswerQuery(FindInterface(iid), out);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return InterlockedIncrement(&m_references); }
    STDMETHODIMP_(ULONG) Release() noexcept override {
        const long left = InterlockedDecrement(&m_references);
        if (left == 0) delete this;
        return left;
    }

protected:
    virtual IUnknown* FindInterface(REFIID iid) noexcept = 0;

private:
    ModuleLock m_lock;
    long m_references = 1;
};

// A counted object that answers for exactly the interfaces named.
template <class First, class... Others>
class ComObject : public Counted<First, Others...> {
protected:
    IUnknown* FindInterface(REFIID iid) noexcept override {
        if (iid == IID_IUnknown) return static_cast<First*>(this);
        return MatchInterface<First, Others...>(this, iid);
    }
};

template <class Object, class... Arguments>
ComPtr<Object> MakeCom(Arguments&&... arguments) {
    return ComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}

// Some interfaces of a larger object, whose identity and reference count they share.
template <class... Interfaces>
class ComPart : public Interfaces... {
public:
    explicit ComPart(IUnknown& whole) : m_whole(whole) {}
    ComPart(const ComPart&) = delete;
    ComPart& operator=(const ComPart&) = delete;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override {
        return m_whole.QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return m_whole.AddRef(); }
    STDMETHODIMP_(ULONG) Release() noexcept override { return m_whole.Release(); }

protected:
    // Guarded, for a method that calls out: whoever is called may let go of the object.
    template <class Body>
    HRESULT Enter(Body&& body) noexcept {
        const ComPtr<IUnknown> alive(&m_whole);
        return Guarded(std::forward<Body>(body));
    }

private:
    IUnknown& m_whole;
};

}  // namespace sidedeck
