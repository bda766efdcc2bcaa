#include "infra/scroller.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "infra/optional_apis.h"
#include "infra/window_thunks.h"

namespace sidedeck {

// The plain scroll bar functions, or their flat twins with the three that only those have.
struct ScrollBarApi {
    decltype(ShowScrollBar)* show = ShowScrollBar;
    decltype(GetScrollInfo)* getInfo = GetScrollInfo;
    decltype(SetScrollInfo)* setInfo = SetScrollInfo;
    decltype(EnableScrollBar)* enable = EnableScrollBar;
    decltype(InitializeFlatSB)* initialize = nullptr;
    decltype(UninitializeFlatSB)* uninitialize = nullptr;
    decltype(FlatSB_SetScrollProp)* setProperty = nullptr;
};

namespace {

constexpr UINT kMessages[] = {WM_HSCROLL,       WM_VSCROLL,       WM_MOUSEWHEEL,
                              WM_NCLBUTTONDOWN, WM_NCMBUTTONDOWN, WM_NCRBUTTONDOWN};
constexpr ScrollBar kBars[] = {ScrollBar::Horizontal, ScrollBar::Vertical};
constexpr int kDefaultWheelLines = 3;

const ScrollBarApi kStandardApi;

std::optional<ScrollBarApi> FindFlatApi() {
    InitCommonControls();
    const HMODULE library = GetModuleHandleA("comctl32.dll");
    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = FindExport<Function>(library, name);
        return function != nullptr;
    };
    ScrollBarApi api;
    const bool complete =
        find(api.show, "FlatSB_ShowScrollBar") && find(api.getInfo, "FlatSB_GetScrollInfo") &&
        find(api.setInfo, "FlatSB_SetScrollInfo") && find(api.enable, "FlatSB_EnableScrollBar") &&
        find(api.initialize, "InitializeFlatSB") && find(api.uninitialize, "UninitializeFlatSB") &&
        find(api.setProperty, "FlatSB_SetScrollProp");
    return complete ? std::optional(api) : std::nullopt;
}

bool IsShown(HWND window, ScrollBar bar) {
    const LONG style = bar == ScrollBar::Vertical ? WS_VSCROLL : WS_HSCROLL;
    return (GetWindowLongA(window, GWL_STYLE) & style) != 0;
}

bool Includes(ScrollOrientation orientation, ScrollBar bar) {
    return orientation != (bar == ScrollBar::Vertical ? ScrollOrientation::Horizontal
                                                      : ScrollOrientation::Vertical);
}

int Saturated(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Calls a copy, since the handler may destroy the scroller that holds it.
template <class Handler, class... Arguments>
void Raise(const Handler& event, Arguments&&... arguments) {
    if (event) Handler{event}(std::forward<Arguments>(arguments)...);
}

}  // namespace

CScroller::CScroller() : m_api(&kStandardApi) {}

void CScroller::Create(HWND window) {
    ClearUp();
    m_window = window;
    if (!m_window) return;
    for (const ScrollBar bar : kBars) State(bar).visible = IsShown(window, bar);
    InitFlatScrollBars();
    AttachMessages();
}

void CScroller::ClearUp() {
    for (BarState& state : m_bars) state.info.reset();
    const HWND window = std::exchange(m_window, nullptr);
    if (!window) return;
    // The flat bars subclass the window too, beneath us, so we leave first.
    for (const UINT message : kMessages) modSubclasser::DetachMessage(*this, window, message);
    if (CanBeFlat()) m_api->uninitialize(window);
    FreeReleasedThunks();
}

void CScroller::InitFlatScrollBars() {
    static const std::optional<ScrollBarApi> flatApi = FindFlatApi();
    if (!flatApi) return;
    m_api = &*flatApi;
    m_api->initialize(m_window);
    SetStyle(m_style);
}

void CScroller::AttachMessages() {
    for (const UINT message : kMessages) modSubclasser::AttachMessage(*this, m_window, message);
    m_wheelLines = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &m_wheelLines, 0);
    if (m_wheelLines < 1) m_wheelLines = kDefaultWheelLines;
}

bool CScroller::CanBeFlat() const {
    return m_api != &kStandardApi;
}

void CScroller::SetVisible(ScrollBar bar, bool visible) {
    const bool changed = std::exchange(State(bar).visible, visible) != visible;
    if (!changed || ShowAsFlagged(bar)) Raise(VisibleChange);
}

void CScroller::SetEnabled(ScrollBar bar, bool enabled) {
    m_api->enable(m_window, static_cast<UINT>(bar), enabled ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH);
}

void CScroller::SetOrientation(ScrollOrientation orientation) {
    m_orientation = orientation;
    const auto watch = m_lifetime.Watch();
    for (const ScrollBar bar : kBars) {
        State(bar).visible = Includes(orientation, bar);
        ShowScrollBar(m_window, static_cast<int>(bar), Visible(bar));
        if (watch.expired()) return;
    }
}

void CScroller::SetStyle(int style) {
    if (!CanBeFlat()) return;
    m_style = style;
    for (const ScrollBar bar : kBars) {
        if (!Includes(m_orientation, bar)) continue;
        m_api->setProperty(m_window, bar == ScrollBar::Vertical ? WSB_PROP_VSTYLE : WSB_PROP_HSTYLE,
                           style, TRUE);
    }
}

void CScroller::SetLargeChange(ScrollBar bar, int page) {
    if (page == LargeChange(bar)) return;
    SCROLLINFO info = Info(bar);
    info.nMax = Saturated(std::int64_t{Max(bar)} + page);
    info.nPage = page;
    Write(bar, SIF_RANGE | SIF_PAGE, info);
}

