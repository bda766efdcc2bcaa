// Hands chosen messages of a window to any number of clients. All bookkeeping lives in properties
// of the window itself.
#pragma once

#include <windows.h>

namespace sidedeck {

enum class MessageAction {
    ClientsOnly,    // The window's previous procedure does not get the message.
    PreviousAfter,  // It runs after the clients, and gives the result.
    PreviousFirst,  // It runs before the first-registered client.
};

class ISubclass {
public:
    // Only the first-registered client of a message is asked.
    virtual MessageAction WindowMessageAction() const = 0;
    virtual LRESULT WindowProc(HWND hWnd, UINT iMsg, WPARAM wParam, LPARAM lParam) = 0;

protected:
    ~ISubclass() = default;
};

namespace modSubclasser {

// Clients are called from the last-registered to the first. Each must detach before it goes, and
// may do so inside a call. A window of another process is refused.
void AttachMessage(ISubclass& client, HWND window, UINT message);
void DetachMessage(ISubclass& client, HWND window, UINT message);

}  // namespace modSubclasser

}  // namespace sidedeck
