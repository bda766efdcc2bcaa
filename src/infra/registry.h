#pragma once

#include <string>

#include "infra/com.h"
#include "infra/handles.h"

namespace sidedeck {

// Null when the key cannot be opened.
UniqueRegistryKey OpenRegistryKey(HKEY root, const char* path, REGSAM access = KEY_QUERY_VALUE);

// The bytes of a value as text, whatever its type. Empty when it cannot be read.
std::wstring RegReadString(HKEY root, const char* path, const char* name);

// Names one registry value and reads it.
struct CRegistry {
    HKEY RootKey = HKEY_CURRENT_USER;
    std::string Section{};
    std::string ValueName{};  // Empty for the key's unnamed value.
    Variant DefaultValue{};
    DWORD ValueType = REG_NONE;  // Set by a read to the type found.

    // A string (expanded, if it is of that type), a Long, or for any other type a byte array with
    // one 0 appended. DefaultValue when the value cannot be read.
    Variant Value();

    // Value() converted to text; empty when it cannot be.
    std::wstring Text();
};

}  // namespace sidedeck
