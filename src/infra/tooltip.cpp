#include "infra/tooltip.h"

#include <algorithm>

#include "infra/geometry.h"
#include "infra/os_version.h"
#include "infra/text.h"

namespace sidedeck {
namespace {

constexpr LONG RECT::*kSides[] = {&RECT::left, &RECT::top, &RECT::right, &RECT::bottom};

TTTOOLINFOW EmptyToolInfo() {
    TTTOOLINFOW info{};
    // Version 5 of the common controls refuses the full size.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    return info;
}

}  // namespace

bool CUnicodeToolTip::Create(HWND parent) {
    if (!m_window) {
        InitCommonControls();
        m_window.reset(CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr,
                                       TTS_NOPREFIX | (m_balloon ? TTS_BALLOON : 0), 0, 0, 0, 0,
                                       parent, nullptr, ThisModule(), nullptr));
    }
    if (!m_window) return false;
    ApplyTitle();
    if (modVersionEx::IsXPOrLater()) {
        const DWORD classStyle = GetClassLongA(hWnd(), GCL_STYLE);
        SetClassLongA(hWnd(), GCL_STYLE, static_cast<LONG>(classStyle | CS_DROPSHADOW));
    }
    return true;
}

bool CUnicodeToolTip::AddTool(HWND tool, HWND holder, const std::wstring& text,
                              const std::wstring& title) {
    m_title = title;
    if (!m_window || FindTool(tool)) return false;
    TTTOOLINFOW info = EmptyToolInfo();
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS | TTF_TRANSPARENT | (m_centered ? TTF_CENTERTIP : 0);
    info.hwnd = holder;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.rect = ClientRectOf(tool);
    if (!text.empty()) info.lpszText = NoteText(text);
    return Send(TTM_ADDTOOLW, 0, &info) != 0;
}

bool CUnicodeToolTip::RemoveTool(HWND tool) {
    const auto info = FindTool(tool);
    if (info) Send(TTM_DELTOOLW, 0, &*info);
    return info.has_value();
}

std::wstring CUnicodeToolTip::ToolText(HWND tool) const {
    // The message takes no size, and some systems fill in as much as any tip may hold.
    std::wstring buffer(std::max<std::size_t>(m_longestText + 1, INFOTIPSIZE), L'\0');
    return FindTool(tool, buffer.data()) ? TrimAtNul(buffer) : std::wstring();
}

void CUnicodeToolTip::SetToolText(HWND tool, const std::wstring& text) {
    auto info = FindTool(tool);
    if (!info) return;
    info->lpszText = NoteText(text);
    Send(TTM_UPDATETIPTEXTW, 0, &*info);
}

void CUnicodeToolTip::SetTitle(const std::wstring& title) {
    m_title = title;
    ApplyTitle();
}

void CUnicodeToolTip::SetIcon(int icon) {
    m_icon = icon;
    ApplyTitle();
}

void CUnicodeToolTip::SetBalloon(bool balloon) {
    m_balloon = balloon;
    if (!m_window) return;
    const LONG style = GetWindowLongA(hWnd(), GWL_STYLE);
    SetWindowLongA(hWnd(), GWL_STYLE, balloon ? style | TTS_BALLOON : style & ~TTS_BALLOON);
}

int CUnicodeToolTip::Margin(TipSide side) const {
    return Margins().*kSides[static_cast<int>(side)];
}

void CUnicodeToolTip::SetMargin(TipSide side, int margin) {
    RECT margins = Margins();
    margins.*kSides[static_cast<int>(side)] = margin;
    Send(TTM_SETMARGIN, 0, &margins);
}

LRESULT CUnicodeToolTip::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    return m_window ? SendMessageA(hWnd(), message, wParam, lParam) : 0;
}

LRESULT CUnicodeToolTip::Send(UINT message, WPARAM wParam, const void* data) const {
    return Send(message, wParam, reinterpret_cast<LPARAM>(data));
}

std::optional<TTTOOLINFOW> CUnicodeToolTip::FindTool(HWND tool, wchar_t* textBuffer) const {
    for (int index = 0, count = ToolCount(); index < count; ++index) {
        TTTOOLINFOW info = EmptyToolInfo();
        info.lpszText = textBuffer;
        // A tool without text leaves the buffer as the one before filled it.
        if (textBuffer) *textBuffer = L'\0';
        if (Send(TTM_ENUMTOOLSW, index, &info) && info.uId == reinterpret_cast<UINT_PTR>(tool)) {
            return info;
        }
    }
    return std::nullopt;
}

// The text as a tool's record wants it. The window only copies it.
wchar_t* CUnicodeToolTip::NoteText(const std::wstring& text) {
    m_longestText = std::max(m_longestText, text.size());
    return const_cast<wchar_t*>(text.c_str());
}

void CUnicodeToolTip::ApplyTitle() {
    if (!m_title.empty() || m_icon != 0) Send(TTM_SETTITLEW, m_icon, m_title.c_str());
}

RECT CUnicodeToolTip::Margins() const {
    RECT margins{};
    Send(TTM_GETMARGIN, 0, &margins);
    return margins;
}

}  // namespace sidedeck
