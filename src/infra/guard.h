// The exception guards of the library's boundaries: COM methods, window procedures and callbacks.
#pragma once

#include <windows.h>

#include <new>
#include <type_traits>

namespace sidedeck {

// Runs `body`, which returns an HRESULT or nothing, and turns an exception into a failure code.
template <class Body>
HRESULT Guarded(Body&& body) noexcept {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Body>>) {
            body();
            return S_OK;
        } else {
            return body();
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

}  // namespace sidedeck
