#include "property_table.h"

#include <olectl.h>

#include "imaging/dib24.h"
#include "infra/text.h"
#include "ole/late_binding.h"
#include "ole/pictures.h"
#include "ole/variants.h"

namespace sidedeck::test {
namespace {

Variant Picture(int width) {
    CDib24 surface;
    REQUIRE(surface.Create(width, 2));
    PICTDESC description{sizeof description, PICTYPE_BITMAP, {}};
    description.bmp.hbitmap = surface.ExtractHBitmap().release();
    ComPtr<IPictureDisp> picture;
    host::Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return Variant(picture.get());
}

}  // namespace

std::vector<PropertyCase> PropertyCases() {
    constexpr const char* kButtonFace = "-2147483633";
    constexpr const char* kWindowText = "-2147483640";
    const Variant on(true);
    const Variant off(false);
    return {
        {L"ExpandGlyphKey", "", Variant(L"more")},
        {L"CollapseGlyphKey", "", Variant(L"\u03A9 less")},
        {L"BackgroundPicture", "Nothing", Picture(3)},
        {L"BackgroundPictureAlpha", "255", Variant(100)},
        {L"BackgroundPictureStretch", "0", on},
        {L"HeaderPicture", "Nothing", Picture(4)},
        {L"HeaderPictureStretch", "0", on},
        {L"SpecialHeaderPicture", "Nothing", Picture(5)},
        {L"SpecialHeaderPictureStretch", "0", on},
        {L"SpecialPanelPicture", "Nothing", Picture(6)},
        {L"SpecialPanelPictureStretch", "0", on},
        {L"PanelPicture", "Nothing", Picture(7)},
        {L"PanelPictureStretch", "0", on},
        {L"ShowFocusCue", "-1", off},
        {L"BackColorGradientHorz", "0", on},
        {L"BackColor1", kButtonFace, Variant(0x010203)},
        {L"BackColor2", kButtonFace, Variant(0x040506)},
        {L"ExpandoBackColor1", kButtonFace, Variant(0x070809)},
        {L"ExpandoBackColor2", kButtonFace, Variant(0x0A0B0C)},
        {L"ExpandoBackColorGradientHorz", "0", on},
        {L"HeaderBackColor1", kButtonFace, Variant(0x0D0E0F)},
        {L"HeaderBackColor2", kButtonFace, Variant(0)},
        {L"HeaderBackColorGradientHorz", "-1", off},
        {L"ForeColor", kWindowText, Variant(0xFFFFFF)},
        {L"ForeColorHover", kWindowText, Variant(static_cast<long>(0x8000000D))},
        {L"Style", "0", Variant(eSDLuna)},
        {L"GroupingStyle", "1", Variant(eSDCondensed)},
        {L"AllowDrawing", "-1", off},
        {L"ExpandoIconSize", "2", Variant(eSD48x48)},
        {L"TaskItemIconSize", "0", Variant(eSD24x24)},
        {L"PostSpacing", "0", Variant(-4)},
        {L"Margin", "12", Variant(1)},
        {L"Enabled", "-1", off},
        {L"Animate", "-1", off},
        {L"IconHighlightEffect", "0", on},
        {L"SoundCollapse", "", Variant(L"down.wav"), false},
        {L"SoundExpand", "", Variant(L"up.wav"), false},
        {L"SoundHover", "", Variant(L"over.wav"), false},
        {L"SoundClick", "", Variant(L"101"), false},
        {L"SoundEnabled", "-1", off, false},
        {L"BalloonTooltips", "0", on},
        {L"AcceleratorsEnabled", "0", on},
        {L"UseAeroGlassEffects", "0", on},
        {L"UnicodeEnabled", "0", on},
    };
}

std::string Describe(const Variant& value) {
    if (value.vt == VT_BOOL) return std::to_string(value.boolVal);
    if (value.vt == VT_UI4) return std::to_string(value.lVal);
    if (value.vt != VT_DISPATCH) return ToAnsi(ToText(&value).value_or(L"?"), CP_UTF8);
    const auto picture = ToObject<IPictureDisp>(&value);
    if (!picture) return "Nothing";
    const SIZE size = HimetricToPixels(HimetricSizeOf(picture.get()));
    return std::to_string(size.cx) + "x" + std::to_string(size.cy);
}

std::string ValueOfProperty(IDispatch& object, const wchar_t* name) {
    return Describe(GetByName(&object, name).value());
}

Log ChangedProperties(_Sidedeck& control) {
    Log changed;
    for (const PropertyCase& property : PropertyCases()) {
        const std::string value = ValueOfProperty(control, property.name);
        if (value != property.initial) changed.push_back(ToAnsi(property.name) + "=" + value);
    }
    return changed;
}

}  // namespace sidedeck::test
