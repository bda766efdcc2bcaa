// The processor's speed, vendor and load.
#pragma once

#include <cstdint>

#include "infra/handles.h"

namespace sidedeck {

namespace modCPU {

// Reads the speed for CpuMHz. False when the system does not even tell its version.
bool InitCpuInfo();

// 0 until InitCpuInfo has run on this thread, and where the system gives no speed.
int CpuMHz();

// CpuMHz, or QueryCpuMHz where that is 0.
int EnsureCpuMHz();

// Asks afresh. Outside the NT family it assumes 1000.
int QueryCpuMHz();

bool IsAmdProcessor();

// 0 when the value is missing or not a DWORD.
int RegQueryDword(HKEY root, const char* path, const char* name);

}  // namespace modCPU

// The load in percent over a stretch of time, of which the processors together spent `idle` idle.
// Both are in units of 100 ns. A stretch of no length counts as fully loaded.
int ProcessorLoad(std::int64_t idle, std::int64_t elapsed, int processors);

// One measurement of the processor load.
class CCPUQuery {
public:
    void StartQuery();
    // The load in percent since the last sample; -1 when NT does not tell.
    int QueryUsage();
    void StopQuery();

private:
    void StartNT();
    int QueryNT();
    void Start9x();
    int Query9x();
    void Stop9x();

    std::int64_t m_previousIdle = 0;
    std::int64_t m_previousTime = 0;
    UniqueRegistryKey m_statistics;
    DWORD m_usage9x = 0;
};

}  // namespace sidedeck
