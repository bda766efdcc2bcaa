#pragma once

#include "ole/control_handlers.h"
#include "ole/memory_bag.h"

namespace sidedeck {

struct ControlParts;

// Decides when the control starts and ends. The start needs the mode, which only a site can tell,
// so without one it waits until a site arrives or someone needs the control.
class LifeCycle {
public:
    explicit LifeCycle(ControlParts& parts) : m_parts(parts) {}

    void Initialize();
    void InitNew();
    HRESULT Load(IPropertyBag& bag, IErrorLog* log);
    void SiteArrived();
    void EnsureStarted();
    void Terminate() noexcept;

    bool IsRunning() const { return m_phase == Phase::Running; }
    bool IsTerminated() const { return m_phase == Phase::Terminated; }

    // The control while it runs; before and after, handlers that do nothing.
    ControlHandlers& Handlers();

private:
    enum class Phase { Created, AwaitingSite, Starting, Running, Terminated };

    bool HasStarted() const { return m_phase > Phase::AwaitingSite; }
    void Start(IPropertyBag* saved, IErrorLog* log);
    ComPtr<MemoryBag> CopyOf(IPropertyBag& bag, IErrorLog* log) const;

    ControlParts& m_parts;
    Phase m_phase = Phase::Created;
    bool m_terminating = false;
    ComPtr<MemoryBag> m_awaitingBag;
    ControlHandlers m_deafHandlers;
};

}  // namespace sidedeck
