// The members of _Sidedeck that do more than store a value and show it.

#include <algorithm>
#include <string>

#include "control/sidedeck.h"
#include "model/wrappers.h"
#include "ole/fonts.h"
#include "ole/variants.h"
#include "ole/version.h"

namespace sidedeck {
namespace {

struct GlassColor {
    const wchar_t* name;
    OLE_COLOR Settings::*field;
    COLORREF color;
};

// Black is what lets glass through.
constexpr GlassColor kGlassColors[] = {
    {L"BackColor1", &Settings::m_lBackColor1, RGB(0, 0, 0)},
    {L"BackColor2", &Settings::m_lBackColor2, RGB(0, 0, 0)},
    {L"ExpandoBackColor1", &Settings::m_lExpandoBackColor1, RGB(0, 0, 0)},
    {L"ExpandoBackColor2", &Settings::m_lExpandoBackColor2, RGB(0, 0, 0)},
    {L"ForeColor", &Settings::m_lForeColor, RGB(255, 255, 255)},
    {L"ForeColorHover", &Settings::m_lForeColorHover, RGB(0, 0, 255)},
    {L"HeaderBackColor1", &Settings::m_lHeaderBackColor1, RGB(0, 0, 0)},
    {L"HeaderBackColor2", &Settings::m_lHeaderBackColor2, RGB(0, 0, 0)},
};

}  // namespace

void Sidedeck::Changed(const wchar_t* name, Effect effect) {
    if (effect == Effect::Layout) Resize();
    if (effect == Effect::Repaint) Repaint();
    PropertyChanged(name);
}

HRESULT Sidedeck::get_BackgroundPictureAlpha(short* value) noexcept {
    return Get(&Settings::m_lBackgroundPictureAlpha, value);
}

HRESULT Sidedeck::put_BackgroundPictureAlpha(short value) noexcept {
    return Set<int>(value, [&](int alpha) {
        m_settings.m_lBackgroundPictureAlpha = std::clamp(alpha, 0, CGroupInternal::kOpaque);
        Changed(L"BackgroundPictureAlpha", Effect::Repaint);
    });
}

HRESULT Sidedeck::get_Style(eSidedeckStyle* value) noexcept {
    return Get(&Settings::m_lStyle, value);
}

HRESULT Sidedeck::put_Style(eSidedeckStyle* value) noexcept {
    return Set<int>(value, [&](int style) { ApplyStyle(style); });
}

void Sidedeck::ApplyStyle(int style) {
    if (style >= eSDSystem && style <= eSDClassic) {
        m_settings.m_lStyle = style;
        PropertyChanged(L"Style");
    }
    m_theme.UpdateThemeFlags();
    m_theme.LoadShellStyle();
    Resize();
}

void Sidedeck::ApplyThemeMode(ThemeMode mode) {
    m_theme.ApplyThemeMode(mode);
    Changed(L"AskWindowsForThemeEx", Effect::Layout);
    PositionHostedControls();
}

HRESULT Sidedeck::get_GroupingStyle(eGrouping* value) noexcept {
    return Get(&Settings::m_lGroupingStyle, value);
}

HRESULT Sidedeck::put_GroupingStyle(eGrouping value) noexcept {
    return Set<int>(value, [&](int grouping) {
        if (std::exchange(m_settings.m_lGroupingStyle, grouping) == grouping) return;
        RecalcLayout();
        if (grouping != eSDCondensed && m_theme.AskWindowsForTheme()) {
            ApplyThemeMode(m_theme.Mode());
        }
        m_theme.ResetColorValues();
        PositionHostedControls();
        Changed(L"GroupingStyle", Effect::Repaint);
    });
}

HRESULT Sidedeck::get_AllowDrawing(VARIANT_BOOL* value) noexcept {
    return Get(&Settings::m_bAllowDrawing, value);
}

HRESULT Sidedeck::put_AllowDrawing(VARIANT_BOOL value) noexcept {
    return Set<bool>(value, [&](bool allow) {
        if (allow == m_settings.m_bAllowDrawing) return;
        m_settings.m_bAllowDrawing = allow;
        if (allow) ApplyTaskItemIconSize();
        PropertyChanged(L"AllowDrawing");
    });
}

// Items that were added or changed while drawing was off have not been measured.
void Sidedeck::ResumeDrawing() {
    if (!std::exchange(m_settings.m_bAllowDrawing, true)) RemeasureAndShow();
}

HRESULT Sidedeck::get_Expandos(_Expandos** value) noexcept {
    return Enter([&] { return Give(NewExpandos(hWnd()), value); });
}

HRESULT Sidedeck::get_ExpandoIconSize(eAlphaIconSizes* value) noexcept {
    return Get(&Settings::m_lExpandoIconSize, value);
}

HRESULT Sidedeck::put_ExpandoIconSize(eAlphaIconSizes* value) noexcept {
    return Set<int>(value, [&](int size) {
        m_settings.m_lExpandoIconSize = size;
        m_layout.ApplyExpandoIconSize();
        Changed(L"ExpandoIconSize", Effect::Layout);
    });
}

HRESULT Sidedeck::get_TaskItemIconSize(eAlphaIconSizes* value) noexcept {
    return Get(&Settings::m_lTaskItemIconSize, value);
}

HRESULT Sidedeck::put_TaskItemIconSize(eAlphaIconSizes* value) noexcept {
    return Set<int>(value, [&](int size) {
        m_settings.m_lTaskItemIconSize = size;
        ApplyTaskItemIconSize();
    });
}

HRESULT Sidedeck::get_Font(IFontDisp** value) noexcept {
    return Get(&Settings::m_fnt, value);
}

HRESULT Sidedeck::put_Font(IFontDisp** value) noexcept {
    return ReplaceFont(value, false);
}

HRESULT Sidedeck::putref_Font(IFontDisp** value) noexcept {
    return ReplaceFont(value, true);
}

HRESULT Sidedeck::ReplaceFont(IFontDisp** font, bool evenWithoutDrawing) noexcept {
    return Set<ComPtr<IFontDisp>>(font, [&](const ComPtr<IFontDisp>& given) {
        // A copy, so that the host's later changes to its own font do not reach the pane.
        m_settings.m_fnt = NewFont(ReadFont(given.get()).value_or(FontDescription{}));
        CreateFonts();
        const bool layOut = evenWithoutDrawing || AllowDrawing();
        if (layOut) m_layout.RemeasureAllItems();
        Changed(nullptr, layOut ? Effect::Layout : Effect::None);
    });
}

void Sidedeck::CreateFonts() {
    SetFont(m_settings.m_fnt.get());
    if (IsTerminated()) return;
    m_fonts.CreateFonts(m_settings.m_fnt.get());
    m_layout.FontsChanged();
}

HRESULT Sidedeck::get_PostSpacing(LONG* value) noexcept {
    return Get(&Settings::m_lPostSpacing, value);
}

HRESULT Sidedeck::put_PostSpacing(LONG* value) noexcept {
    return Set<int>(value, [&](int spacing) {
        m_settings.m_lPostSpacing = spacing;
        Changed(L"PostSpacing", AllowDrawing() ? Effect::Layout : Effect::None);
    });
}

HRESULT Sidedeck::get_Margin(LONG* value) noexcept {
    return Get(&Settings::m_lMargin, value);
}

HRESULT Sidedeck::put_Margin(LONG* value) noexcept {
    return Set<int>(value, [&](int margin) {
        if (margin < 1) return;
        m_settings.m_lMargin = margin;
        Changed(L"Margin", Effect::Layout);
    });
}

HRESULT Sidedeck::get_Enabled(VARIANT_BOOL* value) noexcept {
    return Get(&Settings::m_bEnabled, value);
}

HRESULT Sidedeck::put_Enabled(VARIANT_BOOL* value) noexcept {
    return Set<bool>(value, [&](bool enabled) {
        m_settings.m_bEnabled = enabled;
        SetEnabled(enabled);
        Changed(L"Enabled", Effect::Layout);
    });
}

HRESULT Sidedeck::get_Animate(VARIANT_BOOL* value) noexcept {
    return Enter([&] { return Give(!m_settings.m_bNoAnimate, value); });
}

HRESULT Sidedeck::put_Animate(VARIANT_BOOL* value) noexcept {
    return Set<VARIANT_BOOL>(value, [&](VARIANT_BOOL animate) {
        m_settings.m_bNoAnimate = animate != VARIANT_TRUE;
        PropertyChanged(L"Animate");
    });
}

HRESULT Sidedeck::get_AcceleratorsEnabled(VARIANT_BOOL* value) noexcept {
    return Enter([&] { return Give(!m_settings.m_bNoAccelerators, value); });
}

HRESULT Sidedeck::put_AcceleratorsEnabled(VARIANT_BOOL value) noexcept {
    // Only True itself turns them on, as with Animate: a stray non-zero value turns them off.
    return Set<VARIANT_BOOL>(value, [&](VARIANT_BOOL enabled) {
        m_settings.m_bNoAccelerators = enabled != VARIANT_TRUE;
        UpdateControlHooks();
        AcceleratorsChanged();
        PropertyChanged(L"AcceleratorsEnabled");
    });
}

void Sidedeck::UpdateControlHooks() {
    if (m_settings.m_bNoAccelerators || IsTerminated()) {
        m_hooks.RemoveControlHooks();
    } else {
        m_hooks.InstallControlHooks();
    }
}

HRESULT Sidedeck::get_UseAeroGlassEffects(VARIANT_BOOL* value) noexcept {
    return Get(&Settings::m_bUseAeroGlassEffects, value);
}

HRESULT Sidedeck::put_UseAeroGlassEffects(VARIANT_BOOL value) noexcept {
    return Set<bool>(value, [&](bool use) {
        m_settings.m_bUseAeroGlassEffects = use;
        if (UserMode()) ApplyGlassColors();
        Changed(L"UseAeroGlassEffects", Effect::Repaint);
    });
}

void Sidedeck::ApplyGlassColors() {
    if (m_theme.DrawsOnGlass()) {
        for (const GlassColor& glass : kGlassColors) {
            m_settings.*glass.field = glass.color;
            PropertyChanged(glass.name);
        }
        m_pointer.Recheck();
    }
    ResumeDrawing();
}

HRESULT Sidedeck::get_Version(BSTR* value) noexcept {
    return Enter([&] {
        using std::to_wstring;
        return Give(L"(" + to_wstring(kMajorVersion) + L"." + to_wstring(kMinorVersion) +
                        L" Build " + to_wstring(kRevision) + L")",
                    value);
    });
}

// A designer lists only properties that have a setter.
HRESULT Sidedeck::put_Version(BSTR /*value*/) noexcept {
    return S_OK;
}

HRESULT Sidedeck::Refresh() noexcept {
    return Enter([&] { Resize(); });
}

HRESULT Sidedeck::ResetColorValues() noexcept {
    return Enter([&] { m_theme.ResetColorValues(); });
}

HRESULT Sidedeck::GetControlColor(eSidedeckColorSet* e, OLE_COLOR* color) noexcept {
    if (!e) return E_POINTER;
    return Enter([&] { return Give(m_theme.GetControlColor(*e), color); });
}

HRESULT Sidedeck::LoadIconImageFromFile(BSTR* sFile, BSTR* sKey, VARIANT_BOOL* loaded) noexcept {
    if (!loaded) return E_POINTER;
    return Enter([&] {
        const std::wstring file = TextOf(ArgumentOrZero(sFile));
        return Give(m_icons.LoadIconImageFromFile(file, TextOf(ArgumentOrZero(sKey))), loaded);
    });
}

HRESULT Sidedeck::TestIconKeyExists(BSTR sKey, VARIANT_BOOL* exists) noexcept {
    return Enter([&] { return Give(m_icons.TestIconKeyExists(TextOf(sKey)), exists); });
}

}  // namespace sidedeck
