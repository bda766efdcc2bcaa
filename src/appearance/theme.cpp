#include "appearance/theme.h"

#include <vsstyle.h>

#include "appearance/color_blend.h"
#include "appearance/control_colors.h"
#include "appearance/drawing.h"
#include "appearance/visual_styles.h"
#include "imaging/color.h"
#include "infra/display_flags.h"
#include "infra/os_version.h"
#include "infra/system_queries.h"

namespace sidedeck {
namespace {

void AllowBlendingLibrary(bool allowed) {
    PerThread<DisplayFlags>().g_bUseMsimg32 =
        allowed && modVersionEx::IsDllAvailable("Msimg32.dll");
}

// The style's own bitmaps suit the Luna imitation only while the host leaves the headers alone.
bool CanImitateWithShellStyle(const Settings& settings) {
    return modVersionEx::IsWinXP() &&
           modVisualStyles::GetLunaScheme() != modVisualStyles::LunaScheme::None &&
           settings.m_bHeaderBackColorGradientHorz &&
           settings.m_lHeaderBackColor1 == kAutomaticFill;
}

}  // namespace

Theme::Theme(const Settings& settings, HWND window)
    : m_settings(settings),
      m_hWnd(window),
      m_bAvoidMsimg32(modVersionEx::IsWinNT4()),
      m_lColorDepth(modUtilityV1::GetBitsPerPixel(WindowDC().get())) {
    AllowBlendingLibrary(!m_bAvoidMsimg32);
}

void Theme::CheckBlendingLibrary() {
    m_bAvoidMsimg32 = modVersionEx::IsWinNT4() || modVersionEx::IsMsimg32Version501();
    AllowBlendingLibrary(!m_bAvoidMsimg32);
}

void Theme::DetectGlass() {
    m_bGlassAvailable = GlassAvailable();
}

void Theme::StartUp() {
    if (m_lThemeMode != ThemeMode::AskWindowsOnce && MayLoadShellStyle() && !LoadShellStyle()) {
        LoadShellStyle();
    }
    ResetColorValues();
}

void Theme::ApplyThemeMode(ThemeMode mode) {
    m_lThemeMode = mode;
    m_bAskWindowsForTheme = mode != ThemeMode::DoNotAsk;
    ReloadStyle();
    ResetColorValues();
    UpdateThemeFlags();
}

bool Theme::FollowSystemChange() {
    DetectGlass();
    const bool lowColor = modUtility::IsLowColorDisplay(WindowDC(m_hWnd).get());
    if (lowColor) ApplyThemeMode(ThemeMode::DoNotAsk);
    // Also while there is no handle: the change may be that visual styles were switched on.
    OpenTaskPaneThemeWnd();
    if (m_lThemeMode != ThemeMode::AskWindowsOnce) ReloadStyle();
    ResetColorValues();
    UpdateThemeFlags();
    return lowColor;
}

void Theme::FollowColorDepth(int bitsPerPixel) {
    if (bitsPerPixel != m_lColorDepth) {
        if (MayLoadShellStyle()) LoadShellStyle();
        ResetColorValues();
        m_lColorDepth = bitsPerPixel;
    }
    if (m_lColorDepth <= kLowColorDepth) {
        m_bAskWindowsForTheme = true;
        m_bShellStyleMode = false;
    }
}

void Theme::ShutDown() {
    m_bitmaps = {};
    m_hTheme.reset();
    m_hWnd = nullptr;
}

bool Theme::LoadShellStyle() {
    m_bitmaps = {};
    const UniqueModule library = m_hTheme ? modVisualStyles::LoadOwnShellStyleModule() : nullptr;
    m_bShellStyleMissing = !library;
    if (!library) return false;
    ReadStyleSheet();
    m_bitmaps = ShellBitmaps(library.get(), m_styles.pane.bitmap);
    return true;
}

void Theme::ReadStyleSheet() {
    if (!modVersionEx::IsXPOrLater()) return;
    OpenTaskPaneThemeWnd();
    if (const UniqueModule library = modVisualStyles::LoadShellStyleModule()) {
        m_styles = ParseStyleSheet(modVisualStyles::LoadUIFile(library.get()));
    }
    ResetColorValues();
    UpdateThemeFlags();
}

void Theme::UpdateThemeFlags() {
    m_bClassicMode = false;
    m_bShellStyleMode = false;
    if (m_settings.m_lStyle == eSDLuna) {
        m_bShellStyleMode = CanImitateWithShellStyle(m_settings);
    } else if (m_settings.m_lStyle == eSDClassic || !modVisualStyles::IsThemed()) {
        m_bClassicMode = true;
    } else if (!modVersionEx::IsVistaFamily()) {
        m_bShellStyleMode = modVisualStyles::LoadOwnShellStyleModule() != nullptr;
        m_bClassicMode = !m_bShellStyleMode;
    }
}

void Theme::ResetColorValues() {
    using modUtilityV1::BlendColor;
    m_lClassicPaneColor1 =
        BlendColor(SystemColor(COLOR_ACTIVECAPTION), SystemColor(COLOR_WINDOW), 120);
    m_lClassicPaneColor2 =
        BlendColor(SystemColor(COLOR_HIGHLIGHT), SystemColor(COLOR_BTNFACE), 230);
}

COLORREF Theme::GetControlColor(int set) {
    ReadStyleSheet();
    return ControlColor(set);
}

COLORREF Theme::ControlColor(int set) const {
    return ColorOfSet(*this, m_settings, set);
}

bool Theme::MayLoadShellStyle() const {
    return modVersionEx::IsXPOrLater() || !m_bAskWindowsForTheme;
}

void Theme::ReloadStyle() {
    // The colours of an earlier style must not outlive it. The sheet is read here as well, because
    // it may come from the system directory's library, which LoadShellStyle does not use.
    ResetStyleRecords();
    ReadStyleSheet();
    if (!MayLoadShellStyle() || LoadShellStyle()) return;
    m_bAskWindowsForTheme = false;
    LoadShellStyle();
}

void Theme::OpenTaskPaneThemeWnd() {
    m_hTheme.reset();
    if (modVersionEx::IsXPOrLater() && IsWindow(m_hWnd)) {
        static constexpr auto& kTaskPaneClass = VSCLASS_EXPLORERBAR;
        m_hTheme.reset(uxtheme::OpenThemeData(m_hWnd, kTaskPaneClass));
    }
}

void Theme::ResetStyleRecords() {
    m_styles = {kDefaultStyleRecord, kDefaultStyleRecord, kDefaultStyleRecord};
}

}  // namespace sidedeck
