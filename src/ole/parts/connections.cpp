/*
 * Keeps the sinks that a container connects and calls them when the control raises an event or a
 * property changes. Advise stores a sink under a cookie, Unadvise removes it by that cookie, and
 * Raise and NotifyChanged reach the sinks through ForEachSink, which walks a copy of the list and
 * checks each cookie against the live one.
 */
#include "ole/parts/connections.h"

#include <olectl.h>

#include <algorithm>

#include "ole/enumerator.h"
#include "ole/late_binding.h"

namespace sidedeck {
namespace {

using Connection = ConnectionPoint::Connection;
using Point = ComPtr<IConnectionPoint>;

// The temporary ComPtr adds a reference and Detach passes it on, because whoever receives a
// CONNECTDATA must release its pointer.
CONNECTDATA CopyConnection(const Connection& connection) {
    return {ComPtr(connection.sink).Detach(), connection.cookie};
}

IConnectionPoint* CopyPoint(const Point& point) {
    return Point(point).Detach();
}

using ConnectionEnumerator = Enumerator<IEnumConnections, CONNECTDATA, Connection, CopyConnection>;
using PointEnumerator = Enumerator<IEnumConnectionPoints, IConnectionPoint*, Point, CopyPoint>;

}  // namespace

// Looks for the cookie and not the sink: a sink that disconnects and connects again during a round
// gets a new cookie, so its old entry in the copied list is skipped.
bool ConnectionPoint::IsConnected(DWORD cookie) const {
    return std::ranges::find(m_connections, cookie, &Connection::cookie) != m_connections.end();
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** out) noexcept {
    // Only these two interfaces are answered. The control's others are reached through
    // GetConnectionPointContainer, which keeps the point's identity apart from the control's.
    return AnswerQuery(MatchInterface<IUnknown, IConnectionPoint>(this, iid), out);
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) noexcept {
    return Answer(m_iid, iid);
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** out) noexcept {
    return HandOut(&m_container, out);
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) noexcept {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    ComPtr<IUnknown> callable;
    // The sink's own interface is preferred. For events the substitute is IDispatch, which suits
    // sinks that implement only that; for property changes both ids are the same.
    if (FAILED(sink->QueryInterface(m_iid, callable.PutVoid())) &&
        FAILED(sink->QueryInterface(m_substitute, callable.PutVoid()))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    return Enter([&] {
        // Counting up before use makes the first cookie 1, so the 0 stored above can't be mistaken
        // for a connection.
        m_connections.push_back({callable, ++m_lastCookie});
        *cookie = m_lastCookie;
    });
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) noexcept {
    return Enter([&]() -> HRESULT {
        const auto found = std::ranges::find(m_connections, cookie, &Connection::cookie);
        if (found == m_connections.end()) return CONNECT_E_NOCONNECTION;
        // Released only once the list is whole again, since a dying sink may call back.
        const auto sink = std::move(found->sink);
        m_connections.erase(found);
        return S_OK;
    });
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) noexcept {
    return Enter(
        [&] { return HandOut(MakeCom<ConnectionEnumerator>(m_connections).get(), connections); });
}

void Connections::Raise(DISPID event, const std::vector<Variant>& arguments) {
    // InvokeById takes its arguments by value and reverses them in place, so each sink needs the
    // fresh copy made here. Its result is dropped, and one failing sink doesn't keep the event
    // from the next.
    m_events.ForEachSink<IDispatch>(
        [&](IDispatch& sink) { InvokeById(&sink, event, DISPATCH_METHOD, arguments); });
}

void Connections::NotifyChanged(DISPID property) {
    m_changes.ForEachSink<IPropertyNotifySink>(
        [&](IPropertyNotifySink& sink) { sink.OnChanged(property); });
}

HRESULT Connections::EnumConnectionPoints(IEnumConnectionPoints** points) noexcept {
    return Enter([&] {
        const std::vector both{Point(&m_events), Point(&m_changes)};
        return HandOut(MakeCom<PointEnumerator>(both).get(), points);
    });
}

HRESULT Connections::FindConnectionPoint(REFIID iid, IConnectionPoint** point) noexcept {
    for (ConnectionPoint* candidate : {&m_events, &m_changes}) {
        // Only the declared id counts, not the substitute: asking for IDispatch finds the events
        // only if that is their declared id.
        if (iid == candidate->Interface()) return HandOut(candidate, point);
    }
    return Refuse(CONNECT_E_NOCONNECTION, point);
}

}  // namespace sidedeck
