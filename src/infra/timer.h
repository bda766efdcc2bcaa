#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "infra/module.h"

namespace sidedeck {

// Ticks in the message loop of the thread that started it.
class CTimer {
public:
    CTimer() = default;
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    ~CTimer() { Stop(); }

    // The handler may stop, restart or destroy the timer.
    std::function<void()> TimerEventNotify;

    // In milliseconds; 0 while stopped.
    int Interval() const { return m_interval; }

    // Below 1 it stops the timer, and the present interval leaves it running as it is. False, with
    // the timer stopped, when the system has no timer to give or the thread has 100 running.
    bool SetInterval(int milliseconds);

    UINT_PTR TimerID() const { return m_id; }

private:
    bool Start(int milliseconds);
    void Stop();

    int m_interval = 0;
    UINT_PTR m_id = 0;
    std::optional<ModuleLock> m_lock;
};

}  // namespace sidedeck
