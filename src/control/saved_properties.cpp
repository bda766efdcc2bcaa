#include "control/saved_properties.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "ole/fonts.h"

namespace sidedeck {
namespace {

// The settings, with the values that are saved in another form than they are kept in.
struct Saved : Settings {
    explicit Saved(const Settings& settings)
        : Settings(settings), AcceleratorsEnabled(!settings.m_bNoAccelerators) {
        const FontDescription font = ReadFont(m_fnt.get()).value_or(FontDescription{});
        FontName = font.name;
        FontSize.int64 = font.size;
        FontCharset = font.charset;
        FontBold = font.Bold();
        FontItalic = font.italic;
        FontUnderline = font.underline;
        FontStrike = font.strikethrough;
    }

    FontDescription Font() const {
        FontDescription font{.name = FontName,
                             .size = FontSize.int64,
                             .charset = FontCharset,
                             .italic = FontItalic,
                             .underline = FontUnderline,
                             .strikethrough = FontStrike};
        font.SetBold(FontBold);
        return font;
    }

    bool AskWindowsForTheme = true;
    int AskWindowsForThemeEx = static_cast<int>(ThemeMode::AskWindows);
    bool AcceleratorsEnabled;
    std::wstring FontName;
    CY FontSize{};
    short FontCharset;
    bool FontBold;
    bool FontItalic;
    bool FontUnderline;
    bool FontStrike;
};

Saved Defaults() {
    Settings settings;
    // A font object rounds its size to whole pixels, so the default must come from one too.
    settings.m_fnt = NewFont();
    return Saved(settings);
}

struct Key {
    const wchar_t* name;
    int writePosition;
    std::variant<bool Saved::*, short Saved::*, int Saved::*, OLE_COLOR Saved::*, CY Saved::*,
                 std::wstring Saved::*, ComPtr<IPictureDisp> Saved::*>
        field;
};

// The first two tables are in the order of reading.
constexpr Key kKeysBeforeFont[] = {
    {L"UnicodeEnabled", 49, &Saved::m_bUnicodeEnabled},
    {L"ExpandGlyphKey", 33, &Saved::m_sExpandGlyphKey},
    {L"CollapseGlyphKey", 34, &Saved::m_sCollapseGlyphKey},
    {L"BackColor2", 3, &Saved::m_lBackColor2},
    {L"BackColor1", 4, &Saved::m_lBackColor1},
    {L"BackColorGradientHorz", 5, &Saved::m_bBackColorGradientHorz},
    {L"ExpandoBackColor1", 6, &Saved::m_lExpandoBackColor1},
    {L"ExpandoBackColor2", 7, &Saved::m_lExpandoBackColor2},
    {L"ExpandoBackColorGradientHorz", 8, &Saved::m_bExpandoBackColorGradientHorz},
    {L"HeaderBackColor1", 9, &Saved::m_lHeaderBackColor1},
    {L"HeaderBackColor2", 10, &Saved::m_lHeaderBackColor2},
    {L"HeaderBackColorGradientHorz", 11, &Saved::m_bHeaderBackColorGradientHorz},
    {L"ForeColor", 12, &Saved::m_lForeColor},
    {L"ForeColorHover", 13, &Saved::m_lForeColorHover},
    {L"ShowFocusCue", 15, &Saved::m_bShowFocusCue},
    {L"AllowDrawing", 16, &Saved::m_bAllowDrawing},
    {L"BalloonTooltips", 14, &Saved::m_bBalloonTooltips},
    {L"GroupingStyle", 17, &Saved::m_lGroupingStyle},
    {L"PostSpacing", 30, &Saved::m_lPostSpacing},
    {L"ExpandoIconSize", 28, &Saved::m_lExpandoIconSize},
    {L"TaskItemIconSize", 29, &Saved::m_lTaskItemIconSize},
    {L"Enabled", 27, &Saved::m_bEnabled},
    {L"Margin", 32, &Saved::m_lMargin},
    {L"AcceleratorsEnabled", 48, &Saved::AcceleratorsEnabled},
    {L"IconHighlightEffect", 35, &Saved::m_bIconHighlightEffect},
    {L"Animate", 18, &Saved::m_bNoAnimate},  // Saved forms hold the opposite of the property.
    {L"RightToLeft", 19, &Saved::m_bRightToLeft},
};

constexpr Key kKeysAfterFont[] = {
    {L"UseAeroGlassEffects", 31, &Saved::m_bUseAeroGlassEffects},
    {L"FontBold", 22, &Saved::FontBold},
    {L"FontCharset", 26, &Saved::FontCharset},
    {L"FontItalic", 23, &Saved::FontItalic},
    {L"FontName", 20, &Saved::FontName},
    {L"FontSize", 21, &Saved::FontSize},
    {L"FontStrike", 25, &Saved::FontStrike},
    {L"FontUnderline", 24, &Saved::FontUnderline},
    {L"BackgroundPicture", 36, &Saved::m_picBackground},
    {L"BackgroundPictureStretch", 37, &Saved::m_bBackgroundPictureStretch},
    {L"BackgroundPictureAlpha", 38, &Saved::m_lBackgroundPictureAlpha},
    {L"HeaderPicture", 39, &Saved::m_picHeader},
    {L"HeaderPictureStretch", 40, &Saved::m_bHeaderPictureStretch},
    {L"SpecialHeaderPicture", 41, &Saved::m_picSpecialHeader},
    {L"SpecialHeaderPictureStretch", 42, &Saved::m_bSpecialHeaderPictureStretch},
    {L"SpecialPanelPicture", 43, &Saved::m_picSpecialPanel},
    {L"SpecialPanelPictureStretch", 44, &Saved::m_bSpecialPanelPictureStretch},
    {L"PanelPicture", 45, &Saved::m_picPanel},
    {L"PanelPictureStretch", 46, &Saved::m_bPanelPictureStretch},
};

constexpr wchar_t kStyleKey[] = L"Style";

constexpr Key kOtherWrittenKeys[] = {
    {L"AskWindowsForTheme", 1, &Saved::AskWindowsForTheme},
    {L"AskWindowsForThemeEx", 2, &Saved::AskWindowsForThemeEx},
    {kStyleKey, 47, &Saved::m_lStyle},
};

template <class Value>
Value Read(const PropertyBag& bag, const wchar_t* name, const Value& fallback) {
    if constexpr (std::is_same_v<Value, bool>)
        return bag.ReadBool(name, fallback);
    else if constexpr (std::is_same_v<Value, short>)
        return bag.ReadShort(name, fallback);
    else if constexpr (std::is_integral_v<Value>)
        return bag.ReadLong(name, fallback);
    else if constexpr (std::is_same_v<Value, CY>)
        return bag.ReadCurrency(name, fallback);
    else if constexpr (std::is_same_v<Value, std::wstring>)
        return bag.ReadText(name, fallback);
    else
        return bag.ReadPicture(name);
}

template <class Value>
void Write(PropertyBag& bag, const wchar_t* name, const Value& value,
           [[maybe_unused]] const Value& fallback) {
    if constexpr (std::is_same_v<Value, bool>)
        bag.WriteBool(name, value, fallback);
    else if constexpr (std::is_same_v<Value, short>)
        bag.WriteShort(name, value, fallback);
    else if constexpr (std::is_integral_v<Value>)
        bag.WriteLong(name, value, fallback);
    else if constexpr (std::is_same_v<Value, CY>)
        bag.WriteCurrency(name, value, fallback);
    else if constexpr (std::is_same_v<Value, std::wstring>)
        bag.WriteText(name, value, fallback);
    else
        bag.WritePicture(name, value.get());
}

void ReadKeys(const PropertyBag& bag, std::span<const Key> keys, const Saved& defaults,
              Saved& values) {
    for (const Key& key : keys) {
        std::visit([&](auto field) { values.*field = Read(bag, key.name, defaults.*field); },
                   key.field);
    }
}

std::vector<Key> KeysInWriteOrder() {
    std::vector<Key> keys;
    for (const auto table : std::initializer_list<std::span<const Key>>{
             kKeysBeforeFont, kKeysAfterFont, kOtherWrittenKeys}) {
        keys.insert(keys.end(), table.begin(), table.end());
    }
    std::ranges::sort(keys, {}, &Key::writePosition);
    return keys;
}

}  // namespace

void ReadSettings(const PropertyBag& bag, Settings& settings) {
    Saved defaults = Defaults();
    Saved values(settings);
    ReadKeys(bag, kKeysBeforeFont, defaults, values);
    // Of a whole font object only the name counts, and only where no "FontName" follows.
    if (const auto font = ReadFont(bag.ReadFont(L"Font").get())) defaults.FontName = font->name;
    ReadKeys(bag, kKeysAfterFont, defaults, values);

    values.m_bNoAccelerators = !values.AcceleratorsEnabled;
    values.m_fnt = NewFont(values.Font());
    settings = static_cast<const Settings&>(values);
}

int ReadSavedStyle(const PropertyBag& bag) {
    return bag.ReadLong(kStyleKey, eSDSystem);
}

void WriteSettings(PropertyBag& bag, const Settings& settings, const Theme& theme) {
    const Saved defaults = Defaults();
    Saved values(settings);
    values.AskWindowsForTheme = theme.AskWindowsForTheme();
    values.AskWindowsForThemeEx = static_cast<int>(theme.Mode());
    for (const Key& key : KeysInWriteOrder()) {
        std::visit([&](auto field) { Write(bag, key.name, values.*field, defaults.*field); },
                   key.field);
    }
}

}  // namespace sidedeck
