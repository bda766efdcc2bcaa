#pragma once

#include <doctest.h>

#include <string_view>

#include "infra/handles.h"

namespace sidedeck {

// A key under HKEY_CURRENT_USER that lasts as long as this object.
class ScratchKey {
public:
    explicit ScratchKey(const char* path) {
        HKEY key = nullptr;
        REQUIRE(RegCreateKeyA(HKEY_CURRENT_USER, path, &key) == ERROR_SUCCESS);
        m_key.reset(key);
    }
    ~ScratchKey() { RegDeleteKeyA(m_key.get(), ""); }

    void Set(const char* name, DWORD type, std::string_view bytes) const {
        REQUIRE(RegSetValueExA(m_key.get(), name, 0, type,
                               reinterpret_cast<const BYTE*>(bytes.data()),
                               bytes.size()) == ERROR_SUCCESS);
    }

private:
    UniqueRegistryKey m_key;
};

}  // namespace sidedeck
