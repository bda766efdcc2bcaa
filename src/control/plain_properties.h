#pragma once

#include "SidedeckXP2.h"
#include "appearance/settings.h"
#include "ole/property_values.h"
#include "ole/user_control.h"

namespace sidedeck {

// The settings, and those properties of the control whose setter only stores a value and shows it.
class PlainProperties : public UserControlOf<_Sidedeck> {
public:
// A macro, because nothing else can make the two method names out of a property's.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define SIDEDECK_PROPERTY(Type, setter, Name, field, effect)           \
    STDMETHODIMP get_##Name(Type* value) noexcept final {              \
        return Get(&Settings::field, value);                           \
    }                                                                  \
    STDMETHODIMP setter##_##Name(Type value) noexcept final {          \
        return Set<decltype(Settings::field)>(value, [&](auto given) { \
            m_settings.field = std::move(given);                       \
            Changed(L"" #Name, Effect::effect);                        \
        });                                                            \
    }

    SIDEDECK_PROPERTY(BSTR, put, ExpandGlyphKey, m_sExpandGlyphKey, Repaint)
    SIDEDECK_PROPERTY(BSTR, put, CollapseGlyphKey, m_sCollapseGlyphKey, Repaint)

    SIDEDECK_PROPERTY(IPictureDisp*, putref, BackgroundPicture, m_picBackground, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, BackgroundPictureStretch, m_bBackgroundPictureStretch,
                      Repaint)
    SIDEDECK_PROPERTY(IPictureDisp*, putref, HeaderPicture, m_picHeader, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, HeaderPictureStretch, m_bHeaderPictureStretch, Repaint)
    SIDEDECK_PROPERTY(IPictureDisp*, putref, SpecialHeaderPicture, m_picSpecialHeader, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, SpecialHeaderPictureStretch,
                      m_bSpecialHeaderPictureStretch, Repaint)
    SIDEDECK_PROPERTY(IPictureDisp*, putref, SpecialPanelPicture, m_picSpecialPanel, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, SpecialPanelPictureStretch, m_bSpecialPanelPictureStretch,
                      Repaint)
    SIDEDECK_PROPERTY(IPictureDisp*, putref, PanelPicture, m_picPanel, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, PanelPictureStretch, m_bPanelPictureStretch, Repaint)

    SIDEDECK_PROPERTY(OLE_COLOR, put, BackColor1, m_lBackColor1, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, BackColor2, m_lBackColor2, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, BackColorGradientHorz, m_bBackColorGradientHorz, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, ExpandoBackColor1, m_lExpandoBackColor1, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, ExpandoBackColor2, m_lExpandoBackColor2, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, ExpandoBackColorGradientHorz,
                      m_bExpandoBackColorGradientHorz, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, HeaderBackColor1, m_lHeaderBackColor1, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, HeaderBackColor2, m_lHeaderBackColor2, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, HeaderBackColorGradientHorz,
                      m_bHeaderBackColorGradientHorz, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, ForeColor, m_lForeColor, Repaint)
    SIDEDECK_PROPERTY(OLE_COLOR, put, ForeColorHover, m_lForeColorHover, Repaint)

    SIDEDECK_PROPERTY(VARIANT_BOOL, put, ShowFocusCue, m_bShowFocusCue, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, IconHighlightEffect, m_bIconHighlightEffect, Repaint)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, UnicodeEnabled, m_bUnicodeEnabled, Layout)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, BalloonTooltips, m_bBalloonTooltips, None)

    SIDEDECK_PROPERTY(BSTR, put, SoundCollapse, m_sSoundCollapse, None)
    SIDEDECK_PROPERTY(BSTR, put, SoundExpand, m_sSoundExpand, None)
    SIDEDECK_PROPERTY(BSTR, put, SoundHover, m_sSoundHover, None)
    SIDEDECK_PROPERTY(BSTR, put, SoundClick, m_sSoundClick, None)
    SIDEDECK_PROPERTY(VARIANT_BOOL, put, SoundEnabled, m_bSoundEnabled, None)

#undef SIDEDECK_PROPERTY
    // NOLINTEND(bugprone-macro-parentheses)

protected:
    enum class Effect { None, Repaint, Layout };

    using UserControlOf::UserControlOf;

    // Shows a new value, and tells the container of it.
    virtual void Changed(const wchar_t* name, Effect effect) = 0;

    template <class Field, class Out>
    HRESULT Get(Field Settings::*field, Out* out) noexcept {
        return Enter([&] { return Give(m_settings.*field, out); });
    }

    template <class Value, class Argument, class Apply>
    HRESULT Set(Argument argument, Apply apply) noexcept {
        return Enter([&] {
            auto value = Received<Value>(argument);
            if (!value) return E_POINTER;
            apply(std::move(*value));
            return S_OK;
        });
    }

    Settings m_settings;
};

}  // namespace sidedeck
