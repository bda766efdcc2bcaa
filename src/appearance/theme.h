#pragma once

#include <windows.h>

#include "appearance/settings.h"
#include "appearance/shell_bitmaps.h"
#include "appearance/style_sheet.h"
#include "infra/optional_apis.h"

namespace sidedeck {

enum class ThemeMode {
    DoNotAsk = 0,
    AskWindows = 1,
    AskWindowsOnce = 2,  // The shell style is not loaded again at start-up or on a system change.
};

// Decides which look a pane has, and holds what that look needs. Nothing here lays out or paints:
// after a change, that is up to the caller.
class Theme {
public:
    // There is no visual-styles data, and so no shell style, until there is a window.
    explicit Theme(const Settings& settings, HWND window = nullptr);
    void SetWindow(HWND window) { m_hWnd = window; }
    HWND Window() const { return m_hWnd; }

    // Events of the control's life.

    // The stricter test of the blending library that a saved pane makes in run mode.
    void CheckBlendingLibrary();
    void DetectGlass();
    void StartUp();
    void ApplyThemeMode(ThemeMode mode);
    // For a change of display, colours, settings or style. True when a low-colour display made it
    // apply ThemeMode::DoNotAsk.
    bool FollowSystemChange();
    // For every frame. The look is loaded again when the depth has changed.
    void FollowColorDepth(int bitsPerPixel);
    void SetColorDepth(int bitsPerPixel) { m_lColorDepth = bitsPerPixel; }
    // Frees the bitmaps and the visual-styles data.
    void ShutDown();

    // Their parts.

    bool LoadShellStyle();
    void ReadStyleSheet();
    void UpdateThemeFlags();
    void ResetColorValues();

    // The look.

    bool ClassicMode() const { return m_bClassicMode; }
    bool ShellStyleMode() const { return m_bShellStyleMode; }
    bool ShellStyleMissing() const { return m_bShellStyleMissing; }
    bool AskWindowsForTheme() const { return m_bAskWindowsForTheme; }
    ThemeMode Mode() const { return m_lThemeMode; }
    bool HasThemeHandle() const { return m_hTheme != nullptr; }
    bool IsGlassAvailable() const { return m_bGlassAvailable; }
    bool DrawsOnGlass() const { return m_bGlassAvailable && m_settings.m_bUseAeroGlassEffects; }
    bool AvoidMsimg32() const { return m_bAvoidMsimg32; }
    int ColorDepth() const { return m_lColorDepth; }

    const StyleRecord& PaneStyle() const { return m_styles.pane; }
    const StyleRecord& GroupStyle(bool special) const {
        return special ? m_styles.specialGroup : m_styles.group;
    }
    const ShellBitmaps& Bitmaps() const { return m_bitmaps; }
    COLORREF ClassicPaneColor1() const { return m_lClassicPaneColor1; }
    COLORREF ClassicPaneColor2() const { return m_lClassicPaneColor2; }

    // The colour of an eSidedeckColorSet, from the style sheet read afresh; 0 for any other number.
    COLORREF GetControlColor(int set);
    // The same from the style sheet as last read.
    COLORREF ControlColor(int set) const;

private:
    bool MayLoadShellStyle() const;
    void ReloadStyle();
    void OpenTaskPaneThemeWnd();
    void ResetStyleRecords();

    const Settings& m_settings;
    HWND m_hWnd;

    ThemeMode m_lThemeMode = ThemeMode::DoNotAsk;
    bool m_bAskWindowsForTheme = true;
    bool m_bClassicMode = false;
    bool m_bShellStyleMode = false;
    bool m_bShellStyleMissing = false;
    bool m_bGlassAvailable = false;
    bool m_bAvoidMsimg32;
    int m_lColorDepth;

    UniqueTheme m_hTheme;
    StyleSheet m_styles;
    ShellBitmaps m_bitmaps;
    COLORREF m_lClassicPaneColor1 = 0;
    COLORREF m_lClassicPaneColor2 = 0;
};

}  // namespace sidedeck
