#include "infra/registry.h"

#include "infra/cpu.h"
#include "scratch_key.h"

namespace sidedeck {
namespace {

using namespace std::string_view_literals;

constexpr char kSection[] = "Software\\SidedeckRegistryTest";

struct StoredValue {
    Variant ReadBack(DWORD type, std::string_view bytes) {
        key.Set("value", type, bytes);
        return entry.Value();
    }
    std::wstring TextBack(DWORD type, std::string_view bytes) {
        const Variant value = ReadBack(type, bytes);
        REQUIRE(value.vt == VT_BSTR);
        return TextOf(value.bstrVal);
    }

    ScratchKey key{kSection};
    CRegistry entry{HKEY_CURRENT_USER, kSection, "value"};
};

TEST_CASE_FIXTURE(StoredValue, "registry strings lose their terminator and nothing else") {
    SetEnvironmentVariableA("SIDEDECK_TEST", "something longer than its name");
    CHECK(TextBack(REG_SZ, "abc\0"sv) == L"abc");
    CHECK(TextBack(REG_SZ, "abcd"sv.substr(0, 3)) == L"abc");
    CHECK(TextBack(REG_SZ, "x"sv.substr(0, 0)).empty());
    CHECK(TextBack(REG_MULTI_SZ, "a\0b\0\0"sv) == L"a\0b\0"sv);
    CHECK(TextBack(REG_EXPAND_SZ, "%SIDEDECK_TEST%!\0"sv) == L"something longer than its name!");
}

TEST_CASE_FIXTURE(StoredValue, "other registry values are read by their type") {
    CHECK(ReadBack(REG_DWORD, "\1\2\3\4").lVal == 0x04030201);
    CHECK(modCPU::RegQueryDword(HKEY_CURRENT_USER, kSection, "value") == 0x04030201);
    CHECK(ReadBack(REG_DWORD_BIG_ENDIAN, "\1\2\3\4").lVal == 0x01020304);
    CHECK(modCPU::RegQueryDword(HKEY_CURRENT_USER, kSection, "value") == 0);

    const Variant binary = ReadBack(REG_BINARY, "\1\2\3");
    REQUIRE(binary.vt == (VT_ARRAY | VT_UI1));
    CHECK(std::string_view(static_cast<const char*>(binary.parray->pvData),
                           binary.parray->rgsabound[0].cElements) == "\1\2\3\0"sv);
}

TEST_CASE_FIXTURE(StoredValue, "a missing registry value or key gives the default") {
    CHECK(entry.Value().vt == VT_EMPTY);
    entry.DefaultValue = Variant(L"fallback");
    CHECK(entry.Text() == L"fallback");
    entry.Section += "\\absent";
    CHECK(entry.Text() == L"fallback");
}

}  // namespace
}  // namespace sidedeck
