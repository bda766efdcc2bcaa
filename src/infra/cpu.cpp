#include "infra/cpu.h"

#include <cmath>
#include <optional>

#include "infra/optional_apis.h"
#include "infra/os_version.h"
#include "infra/registry.h"
#include "infra/rounding.h"
#include "infra/thread_data.h"

namespace sidedeck {
namespace {

constexpr char kProcessorKey[] = R"(HARDWARE\DESCRIPTION\System\CentralProcessor\0)";
constexpr char kSpeedValue[] = "~MHz";
constexpr int kAssumedMHz = 1000;
constexpr double kFourDecimals = 10000;

struct ProcessorFacts {
    int mhz = 0;
};

// The blocks of NtQuerySystemInformation, as far as they are read.
struct BasicInformation {
    static constexpr ULONG kClass = 0;
    BYTE before[40];
    BYTE processors;
    BYTE after[3];
};

struct PerformanceInformation {
    static constexpr ULONG kClass = 2;
    std::int64_t idleTime;
    BYTE after[304];
};

struct TimeOfDayInformation {
    static constexpr ULONG kClass = 3;
    std::int64_t bootTime;
    std::int64_t currentTime;
    BYTE after[16];
};

template <class Information>
std::optional<Information> QuerySystem() {
    auto* const query = FindExport<LONG WINAPI(ULONG, void*, ULONG, ULONG*)>(
        GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation");
    Information block{};
    if (!query || query(Information::kClass, &block, sizeof block, nullptr) != 0) {
        return std::nullopt;
    }
    return block;
}

double RoundToFourDecimals(double value) {
    return std::nearbyint(value * kFourDecimals) / kFourDecimals;
}

// Leaves `usage` as it is on failure.
void ReadUsage9x(HKEY key, DWORD& usage) {
    DWORD size = sizeof usage;
    RegQueryValueExA(key, R"(KERNEL\CPUUsage)", nullptr, nullptr, reinterpret_cast<BYTE*>(&usage),
                     &size);
}

// Windows 9x starts and stops a statistic when its value is read under a key for that purpose.
bool SwitchStatistic9x(const char* path, DWORD& usage) {
    const UniqueRegistryKey key = OpenRegistryKey(HKEY_DYN_DATA, path, KEY_ALL_ACCESS);
    if (key) ReadUsage9x(key.get(), usage);
    return key != nullptr;
}

bool SystemTellsVersion() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) != FALSE;
}

}  // namespace

bool modCPU::InitCpuInfo() {
    if (!SystemTellsVersion()) return false;
    PerThread<ProcessorFacts>().mhz = RegQueryDword(HKEY_LOCAL_MACHINE, kProcessorKey, kSpeedValue);
    return true;
}

int modCPU::CpuMHz() {
    return PerThread<ProcessorFacts>().mhz;
}

int modCPU::EnsureCpuMHz() {
    return CpuMHz() != 0 ? CpuMHz() : QueryCpuMHz();
}

int modCPU::QueryCpuMHz() {
    if (!modVersionEx::IsNTPlatform()) return kAssumedMHz;
    Variant speed = CRegistry{HKEY_LOCAL_MACHINE, kProcessorKey, kSpeedValue}.Value();
    return SUCCEEDED(VariantChangeType(&speed, &speed, 0, VT_I4)) ? speed.lVal : 0;
}

bool modCPU::IsAmdProcessor() {
    if (!modVersionEx::IsNTPlatform()) return false;
    CRegistry vendor{HKEY_LOCAL_MACHINE, kProcessorKey, "VendorIdentifier"};
    return vendor.Text().find(L"AMD") != std::wstring::npos;
}

int modCPU::RegQueryDword(HKEY root, const char* path, const char* name) {
    CRegistry entry{root, path, name};
    const Variant value = entry.Value();
    return entry.ValueType == REG_DWORD ? value.lVal : 0;
}

int ProcessorLoad(std::int64_t idle, std::int64_t elapsed, int processors) {
    const auto idleTime = static_cast<double>(idle);
    const double idleShare = elapsed != 0
                                 ? RoundToFourDecimals(idleTime / static_cast<double>(elapsed))
                                 : idleTime / kFourDecimals;
    const double load = 100 - 100 * idleShare / processors;
    return RoundHalfEven(std::floor(RoundToFourDecimals(load + 0.5)));
}

void CCPUQuery::StartQuery() {
    modVersionEx::IsNTPlatform() ? StartNT() : Start9x();
}

int CCPUQuery::QueryUsage() {
    return modVersionEx::IsNTPlatform() ? QueryNT() : Query9x();
}

void CCPUQuery::StopQuery() {
    if (!modVersionEx::IsNTPlatform()) Stop9x();
}

void CCPUQuery::StartNT() {
    const auto time = QuerySystem<TimeOfDayInformation>();
    const auto performance = QuerySystem<PerformanceInformation>();
    if (!time || !performance) return;
    m_previousIdle = performance->idleTime;
    m_previousTime = time->currentTime;
}

int CCPUQuery::QueryNT() {
    const auto basic = QuerySystem<BasicInformation>();
    const auto time = QuerySystem<TimeOfDayInformation>();
    const auto performance = QuerySystem<PerformanceInformation>();
    if (!basic || !time || !performance || basic->processors == 0) return -1;
    const std::int64_t idle = performance->idleTime;
    const std::int64_t now = time->currentTime;
    return ProcessorLoad(idle - std::exchange(m_previousIdle, idle),
                         now - std::exchange(m_previousTime, now), basic->processors);
}

void CCPUQuery::Start9x() {
    if (!SwitchStatistic9x(R"(PerfStats\StartStat)", m_usage9x)) return;
    m_statistics = OpenRegistryKey(HKEY_DYN_DATA, R"(PerfStats\StatData)", KEY_READ);
}

int CCPUQuery::Query9x() {
    if (m_statistics) ReadUsage9x(m_statistics.get(), m_usage9x);
    return LOBYTE(m_usage9x);
}

void CCPUQuery::Stop9x() {
    m_statistics.reset();
    SwitchStatistic9x(R"(PerfStats\StopStat)", m_usage9x);
}

}  // namespace sidedeck
