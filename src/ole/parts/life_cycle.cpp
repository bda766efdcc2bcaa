#include "ole/parts/life_cycle.h"

#include "infra/scoped.h"
#include "ole/parts/control_parts.h"

namespace sidedeck {
namespace {

// Reads from one bag and notes in another what was found.
class RecordingBag final : public ComObject<IPropertyBag> {
public:
    RecordingBag(IPropertyBag& source, MemoryBag& record) : m_source(source), m_record(record) {}

    STDMETHODIMP Read(LPCOLESTR key, VARIANT* value, IErrorLog* log) noexcept override {
        const HRESULT result = m_source.Read(key, value, log);
        if (SUCCEEDED(result)) m_record.Write(key, value);
        return result;
    }
    STDMETHODIMP Write(LPCOLESTR, VARIANT*) noexcept override { return E_ACCESSDENIED; }

private:
    IPropertyBag& m_source;
    MemoryBag& m_record;
};

}  // namespace

void LifeCycle::Initialize() {
    m_parts.window.Create();
    m_parts.control.UserControl_Initialize();
}

void LifeCycle::InitNew() {
    if (HasStarted()) return;
    m_awaitingBag = nullptr;
    m_phase = Phase::AwaitingSite;
    if (m_parts.site.Client()) EnsureStarted();
}

HRESULT LifeCycle::Load(IPropertyBag& bag, IErrorLog* log) {
    if (m_phase == Phase::Starting || IsTerminated()) return E_UNEXPECTED;
    if (HasStarted() || m_parts.site.Client()) {
        Start(&bag, log);
    } else {
        m_awaitingBag = CopyOf(bag, log);
        m_phase = Phase::AwaitingSite;
    }
    return S_OK;
}

// A container's bag is good only during Load, and cannot list its keys. So a throw-away control
// reads it in design mode, and what that one asked for is kept.
ComPtr<MemoryBag> LifeCycle::CopyOf(IPropertyBag& bag, IErrorLog* log) const {
    auto copy = MakeCom<MemoryBag>();
    const auto reader = m_parts.createAnother();
    reader.parts.site.AssumeDesignMode();
    reader.parts.life.Start(MakeCom<RecordingBag>(bag, *copy).get(), log);
    return copy;
}

void LifeCycle::SiteArrived() {
    if (m_phase == Phase::AwaitingSite) EnsureStarted();
}

void LifeCycle::EnsureStarted() {
    if (!HasStarted()) Start(std::exchange(m_awaitingBag, nullptr).get(), nullptr);
}

void LifeCycle::Start(IPropertyBag* saved, IErrorLog* log) {
    {
        m_phase = Phase::Starting;
        const ScopeExit finish([this] {
            if (!IsTerminated()) m_phase = Phase::Running;
        });
        if (saved) {
            PropertyBag bag(*saved, log);
            m_parts.control.UserControl_ReadProperties(bag);
        } else {
            m_parts.control.UserControl_InitProperties();
        }
    }
    Handlers().UserControl_Resize();
}

void LifeCycle::Terminate() noexcept {
    if (std::exchange(m_terminating, true)) return;
    m_parts.activation.InPlaceDeactivate();
    m_phase = Phase::Terminated;
    m_awaitingBag = nullptr;
    Guarded([this] { m_parts.control.UserControl_Terminate(); });
    m_parts.window.Destroy();
}

ControlHandlers& LifeCycle::Handlers() {
    return IsRunning() ? m_parts.control : m_deafHandlers;
}

}  // namespace sidedeck
