/*
 * Answers which colour an element of the pane has, by going through the host's settings, the
 * theme's styles and the system colours. ColorOfSet picks through ChooseColorOfSet, whose helpers
 * each handle one kind of element and may return either an OLE system colour or plain RGB. The
 * translation to RGB therefore comes once, at the very end. The imitated colours stand in where no
 * style supplies one, and are mixed from the user's system colours at each call.
 */
#include "appearance/control_colors.h"

#include "appearance/color_blend.h"
#include "appearance/theme.h"
#include "appearance/visual_styles.h"
#include "imaging/color.h"
#include "infra/os_version.h"

namespace sidedeck {
namespace {

using modUtilityV1::BlendColor;
using modVisualStyles::LunaScheme;

struct Gradient {
    DWORD start;
    DWORD end;
};

struct HeaderGradients {
    LunaScheme scheme;
    Gradient normal;
    Gradient special;
};

// Fixed header colours for the three Luna schemes. Header looks here first, so a match overrides
// even the colours that the host has set.
constexpr HeaderGradients kLunaHeaders[] = {
    {LunaScheme::Blue,
     {RGB(255, 255, 255), RGB(198, 211, 247)},
     {RGB(0, 73, 181), RGB(41, 93, 206)}},
    {LunaScheme::Olive,
     {RGB(255, 252, 236), RGB(224, 231, 184)},
     {RGB(119, 140, 64), RGB(150, 168, 103)}},
    {LunaScheme::Silver,
     {RGB(255, 255, 255), RGB(214, 215, 224)},
     {RGB(119, 119, 146), RGB(180, 182, 199)}},
};

// Each end is decided by itself, so a host may set one colour and leave the other automatic.
Gradient HostColorsOr(DWORD hostStart, DWORD hostEnd, Gradient automatic) {
    return {hostStart == kAutomaticFill ? automatic.start : hostStart,
            hostEnd == kAutomaticFill ? automatic.end : hostEnd};
}

bool HasVisualStyle(const Theme& theme) {
    // The version test comes first, so that no theme is opened before XP. A null handle means that
    // the window has no visual style for buttons.
    return modVersionEx::IsXPOrLater() &&
           UniqueTheme{uxtheme::OpenThemeData(theme.Window(), L"Button")};
}

Gradient AutomaticPane(const Theme& theme) {
    if (theme.ClassicMode()) return {SystemColor(COLOR_WINDOW), SystemColor(COLOR_WINDOW)};
    if (!HasVisualStyle(theme)) return {theme.ClassicPaneColor1(), theme.ClassicPaneColor2()};
    return {theme.PaneStyle().fillColor1, theme.PaneStyle().fillColor2};
}

Gradient Pane(const Theme& theme, const Settings& settings) {
    return HostColorsOr(settings.m_lBackColor1, settings.m_lBackColor2, AutomaticPane(theme));
}

Gradient AutomaticHeader(const Theme& theme, bool special) {
    // A constant can hold this because it is a code for the system colour, not its present RGB
    // value, which is looked up when the code is translated.
    constexpr DWORD kCaption = SystemColor(COLOR_ACTIVECAPTION);
    if (special) return {kCaption, kCaption};
    if (theme.ClassicMode()) return {SystemColor(COLOR_BTNFACE), kCaption};
    return {SystemColor(COLOR_WINDOW), ImitatedHeaderEndColor()};
}

Gradient Header(const Theme& theme, const Settings& settings, bool special) {
    // Classic mode asks for the scheme None, which has no row in the table, and so falls through
    // to the host's or automatic colours.
    const auto scheme = theme.ClassicMode() ? LunaScheme::None : modVisualStyles::GetLunaScheme();
    for (const HeaderGradients& luna : kLunaHeaders) {
        if (luna.scheme == scheme) return special ? luna.special : luna.normal;
    }
    return HostColorsOr(settings.m_lHeaderBackColor1, settings.m_lHeaderBackColor2,
                        AutomaticHeader(theme, special));
}

DWORD Panel(const Theme& theme, const Settings& settings, bool special) {
    // The shell style's own fill comes first. Without it, only the Luna style tells a special
    // group from a normal one.
    if (theme.ShellStyleMode()) return theme.GroupStyle(special).fillColor1;
    return settings.m_lStyle == eSDLuna ? ImitatedPanelColor(special) : SystemColor(COLOR_WINDOW);
}

// Classic mode has no separate hot colour: a title looks the same with the mouse over it.
DWORD Title(const Theme& theme, bool special, bool hot) {
    if (theme.ClassicMode()) return SystemColor(special ? COLOR_CAPTIONTEXT : COLOR_WINDOWTEXT);
    if (!HasVisualStyle(theme)) return ImitatedTitleColor(special, hot);
    const StyleRecord& style = theme.GroupStyle(special);
    return hot ? style.hotTitleColor : style.titleColor;
}

DWORD Link(const Theme& theme, bool hot) {
    // Without a visual style only the hot link falls back to the window text; the plain one still
    // takes the style's link colour.
    if (theme.ClassicMode() || (hot && !HasVisualStyle(theme)))
        return SystemColor(COLOR_WINDOWTEXT);
    // Links take the normal group's style even when they stand in a special group.
    const StyleRecord& style = theme.GroupStyle(false);
    return hot ? style.hotLinkColor : style.linkColor;
}

DWORD ChooseColorOfSet(const Theme& theme, const Settings& settings, int set) {
    constexpr bool kNormal = false, kSpecial = true;
    constexpr bool kPlain = false, kHot = true;
    switch (set) {
        case eExColorBackground1: return Pane(theme, settings).start;
        case eExColorBackground2: return Pane(theme, settings).end;
        case eExColorPanelFill: return Panel(theme, settings, kNormal);
        case eExColorPanelFillSpecial: return Panel(theme, settings, kSpecial);
        case eExColorHeader1: return Header(theme, settings, kNormal).start;
        case eExColorHeader2: return Header(theme, settings, kNormal).end;
        case eExColorHeaderSpecial1: return Header(theme, settings, kSpecial).start;
        case eExColorHeaderSpecial2: return Header(theme, settings, kSpecial).end;
        case eExColorHeaderText: return Title(theme, kNormal, kPlain);
        case eExColorHeaderTextSpecial: return Title(theme, kSpecial, kPlain);
        case eExColorHeaderTextOver: return Title(theme, kNormal, kHot);
        case eExColorHeaderTextOverSpecial: return Title(theme, kSpecial, kHot);
        case eExColorItemText: return Link(theme, kPlain);
        case eExColorItemTextOver: return Link(theme, kHot);
        default: return 0;
    }
}

}  // namespace

COLORREF ColorOfSet(const Theme& theme, const Settings& settings, int set) {
    // System colour codes become RGB here, while values that are RGB already pass through
    // unchanged.
    return modUtilityV1::TranslateColor(ChooseColorOfSet(theme, settings, set));
}

// Mostly white with a little of the button face, then tinted with the caption colour: 25 parts of
// 255 for a normal group and 18 for a special one. With a button face channel of 212 and a caption
// channel of 10, the first blend gives 251, and the results are 227 and 234.
COLORREF ImitatedPanelColor(bool special) {
    const COLORREF nearlyWhite = BlendColor(SystemColor(COLOR_BTNFACE), RGB(255, 255, 255), 24);
    return BlendColor(nearlyWhite, SystemColor(COLOR_ACTIVECAPTION), special ? 237 : 230);
}

COLORREF ImitatedHeaderEndColor() {
    // NT 4 has no gradient caption colours.
    const int base = modVersionEx::IsWinNT4() ? COLOR_BTNFACE : COLOR_GRADIENTINACTIVECAPTION;
    // About a quarter of the highlight colour, 65 parts of 255, and the rest from the base.
    return BlendColor(SystemColor(COLOR_HIGHLIGHT), SystemColor(base), 65);
}

COLORREF ImitatedTitleColor(bool special, bool hot) {
    if (!hot) return GetSysColor(special ? COLOR_HIGHLIGHTTEXT : COLOR_HIGHLIGHT);
    // A hot title moves towards the background of highlight: the text colour keeps about three
    // quarters in a special group and half in a normal one.
    return BlendColor(SystemColor(COLOR_HIGHLIGHTTEXT), SystemColor(COLOR_HIGHLIGHT),
                      special ? 192 : 128);
}

}  // namespace sidedeck
