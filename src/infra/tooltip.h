#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "infra/handles.h"
#include "infra/module.h"

namespace sidedeck {

enum class TipSide { Left, Top, Right, Bottom };

// A tooltip window with Unicode text whose tools are whole windows. It watches the mouse by itself.
// Until Create, whatever needs the window does nothing and gives 0.
class CUnicodeToolTip {
public:
    bool Create(HWND parent);
    HWND hWnd() const { return m_window.get(); }

    // False when the window is a tool already. The system subclasses the tool's window, and may
    // stay on top of our own procedures there until that window ends.
    bool AddTool(HWND tool, HWND holder, const std::wstring& text = {},
                 const std::wstring& title = {});
    bool RemoveTool(HWND tool);
    int ToolCount() const { return Send(TTM_GETTOOLCOUNT); }

    std::wstring ToolText(HWND tool) const;
    void SetToolText(HWND tool, const std::wstring& text);

    // An empty title without an icon leaves the one that is shown.
    const std::wstring& Title() const { return m_title; }
    void SetTitle(const std::wstring& title);
    int Icon() const { return m_icon; }
    void SetIcon(int icon);

    bool Balloon() const { return m_balloon; }
    void SetBalloon(bool balloon);
    // Holds for tools added afterwards.
    bool Centered() const { return m_centered; }
    void SetCentered(bool centered) { m_centered = centered; }

    COLORREF BackColor() const { return Send(TTM_GETTIPBKCOLOR); }
    void SetBackColor(COLORREF color) { Send(TTM_SETTIPBKCOLOR, color); }
    COLORREF ForeColor() const { return Send(TTM_GETTIPTEXTCOLOR); }
    void SetForeColor(COLORREF color) { Send(TTM_SETTIPTEXTCOLOR, color); }

    // `which` is one of the TTDT_ values.
    int DelayTime(int which) const { return Send(TTM_GETDELAYTIME, which & kDelayMask); }
    void SetDelayTime(int which, int milliseconds) {
        Send(TTM_SETDELAYTIME, which & kDelayMask, milliseconds);
    }

    int Margin(TipSide side) const;
    void SetMargin(TipSide side, int margin);

    // A width below 1 lifts the limit.
    int MaxTipWidth() const { return Send(TTM_GETMAXTIPWIDTH); }
    void SetMaxTipWidth(int width) { Send(TTM_SETMAXTIPWIDTH, 0, width < 1 ? -1 : width); }

private:
    static constexpr int kDelayMask = 3;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    LRESULT Send(UINT message, WPARAM wParam, const void* data) const;
    std::optional<TTTOOLINFOW> FindTool(HWND tool, wchar_t* textBuffer = nullptr) const;
    wchar_t* NoteText(const std::wstring& text);
    void ApplyTitle();
    RECT Margins() const;

    ModuleLock m_lock;
    UniqueWindow m_window;
    std::size_t m_longestText = 0;
    std::wstring m_title;
    int m_icon = 0;
    bool m_balloon = false;
    bool m_centered = false;
};

}  // namespace sidedeck
