#pragma once

#include <ole2.h>

#include <optional>

#include "infra/com.h"

namespace sidedeck {

// A control of the host's that sits in a placeholder item. It is driven by name, and a member that
// it lacks or that fails is ignored. Each such call runs the host's code, which may change the
// pane.
//
// The pointer is not counted: the host keeps its control alive until it has detached it.
class HostedControl {
public:
    struct Place {
        int left = 0;
        int top = 0;
        int width = 0;
        bool visible = false;
        bool operator==(const Place&) const = default;
    };

    HostedControl() = default;
    explicit HostedControl(IDispatch* object);

    explicit operator bool() const { return TaskItemControlPtr != nullptr; }
    ComPtr<IDispatch> Object() const { return ComPtr<IDispatch>(TaskItemControlPtr); }

    // Makes the control a child of the pane.
    bool AttachItemControl(HWND paneWindow, IDispatch* container) const;

    // 16 without a control.
    int GetHostedControlHeight() const;
    void Show(bool visible);
    // Hides a control that has been replaced or detached.
    void Dismiss() const;
    void Refresh() const;

    // A control that is known by its window handle is placed by the host, not by us.
    void MoveTo(const Place& place);
    bool IsAt(const Place& place) const { return m_place == place; }

private:
    IDispatch* TaskItemControlPtr = nullptr;
    bool ControlIsHandleType = false;
    std::optional<Place> m_place;
};

}  // namespace sidedeck
