// The type library in this module's own resources. It needs no registration.
#pragma once

#include <memory>
#include <string>

#include "infra/com.h"

namespace sidedeck {

// The full path of this module; empty when it cannot be had.
std::wstring ModulePath();

// Null when the module has none.
ComPtr<ITypeLib> LoadOwnTypeLibrary();

// Loads the library at first use, and keeps it for as long as any object on the thread shares it.
class SharedTypeLibrary {
public:
    SharedTypeLibrary();

    // Null when there is no such type.
    ComPtr<ITypeInfo> Describe(REFGUID type) const noexcept;

private:
    std::shared_ptr<ComPtr<ITypeLib>> m_library;
};

}  // namespace sidedeck
