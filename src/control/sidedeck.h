#pragma once

#include "SidedeckXP2.h"
#include "ole/user_control.h"

namespace sidedeck {

// The task pane control.
class Sidedeck final : public UserControlOf<_Sidedeck> {
public:
    Sidedeck();

    STDMETHODIMP get_ExpandGlyphKey(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ExpandGlyphKey(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_CollapseGlyphKey(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_CollapseGlyphKey(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackgroundPicture(IPictureDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_BackgroundPicture(IPictureDisp*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackgroundPictureAlpha(short*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BackgroundPictureAlpha(short) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackgroundPictureStretch(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BackgroundPictureStretch(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_HeaderPicture(IPictureDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_HeaderPicture(IPictureDisp*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_HeaderPictureStretch(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_HeaderPictureStretch(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SpecialHeaderPicture(IPictureDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_SpecialHeaderPicture(IPictureDisp*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SpecialHeaderPictureStretch(VARIANT_BOOL*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP put_SpecialHeaderPictureStretch(VARIANT_BOOL) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_SpecialPanelPicture(IPictureDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_SpecialPanelPicture(IPictureDisp*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SpecialPanelPictureStretch(VARIANT_BOOL*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP put_SpecialPanelPictureStretch(VARIANT_BOOL) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_PanelPicture(IPictureDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_PanelPicture(IPictureDisp*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_PanelPictureStretch(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_PanelPictureStretch(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ShowFocusCue(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ShowFocusCue(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackColorGradientHorz(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BackColorGradientHorz(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackColor1(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BackColor1(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BackColor2(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BackColor2(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ExpandoBackColor1(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ExpandoBackColor1(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ExpandoBackColor2(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ExpandoBackColor2(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ExpandoBackColorGradientHorz(VARIANT_BOOL*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP put_ExpandoBackColorGradientHorz(VARIANT_BOOL) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_HeaderBackColor1(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_HeaderBackColor1(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_HeaderBackColor2(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_HeaderBackColor2(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_HeaderBackColorGradientHorz(VARIANT_BOOL*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP put_HeaderBackColorGradientHorz(VARIANT_BOOL) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_ForeColor(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ForeColor(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ForeColorHover(OLE_COLOR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ForeColorHover(OLE_COLOR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Style(eSidedeckStyle*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Style(eSidedeckStyle*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupingStyle(eGrouping*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_GroupingStyle(eGrouping) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_AllowDrawing(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_AllowDrawing(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Expandos(_Expandos**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_ExpandoIconSize(eAlphaIconSizes*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_ExpandoIconSize(eAlphaIconSizes*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_TaskItemIconSize(eAlphaIconSizes*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_TaskItemIconSize(eAlphaIconSizes*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Font(IFontDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Font(IFontDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP putref_Font(IFontDisp**) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_PostSpacing(LONG*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_PostSpacing(LONG*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Margin(LONG*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Margin(LONG*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Refresh() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Enabled(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Enabled(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP ResetColorValues() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Animate(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_Animate(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP GetControlColor(eSidedeckColorSet*, OLE_COLOR*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_IconHighlightEffect(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_IconHighlightEffect(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SoundCollapse(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_SoundCollapse(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SoundExpand(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_SoundExpand(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SoundHover(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_SoundHover(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SoundClick(BSTR*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_SoundClick(BSTR) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_SoundEnabled(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_SoundEnabled(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_BalloonTooltips(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_BalloonTooltips(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP LoadIconImageFromFile(BSTR*, BSTR*, VARIANT_BOOL*) noexcept override {
        return E_NOTIMPL;
    }
    STDMETHODIMP get_AcceleratorsEnabled(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_AcceleratorsEnabled(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP TestIconKeyExists(BSTR, VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_UseAeroGlassEffects(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_UseAeroGlassEffects(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_UnicodeEnabled(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP put_UnicodeEnabled(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP get_Version(BSTR* value) noexcept override;
    STDMETHODIMP put_Version(BSTR) noexcept override { return E_NOTIMPL; }
};

}  // namespace sidedeck
