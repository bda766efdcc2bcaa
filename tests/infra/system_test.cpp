#include <doctest.h>

#include "infra/cpu.h"
#include "infra/os_version.h"
#include "infra/safe_array.h"
#include "infra/scoped.h"
#include "infra/system_queries.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

using namespace modVersionEx;

std::string PassedVersionTests() {
    const std::pair<const char*, bool> tests[] = {
        {"NT ", IsNTPlatform()},     {"NT4 ", IsWinNT4()},      {"2000 ", IsWin2000()},
        {"NT5 ", IsWin2000Family()}, {"XP ", IsWinXP()},        {"2003 ", IsWin2003()},
        {"XP+ ", IsXPOrLater()},     {"NT6 ", IsVistaFamily()}, {"SP+ ", IsXPSP1OrSP2OrLater()},
    };
    std::string passed;
    for (const auto& [name, result] : tests) {
        if (result) passed += name;
    }
    return passed;
}

TEST_CASE("Windows 98 is recognised" * doctest::test_suite("[win98]")) {
    CHECK(PassedVersionTests().empty());
    CHECK(modCPU::QueryCpuMHz() == 1000);
}

TEST_CASE("Windows NT 4 is recognised" * doctest::test_suite("[nt40]")) {
    CHECK(PassedVersionTests() == "NT NT4 ");
}

TEST_CASE("Windows 2000 is recognised" * doctest::test_suite("[win2k]")) {
    CHECK(PassedVersionTests() == "NT 2000 NT5 ");
}

TEST_CASE("Windows XP with service pack 3 is recognised" * doctest::test_suite("[winxp]")) {
    CHECK(PassedVersionTests() == "NT NT5 XP XP+ ");
}

TEST_CASE("Windows Server 2003 is recognised" * doctest::test_suite("[win2003]")) {
    CHECK(PassedVersionTests() == "NT NT5 2003 XP+ SP+ ");
}

TEST_CASE("Windows 7 belongs to the Vista family") {
    CHECK(PassedVersionTests() == "NT XP+ NT6 SP+ ");
}

TEST_CASE("libraries are looked for in the system directory only") {
    CHECK(IsDllAvailable("Msimg32.dll"));
    CHECK(ApiExists("TrackMouseEvent", "User32"));
    CHECK(ApiExists("GetOpenFileNameA", "Comdlg32"));
    CHECK_FALSE(ApiExists("Absent", "User32"));

    const char planted[] = "planted.dll";
    REQUIRE(CopyFileA(ToAnsi(SystemDirectory() + L"\\msimg32.dll").c_str(), planted, FALSE));
    const ScopeExit remove([&] { DeleteFileA(planted); });
    CHECK_FALSE(IsDllAvailable(planted));
    CHECK_FALSE(ApiExists("AlphaBlend", planted));
}

TEST_CASE("the processor load is the share of time not spent idle") {
    CHECK(ProcessorLoad(250, 1000, 1) == 75);
    CHECK(ProcessorLoad(3000, 1000, 4) == 25);
    CHECK(ProcessorLoad(395, 1000, 1) == 61);
    CHECK(ProcessorLoad(39504, 100000, 1) == 61);  // The share is rounded to 0.3950 first.
    CHECK(ProcessorLoad(0, 0, 2) == 100);
}

TEST_CASE("the system tells the processor's speed and load") {
    REQUIRE(modCPU::InitCpuInfo());
    CHECK(modCPU::CpuMHz() > 0);
    CHECK(modCPU::CpuMHz() == modCPU::QueryCpuMHz());

    // Without a first sample the stretch is long, so the coarse clocks cannot upset the result.
    const int load = CCPUQuery().QueryUsage();
    CHECK(load >= 0);
    CHECK(load <= 100);
}

TEST_CASE("an unusable array has the upper bound -1") {
    using modArrayEx::SafeUBound;
    const UniqueHandle<SAFEARRAY*, SafeArrayDestroy> owner{SafeArrayCreateVector(VT_UI1, 0, 6)};
    SAFEARRAY* array = owner.get();
    VARIANT value{};
    CHECK(SafeUBound(value) == -1);
    value.vt = VT_ARRAY | VT_UI1;
    CHECK(SafeUBound(value) == -1);
    value.parray = array;
    CHECK(SafeUBound(value) == 5);
    CHECK(SafeUBound(value, 0) == -1);
    CHECK(SafeUBound(value, 2) == -1);
    value.vt |= VT_BYREF;
    value.pparray = &array;
    CHECK(SafeUBound(value) == 5);
    array = nullptr;
    CHECK(SafeUBound(value) == -1);
}

}  // namespace
}  // namespace sidedeck
