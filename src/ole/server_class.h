// The classes that a library serves: their factories and their entries in the registry.
#pragma once

#include <span>

#include "infra/com.h"

namespace sidedeck {

struct ServerClass {
    const CLSID& clsid;
    const wchar_t* description;
    ComPtr<IUnknown> (*create)();
    // Only a control has these two.
    const wchar_t* progId = nullptr;
    int toolboxBitmap = 0;
};

HRESULT GetClassObject(std::span<const ServerClass> classes, REFCLSID clsid, REFIID iid,
                       void** out) noexcept;

// Both cover the module's type library too. A registration that fails is taken back.
HRESULT RegisterServer(std::span<const ServerClass> classes) noexcept;
HRESULT UnregisterServer(std::span<const ServerClass> classes) noexcept;

}  // namespace sidedeck
