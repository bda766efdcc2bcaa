// The control's life, and the messages and scroll-bar events that reach it meanwhile.

#include "control/sidedeck.h"

#include <commctrl.h>

#include "appearance/drawing.h"
#include "control/saved_properties.h"
#include "infra/cpu.h"
#include "ole/fonts.h"

namespace sidedeck {
namespace {

const CLSID* const kPages[] = {&CLSID_prpImage};
const ControlClass kClass{CLSID_Sidedeck, DIID___Sidedeck, L"Sidedeck", {200, 300}, kPages};

}  // namespace

Sidedeck::Sidedeck() : PlainProperties(kClass) {}

IUnknown* Sidedeck::FindInterface(REFIID iid) noexcept {
    IUnknown* icons = MatchInterface<IconStoreOwner>(&m_icons, iid);
    return icons ? icons : PlainProperties::FindInterface(iid);
}

void Sidedeck::UserControl_Initialize() {
    // With a manifest for the newer common controls, a host can crash at exit unless the shell
    // library was loaded before them.
    m_hShell32 = LoadSystemLibrary("shell32.dll");
    InitCommonControls();
    m_theme.SetWindow(hWnd());
    m_settings.m_fnt = NewFont();
    CreateFonts();
}

void Sidedeck::UserControl_InitProperties() {
    if (UserMode()) InitControl();
}

void Sidedeck::UserControl_ReadProperties(PropertyBag& bag) {
    const bool userMode = UserMode();
    if (userMode) {
        m_messages.InstallSubclassing();
        m_theme.CheckBlendingLibrary();
    }
    ReadSettings(bag, m_settings);
    SetEnabled(m_settings.m_bEnabled);
    CreateFonts();
    ApplyTaskItemIconSize();
    m_theme.DetectGlass();
    if (userMode) InitControl();
    m_theme.UpdateThemeFlags();
    m_icons.ReadIconStore(bag);
    if (userMode && m_settings.m_bUseAeroGlassEffects) ApplyGlassColors();
    ApplyStyle(ReadSavedStyle(bag));
}

void Sidedeck::UserControl_WriteProperties(PropertyBag& bag) {
    WriteSettings(bag, m_settings, m_theme);
    m_icons.WriteIconStore(bag);
}

// A container may load a control that runs already, which then keeps its groups.
void Sidedeck::InitControl() {
    if (!hWnd()) return;
    UpdateControlHooks();
    if (m_layout.IsRunning()) return AcceleratorsChanged();
    m_layout.Start(hWnd());
    ConnectScroller();
    m_pointer.Start();
    m_registration.emplace(hWnd(), static_cast<Pane&>(*this));
    modCPU::InitCpuInfo();
    modCPU::EnsureCpuMHz();
    m_theme.StartUp();
    ApplyStyle(m_settings.m_lStyle);
}

void Sidedeck::UserControl_Show() {
    m_theme.SetColorDepth(modUtilityV1::GetBitsPerPixel(WindowDC().get()));
    m_settings.m_bRightToLeft = false;
    m_painter.ForgetCost();
    ApplyThemeMode(m_theme.Mode());
    ResumeDrawing();
    ApplyStyle(m_settings.m_lStyle);
}

// The settings and the icons stay, since some containers save a control after closing it.
void Sidedeck::UserControl_Terminate() {
    m_registration.reset();
    m_pointer.Stop();
    m_layout.Stop();
    m_hooks.RemoveControlHooks();
    m_messages.Stop();
    m_tIPAO.Disarm();
    m_store.Discard();
    m_theme.ShutDown();
    m_painter.ReleaseSurfaces();
    m_fonts.Release();
    m_hShell32.reset();
}

void Sidedeck::ConnectScroller() {
    CScroller& scroller = m_layout.Scroller();
    scroller.Change = scroller.Scroll = [this](ScrollBar) {
        const auto alive = KeepAlive();
        m_pointer.FollowContent();
        PositionHostedControls();
        Repaint();
    };
    scroller.ScrollClick = [this](ScrollBar, ScrollButton) {
        if (!m_focus.m_bHasFocus) SetFocus();
    };
    scroller.VisibleChange = [this] {
        Resize();
        FrameChanged();
    };
}

void Sidedeck::WindowProc(UINT message) {
    switch (message) {
        case WM_SETFOCUS:
            // The host may have passed the focus on from its own handler for it.
            if (!m_focus.m_bHasFocus) return;
            m_tIPAO.HandToContainer();
            return m_keyboard.EnterWithTab();
        case WM_MOUSEHOVER: return m_pointer.OnHover();
        case WM_MOUSELEAVE: return m_pointer.OnLeave();
        case WM_CAPTURECHANGED: return m_pointer.OnCaptureChanged();
        default: return FollowSystemChange();
    }
}

void Sidedeck::FollowSystemChange() {
    if (m_theme.FollowSystemChange()) Changed(L"AskWindowsForTheme", Effect::Layout);
    Repaint();
    m_events.DisplayUpdate();
    m_pointer.Recheck();
}

}  // namespace sidedeck
