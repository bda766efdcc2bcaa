#include "infra/thread_data.h"

#include <windows.h>

#include <atomic>
#include <list>
#include <vector>

#include "infra/handles.h"

namespace sidedeck {
namespace {

using Slots = std::vector<std::shared_ptr<void>>;

// Owns every thread's slots, so that those of threads which outlive the library are freed too.
class AllThreads {
public:
    AllThreads() : m_tls(TlsAlloc()) { InitializeCriticalSection(&m_section); }
    AllThreads(const AllThreads&) = delete;
    AllThreads& operator=(const AllThreads&) = delete;
    ~AllThreads() {
        TlsFree(m_tls);
        DeleteCriticalSection(&m_section);
    }

    Slots& OfThisThread() {
        if (Slots* existing = Existing()) return *existing;
        const auto unlock = Lock();
        Slots& made = m_threads.emplace_back();
        TlsSetValue(m_tls, &made);
        return made;
    }

    void EndThisThread() {
        const Slots* ending = Existing();
        if (!ending) return;
        TlsSetValue(m_tls, nullptr);
        const auto unlock = Lock();
        m_threads.remove_if([ending](const Slots& slots) { return &slots == ending; });
    }

private:
    Slots* Existing() const { return static_cast<Slots*>(TlsGetValue(m_tls)); }

    using Unlocker = UniqueHandle<CRITICAL_SECTION*, LeaveCriticalSection>;
    Unlocker Lock() {
        EnterCriticalSection(&m_section);
        return Unlocker{&m_section};
    }

    DWORD m_tls;
    CRITICAL_SECTION m_section{};
    std::list<Slots> m_threads;
};

// Ends when the library is unloaded.
AllThreads g_allThreads;
std::atomic<std::size_t> g_nextIndex;

}  // namespace

std::size_t detail::NewThreadDataIndex() {
    return g_nextIndex++;
}

std::shared_ptr<void>& detail::ThreadDataAt(std::size_t index) {
    Slots& slots = g_allThreads.OfThisThread();
    if (index >= slots.size()) slots.resize(index + 1);
    return slots[index];
}

void EndThreadData() noexcept {
    g_allThreads.EndThisThread();
}

}  // namespace sidedeck
