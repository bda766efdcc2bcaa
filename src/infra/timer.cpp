#include "infra/timer.h"

#include <algorithm>
#include <array>

#include "infra/guard.h"
#include "infra/thread_data.h"

namespace sidedeck {
namespace {

constexpr std::size_t kTimersPerThread = 100;

struct TimerTable {
    std::array<CTimer*, kTimersPerThread> running{};
};

auto& RunningTimers() {
    return PerThread<TimerTable>().running;
}

void CALLBACK TimerProc(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/) noexcept {
    Guarded([id] {
        for (const CTimer* timer : RunningTimers()) {
            if (!timer || timer->TimerID() != id) continue;
            // The handler may destroy the timer, and with it the lock and the handler itself.
            const ModuleLock lock;
            if (const auto handler = timer->TimerEventNotify) handler();
            return;
        }
    });
}

}  // namespace

bool CTimer::SetInterval(int milliseconds) {
    if (milliseconds == m_interval) return true;
    Stop();
    return milliseconds < 1 || Start(milliseconds);
}

bool CTimer::Start(int milliseconds) {
    auto& timers = RunningTimers();
    const auto place = std::ranges::find(timers, nullptr);
    if (place == timers.end()) return false;
    m_id = SetTimer(nullptr, 0, milliseconds, TimerProc);
    if (m_id == 0) return false;
    *place = this;
    m_interval = milliseconds;
    m_lock.emplace();
    return true;
}

void CTimer::Stop() {
    if (m_id == 0) return;
    KillTimer(nullptr, m_id);
    std::ranges::replace(RunningTimers(), this, nullptr);
    m_id = 0;
    m_interval = 0;
    m_lock.reset();
}

}  // namespace sidedeck
