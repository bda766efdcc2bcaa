#include "infra/registry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "infra/text.h"

namespace sidedeck {
namespace {

std::optional<std::string> ReadBytes(HKEY key, const char* name, DWORD& type) {
    DWORD size = 0;
    if (RegQueryValueExA(key, name, nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

// The registry does not insist on a string's terminator.
std::string WithoutTerminator(std::string text) {
    if (text.ends_with('\0')) text.pop_back();
    return text;
}

std::string ExpandEnvStr(const std::string& text) {
    // The ANSI function may need one byte more than it asks for.
    std::string expanded(ExpandEnvironmentStringsA(text.c_str(), nullptr, 0) + 1, '\0');
    const DWORD size = ExpandEnvironmentStringsA(text.c_str(), expanded.data(), expanded.size());
    if (size == 0 || size > expanded.size()) return text;
    expanded.resize(std::strlen(expanded.c_str()));
    return expanded;
}

long LongOf(const std::string& bytes) {
    long number = 0;
    std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
    return number;
}

long SwapEndian(long number) {
    return static_cast<long>(_byteswap_ulong(number));
}

Variant TerminatedByteArray(const std::string& bytes) {
    Variant array;
    array.parray = SafeArrayCreateVector(VT_UI1, 0, bytes.size() + 1);
    if (!array.parray) throw std::bad_alloc();
    array.vt = VT_ARRAY | VT_UI1;
    std::memcpy(array.parray->pvData, bytes.c_str(), bytes.size() + 1);
    return array;
}

}  // namespace

UniqueRegistryKey OpenRegistryKey(HKEY root, const char* path, REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path, 0, access, &key) != ERROR_SUCCESS) return nullptr;
    return UniqueRegistryKey{key};
}

std::wstring RegReadString(HKEY root, const char* path, const char* name) {
    const UniqueRegistryKey key = OpenRegistryKey(root, path);
    DWORD type = REG_NONE;
    const auto bytes = key ? ReadBytes(key.get(), name, type) : std::nullopt;
    return bytes ? ToWide(WithoutTerminator(*bytes)) : std::wstring();
}

Variant CRegistry::Value() {
    const UniqueRegistryKey key = OpenRegistryKey(RootKey, Section.c_str());
    if (!key) return DefaultValue;
    const auto bytes = ReadBytes(key.get(), ValueName.c_str(), ValueType);
    if (!bytes) return DefaultValue;

    switch (ValueType) {
        case REG_SZ:
        case REG_MULTI_SZ: return Variant(ToWide(WithoutTerminator(*bytes)));
        case REG_EXPAND_SZ: return Variant(ToWide(ExpandEnvStr(*bytes)));
        case REG_DWORD: return Variant(LongOf(*bytes));
        case REG_DWORD_BIG_ENDIAN: return Variant(SwapEndian(LongOf(*bytes)));
        default: return TerminatedByteArray(*bytes);
    }
}

std::wstring CRegistry::Text() {
    Variant value = Value();
    if (FAILED(VariantChangeType(&value, &value, 0, VT_BSTR))) return {};
    return TextOf(value.bstrVal);
}

}  // namespace sidedeck
