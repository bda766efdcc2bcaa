#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "infra/lifetime.h"
#include "infra/subclasser.h"

namespace sidedeck {

enum class ScrollBar { Horizontal = SB_HORZ, Vertical = SB_VERT };
enum class ScrollOrientation { Horizontal, Vertical, Both };
enum class ScrollButton { Left = 1, Right = 2 };

struct ScrollBarApi;

// Drives the standard scroll bars of a window, and answers their messages and the wheel.
// A bar shows exactly when Visible says so, whatever its range.
class CScroller final : private ISubclass {
public:
    CScroller();
    ~CScroller() { ClearUp(); }

    // A handler may destroy the scroller, and so may the WM_SIZE that a setter can cause.
    std::function<void(ScrollBar, ScrollButton)> ScrollClick;
    std::function<void(ScrollBar)> Scroll;
    std::function<void(ScrollBar)> Change;
    std::function<void(ScrollBar, int& amount)> MouseWheel;
    std::function<void()> VisibleChange;

    void Create(HWND window);
    void ClearUp();

    bool Visible(ScrollBar bar) const { return State(bar).visible; }
    void SetVisible(ScrollBar bar, bool visible);
    void SetEnabled(ScrollBar bar, bool enabled);

    // Setting it shows the bars that it names and hides the other, without an event.
    ScrollOrientation Orientation() const { return m_orientation; }
    void SetOrientation(ScrollOrientation orientation);

    // One of the FSB_ modes.
    int Style() const { return m_style; }
    void SetStyle(int style);
    bool CanBeFlat() const;

    int SmallChange(ScrollBar bar) const { return State(bar).smallChange; }
    void SetSmallChange(ScrollBar bar, int step) { State(bar).smallChange = step; }
    int LargeChange(ScrollBar bar) const { return static_cast<int>(Info(bar).nPage); }
    void SetLargeChange(ScrollBar bar, int page);

    int Min(ScrollBar bar) const { return Info(bar).nMin; }
    void SetMin(ScrollBar bar, int min);
    // The end of the range less one page.
    int Max(ScrollBar bar) const { return Info(bar).nMax - LargeChange(bar); }
    void SetMax(ScrollBar bar, int max);

    int Value(ScrollBar bar) const { return Info(bar).nPos; }
    void SetValue(ScrollBar bar, int value);

private:
    struct BarState {
        bool visible = false;
        int smallChange = 1;
        int lastReported = 0;
        mutable std::optional<SCROLLINFO> info;  // What the window said since the last write.
    };

    MessageAction WindowMessageAction() const override { return MessageAction::PreviousAfter; }
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

    BarState& State(ScrollBar bar) { return m_bars[static_cast<int>(bar)]; }
    const BarState& State(ScrollBar bar) const { return m_bars[static_cast<int>(bar)]; }
    SCROLLINFO Read(ScrollBar bar, UINT mask) const;
    const SCROLLINFO& Info(ScrollBar bar) const;

    // These return false when the scroller was destroyed meanwhile.
    bool Write(ScrollBar bar, UINT mask, SCROLLINFO info);
    bool WriteRange(ScrollBar bar, int min, std::int64_t max);
    bool ShowAsFlagged(ScrollBar bar);

    void InitFlatScrollBars();
    void AttachMessages();
    void RaiseScrollEvent(ScrollBar bar, bool tracking);
    std::optional<int> RequestedValue(ScrollBar bar, int request) const;
    void OnScroll(ScrollBar bar, int request);
    void OnButton(WPARAM hitTest, ScrollButton button);
    bool OnWheel(int delta);

    HWND m_window = nullptr;
    const ScrollBarApi* m_api;
    ScrollOrientation m_orientation = ScrollOrientation::Both;
    int m_style = 0;
    int m_wheelLines = 0;
    std::array<BarState, 2> m_bars;
    Lifetime m_lifetime;
};

}  // namespace sidedeck
