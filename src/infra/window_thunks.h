// Subclassing through a small piece of code for each window, so that any number of owners can
// listen to one window and leave in any order.
#pragma once

#include <windows.h>

#include "infra/message_table.h"

namespace sidedeck {

struct ThunkBlock;

class SubclassCallback {
public:
    // Runs before or after the window's previous procedure. Setting bHandled before it keeps the
    // message from it; lReturn is the message's result. It may destroy the thunks' owner.
    virtual void WindowProc(bool bBefore, bool& bHandled, LRESULT& lReturn, HWND hWnd, UINT uMsg,
                            WPARAM wParam, LPARAM lParam, LPARAM& lParamUser) = 0;

protected:
    ~SubclassCallback() = default;
};

enum class MessageTime { Before = 1, After = 2, Both = 3 };

// The thunks of one owner. Operations on a window that is not attached do nothing and give 0.
class WindowThunks {
public:
    WindowThunks() = default;
    WindowThunks(const WindowThunks&) = delete;
    WindowThunks& operator=(const WindowThunks&) = delete;
    ~WindowThunks() { SubclassTerminate(); }

    // Refuses a window that is attached already or belongs to another thread. With ideSafety, the
    // callback runs only while a development environment, if there is one, runs its program.
    bool SubclassAttach(HWND window, SubclassCallback& callback, LPARAM user = 0,
                        bool ideSafety = true);

    // Both also take kAllMessages.
    void SubclassAddMsg(HWND window, UINT message, MessageTime time = MessageTime::After);
    void SubclassDelMsg(HWND window, UINT message, MessageTime time = MessageTime::After);

    // The callback is never called again. The thunk itself stays while a call is inside it or
    // another procedure sits on top of it.
    void SubclassDetach(HWND window);
    void SubclassTerminate() noexcept;

    LRESULT CallOrigWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) const;
    LPARAM SubclassUserParam(HWND window) const;
    void SetSubclassUserParam(HWND window, LPARAM user);

private:
    ThunkBlock* ThunkOfWindow(HWND window) const;
};

// Unhooks and frees this thread's detached thunks that nothing holds in place any more. For whoever
// has just taken another procedure off a window.
void FreeReleasedThunks() noexcept;

// Whether the host process is the development environment.
bool InIDE();

}  // namespace sidedeck
