/*
 * Holds the property values that painting reads directly, each with the default that applies until
 * the host sets it. Colours start at a marker value for automatic, which tells the painters to
 * choose one themselves.
 */
#pragma once

#include <ocidl.h>

#include <string>

#include "SidedeckXP2.h"
#include "infra/com.h"
#include "infra/geometry.h"
#include "model/automatic_colors.h"

namespace sidedeck {

// The values of the control's public properties. Numbers come from hosts and saved forms
// unchecked, so none of them may index a table as it is.
struct Settings {
    OLE_COLOR m_lBackColor1 = kAutomaticFill;
    OLE_COLOR m_lBackColor2 = kAutomaticFill;
    // PanelPainter puts these over the style's colours, and a group's own colours over these.
    // Setting the first or the second makes the panel's fill opaque.
    OLE_COLOR m_lExpandoBackColor1 = kAutomaticFill;
    OLE_COLOR m_lExpandoBackColor2 = kAutomaticFill;
    OLE_COLOR m_lHeaderBackColor1 = kAutomaticFill;
    OLE_COLOR m_lHeaderBackColor2 = kAutomaticFill;
    OLE_COLOR m_lForeColor = kAutomaticText;
    OLE_COLOR m_lForeColorHover = kAutomaticText;
    bool m_bBackColorGradientHorz = false;
    bool m_bExpandoBackColorGradientHorz = false;
    bool m_bHeaderBackColorGradientHorz = true;

    ComPtr<IPictureDisp> m_picBackground;
    ComPtr<IPictureDisp> m_picHeader;
    ComPtr<IPictureDisp> m_picSpecialHeader;
    // Special groups use m_picSpecialPanel instead, even when it holds no picture.
    ComPtr<IPictureDisp> m_picPanel;
    ComPtr<IPictureDisp> m_picSpecialPanel;
    bool m_bBackgroundPictureStretch = false;
    bool m_bHeaderPictureStretch = false;
    bool m_bSpecialHeaderPictureStretch = false;
    bool m_bPanelPictureStretch = false;
    bool m_bSpecialPanelPictureStretch = false;
    int m_lBackgroundPictureAlpha = 255;

    ComPtr<IFontDisp> m_fnt;
    std::wstring m_sExpandGlyphKey;
    std::wstring m_sCollapseGlyphKey;
    int m_lStyle = eSDSystem;
    // eSDCondensed takes away the panel borders.
    int m_lGroupingStyle = eSDNormal;
    int m_lExpandoIconSize = 2;
    int m_lTaskItemIconSize = 0;
    int m_lMargin = 12;
    int m_lPostSpacing = 0;

    bool m_bEnabled = true;
    bool m_bAllowDrawing = true;
    // The cue also needs the focus and an armed cue; see Scene::ShowsFocusCue.
    bool m_bShowFocusCue = true;
    bool m_bIconHighlightEffect = false;
    bool m_bBalloonTooltips = false;
    bool m_bUseAeroGlassEffects = false;
    bool m_bUnicodeEnabled = false;
    bool m_bRightToLeft = false;
    bool m_bNoAnimate = false;
    bool m_bNoAccelerators = true;

    bool m_bSoundEnabled = true;
    std::wstring m_sSoundClick;
    std::wstring m_sSoundExpand;
    std::wstring m_sSoundCollapse;
    std::wstring m_sSoundHover;

    // As geometry takes them.
    int Margin() const { return Bounded(m_lMargin); }
    // Bounded on each call, so the field itself keeps the value that the host set.
    int PostSpacing() const { return Bounded(m_lPostSpacing); }
};

}  // namespace sidedeck