void CScroller::SetMin(ScrollBar bar, int min) {
    WriteRange(bar, min, Info(bar).nMax);
}

void CScroller::SetMax(ScrollBar bar, int max) {
    if (WriteRange(bar, Min(bar), std::int64_t{max} + LargeChange(bar))) {
        RaiseScrollEvent(bar, false);
    }
}

void CScroller::SetValue(ScrollBar bar, int value) {
    if (value == Value(bar)) return;
    SCROLLINFO info = Info(bar);
    info.nPos = value;
    if (Write(bar, SIF_POS, info)) RaiseScrollEvent(bar, false);
}

SCROLLINFO CScroller::Read(ScrollBar bar, UINT mask) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = mask;
    if (m_window) m_api->getInfo(m_window, static_cast<int>(bar), &info);
    return info;
}

const SCROLLINFO& CScroller::Info(ScrollBar bar) const {
    auto& info = State(bar).info;
    if (!info) info = Read(bar, SIF_RANGE | SIF_PAGE | SIF_POS);
    return *info;
}

bool CScroller::Write(ScrollBar bar, UINT mask, SCROLLINFO info) {
    if (!m_window) return true;
    const auto watch = m_lifetime.Watch();
    State(bar).info.reset();
    info.fMask = mask;
    // A themed bar is slow to draw, so changes of the range wait for the window's next paint.
    const bool drawNow = mask == SIF_POS;
    m_api->setInfo(m_window, static_cast<int>(bar), &info, drawNow);
    if (watch.expired()) return false;
    if (!drawNow && m_window) RedrawWindow(m_window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    State(bar).info.reset();
    // The system shows or hides a bar by itself, according to its range.
    return IsShown(m_window, bar) == Visible(bar) || ShowAsFlagged(bar);
}

bool CScroller::WriteRange(ScrollBar bar, int min, std::int64_t max) {
    SCROLLINFO info = Info(bar);
    if (info.nMin == min && info.nMax == max) return true;
    info.nMin = min;
    info.nMax = Saturated(max);
    return Write(bar, SIF_RANGE, info);
}

bool CScroller::ShowAsFlagged(ScrollBar bar) {
    const auto watch = m_lifetime.Watch();
    // A window's first bar comes with a range of its own.
    State(bar).info.reset();
    if (m_window) m_api->show(m_window, static_cast<int>(bar), Visible(bar));
    return !watch.expired();
}

void CScroller::RaiseScrollEvent(ScrollBar bar, bool tracking) {
    // Noted before the event too, or a handler that sets the range would be called without end.
    if (std::exchange(State(bar).lastReported, Value(bar)) == Value(bar)) return;
    const auto watch = m_lifetime.Watch();
    Raise(tracking ? Scroll : Change, bar);
    if (!watch.expired()) State(bar).lastReported = Value(bar);
}

LRESULT CScroller::WindowProc(HWND /*window*/, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    for (BarState& state : m_bars) state.info.reset();
    switch (message) {
        case WM_HSCROLL: OnScroll(ScrollBar::Horizontal, LOWORD(wParam)); return 0;
        case WM_VSCROLL: OnScroll(ScrollBar::Vertical, LOWORD(wParam)); return 0;
        case WM_NCLBUTTONDOWN: OnButton(wParam, ScrollButton::Left); return 0;
        case WM_NCRBUTTONDOWN: OnButton(wParam, ScrollButton::Right); return 0;
        case WM_MOUSEWHEEL: return OnWheel(GET_WHEEL_DELTA_WPARAM(wParam)) ? 1 : 0;
        default: return 0;
    }
}

std::optional<int> CScroller::RequestedValue(ScrollBar bar, int request) const {
    const std::int64_t value = Value(bar);
    switch (request) {
        case SB_LINEUP: return std::max(Saturated(value - SmallChange(bar)), Min(bar));
        case SB_LINEDOWN: return std::min(Saturated(value + SmallChange(bar)), Max(bar));
        case SB_PAGEUP: return Saturated(value - LargeChange(bar));
        case SB_PAGEDOWN: return Saturated(value + LargeChange(bar));
        case SB_THUMBTRACK: return Read(bar, SIF_TRACKPOS).nTrackPos;
        case SB_TOP: return Min(bar);
        case SB_BOTTOM: return Max(bar);
        case SB_ENDSCROLL: return Value(bar);
        default: return std::nullopt;
    }
}

void CScroller::OnScroll(ScrollBar bar, int request) {
    const std::optional<int> value = RequestedValue(bar, request);
    if (!value) return;
    const auto watch = m_lifetime.Watch();
    SetValue(bar, *value);
    if (!watch.expired()) RaiseScrollEvent(bar, request == SB_THUMBTRACK);
}

void CScroller::OnButton(WPARAM hitTest, ScrollButton button) {
    if (hitTest != HTHSCROLL && hitTest != HTVSCROLL) return;
    Raise(ScrollClick, hitTest == HTVSCROLL ? ScrollBar::Vertical : ScrollBar::Horizontal, button);
}

bool CScroller::OnWheel(int delta) {
    constexpr ScrollBar bar = ScrollBar::Vertical;
    int amount = Saturated(std::int64_t{Saturated(std::int64_t{m_wheelLines} * SmallChange(bar))} *
                           (-delta / WHEEL_DELTA));
    const auto watch = m_lifetime.Watch();
    Raise(MouseWheel, bar, amount);
    // A hidden bar still has its last range, in which there is nothing to see any more.
    if (watch.expired() || amount == 0 || !Visible(bar)) return false;
    SetValue(bar, Saturated(std::int64_t{Value(bar)} + amount));
    return true;
}

}  // namespace sidedeck
