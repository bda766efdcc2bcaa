// Listening to a control.
#pragma once

#include <ocidl.h>

#include "host/late_bound.h"

namespace sidedeck::host {

struct Event {
    DISPID id;
    std::wstring name;
    Arguments arguments;

    // Such as "HeaderClosing(news, False)". A group or an item appears as its key.
    std::wstring Text() const;
    // Sets the last argument, which is bCancel in the events that can be cancelled.
    void Cancel() const;
};

// A sink's connection to a control, which ends with this object. It holds the control.
class Connection {
public:
    Connection() = default;
    Connection(IUnknown& control, REFIID outgoing, IUnknown& sink);
    Connection(Connection&&) = default;
    Connection& operator=(Connection other) noexcept;
    ~Connection();

private:
    ComPtr<IConnectionPoint> m_point;
    DWORD m_cookie = 0;
};

// Either handler may end its own connection.
[[nodiscard]] Connection ListenToEvents(IUnknown& control,
                                        std::function<void(const Event&)> handler);
// The name is empty when all properties may have changed.
[[nodiscard]] Connection ListenToChanges(IUnknown& control,
                                         std::function<void(const std::wstring& name)> handler);

}  // namespace sidedeck::host
