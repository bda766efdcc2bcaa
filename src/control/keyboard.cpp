#include "control/keyboard.h"

#include "control/focus_search.h"
#include "model/mnemonics.h"

namespace sidedeck {
namespace {

bool IsDown(int key) {
    return GetAsyncKeyState(key) < 0;
}

short GetShiftState() {
    return static_cast<short>((IsDown(VK_SHIFT) ? kShiftMask : 0) |
                              (IsDown(VK_CONTROL) ? kCtrlMask : 0));
}

}  // namespace

void Keyboard::KeyUp(short keyCode, short shift) {
    // The container offers us the release of Tab, and then passes it on to the window as well.
    if (keyCode == VK_TAB && std::exchange(m_tabReleaseReported, false)) return;
    HandleKeyUp(keyCode, shift);
}

void Keyboard::KeyPress(short keyAscii) {
    if (!Store().IsBusy()) m_events.KeyPress(keyAscii);
}

void Keyboard::SetHasFocus(bool hasFocus) {
    m_focus.m_bHasFocus = hasFocus;
    m_tabReleaseReported = false;
    m_pane.Repaint();
}

void Keyboard::EnterWithTab() {
    if (IsDown(VK_TAB)) HandleKeyDown(VK_TAB, GetShiftState());
}

HRESULT Keyboard::GetControlInfo(CONTROLINFO& info) {
    const CMnemonicAccel& accelerators = Store().Accelerators();
    info = {sizeof info, accelerators.hAccel(), static_cast<USHORT>(accelerators.Count()), 0};
    return S_OK;
}

HRESULT Keyboard::OnMnemonic(const MSG& message) {
    if (message.message != WM_SYSKEYDOWN && message.message != WM_SYSCHAR) return S_OK;
    const CMnemonicAccel& accelerators = Store().Accelerators();
    for (int position = 1; position <= accelerators.Count(); ++position) {
        if (accelerators.KeyCode(position) != message.wParam) continue;
        ActivateMnemonic(accelerators.KeyString(position));
        break;
    }
    return S_OK;
}

HRESULT Keyboard::TranslateAccelerator(const MSG& message) {
    if (LOWORD(message.wParam) != VK_TAB) return S_FALSE;
    if (message.message == WM_KEYUP) {
        m_tabReleaseReported = true;
        HandleKeyUp(VK_TAB, GetShiftState());
    }
    return message.message == WM_KEYDOWN && HandleKeyDown(VK_TAB, GetShiftState()) ? S_OK : S_FALSE;
}

bool Keyboard::HandleKeyDown(short keyCode, short shift) {
    if (Store().IsBusy() || Store().GroupCount() == 0) return false;
    const auto destination = Destination(keyCode, shift);
    if (destination) m_focus.element = *destination;
    if (!destination || destination == FocusElement{}) {
        m_events.KeyDown({}, keyCode, shift);
        return false;
    }
    m_focus.m_bFocusCueArmed = true;
    m_events.KeyDown(RevealFocused(), keyCode, shift);
    m_pane.Repaint();
    return true;
}

void Keyboard::HandleKeyUp(short keyCode, short shift) {
    if (Store().IsBusy()) return;
    if (keyCode != VK_SPACE && keyCode != VK_RETURN) return m_events.KeyUp({}, keyCode, shift);
    if (const auto key = ClickFocused()) m_events.KeyUp(*key, keyCode, shift);
}

// Nothing for a key that does not navigate.
std::optional<FocusElement> Keyboard::Destination(short keyCode, short shift) const {
    const auto next = [&](bool forward) {
        return NextFocusElement(Store(), m_focus.element,
                                forward ? Direction::Forward : Direction::Backward,
                                keyCode == VK_TAB);
    };
    switch (keyCode) {
        case VK_TAB: return next((shift & kShiftMask) == 0);
        case VK_DOWN: return next(true);
        case VK_UP: return next(false);
        case VK_HOME: return FirstFocusElement(Store());
        case VK_END: return LastFocusElement(Store());
        default: return std::nullopt;
    }
}

std::wstring Keyboard::RevealFocused() {
    if (const ItemRef item = Store().GetItemInternal(m_focus.element.m_lFocusItemID)) {
        m_pane.EnsureItemVisible(item->GroupID, item->ID);
        return item->Key;
    }
    const GroupRef group = Store().GetGroupInternal(m_focus.element.m_lFocusGroupID);
    m_pane.EnsureGroupVisible(group->ID);
    return group->Key;
}

std::optional<std::wstring> Keyboard::ClickFocused() {
    const auto [groupID, itemID] = m_focus.element;
    if (const ItemRef item = Store().GetItemInternal(itemID)) {
        m_clicks.OnItemClick(item);
        return item->Key;
    }
    const GroupRef group = itemID == 0 ? Store().GetGroupInternal(groupID) : nullptr;
    if (!group) return std::nullopt;
    ClickHeader(group);
    return group->Key;
}

void Keyboard::ActivateMnemonic(const std::wstring& letter) {
    if (Store().IsBusy()) return;
    // The container's call does not hold the control, which a handler may release.
    const ComPtr<Pane> alive(&m_pane);
    for (const GroupRef& group : Store().Groups()) {
        if (HasMnemonic(group->Caption, letter)) return ClickHeader(group);
    }
    for (const ItemRef& item : Store().Items()) {
        if (HasMnemonic(item->Caption, letter)) return m_clicks.OnItemClick(item);
    }
}

// A key closes a group while its close button is hot. The button counts as hot only while the
// pointer really rests on it, which a pane that hears of no pointer leaving learns by looking.
void Keyboard::ClickHeader(const GroupRef& group) {
    if (m_pointer.FollowContent()) m_pane.Repaint();
    m_clicks.OnHeaderClick(group);
}

}  // namespace sidedeck
