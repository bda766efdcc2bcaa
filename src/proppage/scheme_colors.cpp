/*
 * Chooses the colours of the icon preview to suit the desktop. BuildColorSet looks for a stock
 * scheme by name and takes it if the system colours still match. Otherwise it mixes a set from the
 * visual style's button colours or, where these are lacking, from the system colours.
 * GetSchemeColors feeds it the current scheme and the owner's window, and reads both afresh at
 * each call, so a changed desktop shows at the next redraw.
 */
#include "proppage/scheme_colors.h"

#include <vssym32.h>

#include <optional>

#include "imaging/color.h"
#include "infra/letter_case.h"
#include "infra/optional_apis.h"
#include "infra/os_version.h"
#include "infra/registry.h"
#include "infra/rounding.h"
#include "infra/text.h"
#include "proppage/stock_schemes.h"

namespace sidedeck {
namespace {

using mod_c_BlendColor::BlendColor;

constexpr COLORREF kBlack = RGB(0, 0, 0);

// What a visual style says about its buttons.
struct StyleHints {
    COLORREF accent;
    COLORREF border;
    COLORREF fill;
    COLORREF defaultFill;
};

// The style's colour name; empty when there is none.
std::wstring ReadThemeName() {
    // The buffers are zeroed and one character longer than the length passed on, so the text is
    // terminated in any case.
    constexpr int kLongest = 256;
    wchar_t file[kLongest + 1] = {};
    wchar_t color[kLongest + 1] = {};
    const HRESULT read = uxtheme::GetCurrentThemeName(file, kLongest, color, kLongest, nullptr, 0);
    return SUCCEEDED(read) ? color : L"";
}

UniqueTheme OpenButtonStyle(HWND window) {
    // Null here, or from OpenThemeData when the window has no visual style, sends BuildColorSet
    // down the path for the classic look.
    if (!window || !modVersionEx::IsXPOrLater()) return nullptr;
    return UniqueTheme{uxtheme::OpenThemeData(window, L"Button")};
}

// Nothing unless the style gives them all: black in place of one would hide the icons.
std::optional<StyleHints> ReadStyleHints(HTHEME style) {
    const auto read = [style](int part, int state, int property, COLORREF& color) {
        return SUCCEEDED(uxtheme::GetThemeColor(style, part, state, property, &color));
    };
    StyleHints hints{};
    // The chain stops at the first colour that cannot be read, and the hints gathered so far are
    // dropped.
    const bool complete = read(BP_CHECKBOX, CBS_CHECKEDHOT, TMT_ACCENTCOLORHINT, hints.accent) &&
                          read(BP_PUSHBUTTON, PBS_DEFAULTED, TMT_BORDERCOLORHINT, hints.border) &&
                          read(BP_PUSHBUTTON, PBS_NORMAL, TMT_FILLCOLORHINT, hints.fill) &&
                          read(BP_PUSHBUTTON, PBS_DEFAULTED, TMT_FILLCOLORHINT, hints.defaultFill);
    return complete ? std::optional(hints) : std::nullopt;
}

// The larger variants of a scheme differ from it only in their metrics.
std::wstring WithoutSize(const std::wstring& name) {
    // The name must be in upper case already. "WINDOWS STANDARD (LARGE)" becomes "WINDOWS STANDARD
    // " with a space at the end, which BuildColorSet trims before the lookup. The opening bracket
    // keeps "(LARGE)" from matching inside "(EXTRA LARGE)".
    return ReplaceAll(ReplaceAll(name, L"(LARGE)", L""), L"(EXTRA LARGE)", L"");
}

ColorSet DeriveFromStyle(const SchemeSignature& system, const StyleHints& hints) {
    // Serves as the bottom of the strip and as part of its top, so the gradient stays within one
    // family of colours.
    const COLORREF base = BlendColor(hints.defaultFill, hints.border, 230);
    return {.strip = {.outline = BlendColor(hints.border, hints.fill, 235),
                      .top = BlendColor(system.window, base, 196),
                      .bottom = base},
            .selection = {.outline = hints.border,
                          .top = BlendColor(hints.accent, system.window, 120),
                          .bottom = hints.accent}};
}

ColorSet DeriveFromSystem(const SchemeSignature& system) {
    // Binds by position, so the names must follow the order of the members in SchemeSignature. All
    // three are COLORREFs, and the compiler would not notice a swap.
    const auto [face, highlight, window] = system;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    const COLORREF base = BlendColor(face, window, 213);
    const COLORREF light = BlendColor(BlendColor(window, face, 224), face, 249);
    const COLORREF tint = BlendColor(BlendColor(BlendColor(window, face, 246), highlight, 180),
                                     RGB(150, 150, 150), 235);
    return {.strip = {.outline = BlendColor(kBlack, shadow, 51),
                      .top = BlendColor(window, base, 215),
                      .bottom = BlendColor(base, BlendColor(kBlack, shadow, 200), 213)},
            .selection = {.outline = CColorXP::Darken(highlight),
                          .top = tint,
                          .bottom = BlendColor(tint, BlendColor(base, light, 128), 110)}};
}

}  // namespace

ColorSet CColorXP::BuildColorSet(const std::wstring& scheme, HWND window) {
    const UniqueTheme style = OpenButtonStyle(window);
    // With a visual style in use, its colour name counts and `scheme` is ignored.
    const std::wstring name = style ? UpperCase(ReadThemeName()) : WithoutSize(UpperCase(scheme));
    const SchemeSignature system{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_HIGHLIGHT),
                                 GetSysColor(COLOR_WINDOW)};
    const StockScheme* stock = FindStockScheme(TrimSpaces(name));
    // The name alone is not enough, since single colours can be changed while the scheme keeps its
    // name. The signature covers three colours, so a different button shadow does not prevent a
    // match.
    if (stock && stock->signature == system) return stock->colors;
    const auto hints = style ? ReadStyleHints(style.get()) : std::nullopt;
    return hints ? DeriveFromStyle(system, *hints) : DeriveFromSystem(system);
}

COLORREF CColorXP::Darken(DWORD color) {
    const auto dimmed = [](BYTE channel) { return RoundHalfEven(channel * 0.65); };
    COLORREF result = modUtilityV1::TranslateColor(color);
    // Repeats until the mean of the channels is below 128. White goes from 255 to 166 and then to
    // 108, while RGB(0, 120, 215), with a mean of 111, is returned unchanged.
    while ((GetRValue(result) + GetGValue(result) + GetBValue(result)) / 3 >= 128) {
        result =
            RGB(dimmed(GetRValue(result)), dimmed(GetGValue(result)), dimmed(GetBValue(result)));
    }
    return result;
}

// The name as the user's settings hold it, in its original case and with any size suffix.
// BuildColorSet normalises it.
std::wstring CurrentAppearanceScheme() {
    return RegReadString(HKEY_CURRENT_USER, "Control Panel\\Appearance", "Current");
}

ColorSet GetSchemeColors(const IconStoreOwner& owner) {
    return CColorXP::BuildColorSet(CurrentAppearanceScheme(), owner.OwnerWindow());
}

}  // namespace sidedeck
