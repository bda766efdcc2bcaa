#pragma once

#include <ocidl.h>

#include <vector>

#include "ole/com_object.h"

namespace sidedeck {

// It shares the control's reference count, but has an identity of its own.
class ConnectionPoint final : public ComPart<IConnectionPoint> {
public:
    struct Connection {
        ComPtr<IUnknown> sink;  // Really the interface that is called.
        DWORD cookie;
    };

    // A sink that lacks the interface `iid` is asked for `substitute`.
    ConnectionPoint(IConnectionPointContainer& container, REFIID iid, REFIID substitute)
        : ComPart(container), m_container(container), m_iid(iid), m_substitute(substitute) {}

    const IID& Interface() const { return m_iid; }

    // A sink may connect or disconnect any sink meanwhile. One that is gone is not called.
    template <class Sink, class Call>
    void ForEachSink(Call call) {
        for (const Connection& connection : std::vector(m_connections)) {
            if (IsConnected(connection.cookie)) call(static_cast<Sink&>(*connection.sink));
        }
    }

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override;
    STDMETHODIMP GetConnectionInterface(IID* iid) noexcept override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** out) noexcept override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) noexcept override;
    STDMETHODIMP Unadvise(DWORD cookie) noexcept override;
    STDMETHODIMP EnumConnections(IEnumConnections** connections) noexcept override;

private:
    bool IsConnected(DWORD cookie) const;

    IConnectionPointContainer& m_container;
    IID m_iid;
    IID m_substitute;
    std::vector<Connection> m_connections;
    DWORD m_lastCookie = 0;
};

// The control's two outgoing interfaces: its events, and changes of its properties.
class Connections final : public ComPart<IConnectionPointContainer> {
public:
    Connections(IUnknown& control, REFIID events)
        : ComPart(control), m_events(*this, events, IID_IDispatch) {}

    void Raise(DISPID event, const std::vector<Variant>& arguments);
    void NotifyChanged(DISPID property);

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) noexcept override;
    STDMETHODIMP FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept override;

private:
    ConnectionPoint m_events;
    ConnectionPoint m_changes{*this, IID_IPropertyNotifySink, IID_IPropertyNotifySink};
};

}  // namespace sidedeck
