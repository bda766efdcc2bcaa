#pragma once

#include <optional>

#include "appearance/animator.h"
#include "appearance/painter.h"
#include "control/keyboard.h"
#include "control/message_watch.h"
#include "control/plain_properties.h"
#include "control/pointer.h"
#include "imaging/icon_store_owner.h"
#include "infra/active_object.h"
#include "infra/control_hooks.h"

namespace sidedeck {

// The task pane control. It owns the components and sees to it that they act in the right order.
//
// In a designer it only shows its background. In run mode it holds groups and takes input.
class Sidedeck final : public PlainProperties, private Pane {
public:
    Sidedeck();

    STDMETHODIMP QueryInterface(REFIID iid, void** out) noexcept override {
        return UserControlOf::QueryInterface(iid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() noexcept override { return UserControlOf::AddRef(); }
    STDMETHODIMP_(ULONG) Release() noexcept override { return UserControlOf::Release(); }

    // The rest of _Sidedeck: sidedeck_members.cpp.
    STDMETHODIMP get_BackgroundPictureAlpha(short* value) noexcept override;
    STDMETHODIMP put_BackgroundPictureAlpha(short value) noexcept override;
    STDMETHODIMP get_Style(eSidedeckStyle* value) noexcept override;
    STDMETHODIMP put_Style(eSidedeckStyle* value) noexcept override;
    STDMETHODIMP get_GroupingStyle(eGrouping* value) noexcept override;
    STDMETHODIMP put_GroupingStyle(eGrouping value) noexcept override;
    STDMETHODIMP get_AllowDrawing(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP put_AllowDrawing(VARIANT_BOOL value) noexcept override;
    STDMETHODIMP get_Expandos(_Expandos** value) noexcept override;
    STDMETHODIMP get_ExpandoIconSize(eAlphaIconSizes* value) noexcept override;
    STDMETHODIMP put_ExpandoIconSize(eAlphaIconSizes* value) noexcept override;
    STDMETHODIMP get_TaskItemIconSize(eAlphaIconSizes* value) noexcept override;
    STDMETHODIMP put_TaskItemIconSize(eAlphaIconSizes* value) noexcept override;
    STDMETHODIMP get_Font(IFontDisp** value) noexcept override;
    STDMETHODIMP put_Font(IFontDisp** value) noexcept override;
    STDMETHODIMP putref_Font(IFontDisp** value) noexcept override;
    STDMETHODIMP get_PostSpacing(LONG* value) noexcept override;
    STDMETHODIMP put_PostSpacing(LONG* value) noexcept override;
    STDMETHODIMP get_Margin(LONG* value) noexcept override;
    STDMETHODIMP put_Margin(LONG* value) noexcept override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP put_Enabled(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP get_Animate(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP put_Animate(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP get_AcceleratorsEnabled(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP put_AcceleratorsEnabled(VARIANT_BOOL value) noexcept override;
    STDMETHODIMP get_UseAeroGlassEffects(VARIANT_BOOL* value) noexcept override;
    STDMETHODIMP put_UseAeroGlassEffects(VARIANT_BOOL value) noexcept override;
    STDMETHODIMP get_Version(BSTR* value) noexcept override;
    STDMETHODIMP put_Version(BSTR value) noexcept override;
    STDMETHODIMP Refresh() noexcept override;
    STDMETHODIMP ResetColorValues() noexcept override;
    STDMETHODIMP GetControlColor(eSidedeckColorSet* e, OLE_COLOR* color) noexcept override;
    STDMETHODIMP LoadIconImageFromFile(BSTR* sFile, BSTR* sKey,
                                       VARIANT_BOOL* loaded) noexcept override;
    STDMETHODIMP TestIconKeyExists(BSTR sKey, VARIANT_BOOL* exists) noexcept override;

private:
    class OwnIcons final : public ComPart<IconStoreOwner> {
    public:
        explicit OwnIcons(UserControl& control) : ComPart(control), m_control(control) {}
        void MarkPropertiesChanged() override { m_control.PropertyChanged(); }
        HWND OwnerWindow() const override { return m_control.hWnd(); }

    private:
        UserControl& m_control;
    };

    // What those members share with loading and showing: sidedeck_members.cpp.
    void Changed(const wchar_t* name, Effect effect) override;
    void ApplyStyle(int style);
    void ApplyThemeMode(ThemeMode mode);
    void ApplyGlassColors();
    HRESULT ReplaceFont(IFontDisp** font, bool evenWithoutDrawing) noexcept;
    void CreateFonts();
    void UpdateControlHooks();
    void ResumeDrawing();

    // Life cycle and messages: sidedeck.cpp.
    IUnknown* FindInterface(REFIID iid) noexcept override;
    void UserControl_Initialize() override;
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(PropertyBag& bag) override;
    void UserControl_WriteProperties(PropertyBag& bag) override;
    void UserControl_Show() override;
    void UserControl_Terminate() override;
    void InitControl();
    void ConnectScroller();
    void WindowProc(UINT message);
    void FollowSystemChange();

    void UserControl_Resize() override { Resize(); }
    void UserControl_Deactivate() override { m_tIPAO.Withdraw(); }
    void UserControl_GotFocus() override { m_keyboard.SetHasFocus(true); }
    void UserControl_LostFocus() override { m_keyboard.SetHasFocus(false); }
    void UserControl_MouseDown(short button, short shift, int x, int y) override {
        m_pointer.MouseDown(button, shift, {x, y});
    }
    void UserControl_MouseMove(short /*button*/, short /*shift*/, int x, int y) override {
        m_pointer.MouseMove({x, y});
    }
    void UserControl_MouseUp(short button, short shift, int x, int y) override {
        m_pointer.MouseUp(button, shift, {x, y});
    }
    void UserControl_KeyDown(short key, short shift) override {
        m_keyboard.HandleKeyDown(key, shift);
    }
    void UserControl_KeyUp(short key, short shift) override { m_keyboard.KeyUp(key, shift); }
    void UserControl_KeyPress(short keyAscii) override { m_keyboard.KeyPress(keyAscii); }

    // Pane: sidedeck_pane.cpp.
    void RecalcLayout() override;
    void Repaint() override;
    void Resize() override;
    ScopedValue<bool> HoldPointerMoves() override { return m_pointer.HoldMoves(); }
    void ApplyTaskItemIconSize() override;
    void RebuildThemeBitmaps() override;
    void AcceleratorsChanged() override;
    void AnimateGroup(const GroupRef& group, eExpandedState target) override;
    void EnsureItemVisible(GroupID group, ItemID item) override;
    void RemeasureAndShow();
    void FrameChanged();
    bool Render();

    GroupStore& Store() override { return m_store; }
    HWND Window() const override { return hWnd(); }
    ComPtr<IDispatch> ItemContainer() override { return ContainerObject(); }
    bool AllowDrawing() const override { return m_settings.m_bAllowDrawing && !IsTerminated(); }
    bool UnicodeEnabled() const override { return m_settings.m_bUnicodeEnabled; }
    ComPtr<IFontDisp> TextFont() const override { return m_settings.m_fnt; }
    bool MeasureItems(CGroupInternal& group) override { return m_layout.MeasureItems(group); }
    bool MeasureItem(CGroupInternal& group, CGroupInternalItem& item) override {
        return m_layout.MeasureItem(group, item);
    }
    void PositionHostedControls() override { m_layout.PositionHostedControls(); }
    void EnsureGroupVisible(GroupID group) override { m_animator.EnsureGroupVisible(group); }
    GroupID FocusGroupID() const override { return m_focus.element.m_lFocusGroupID; }
    void DisarmFocusCue() override { m_focus.m_bFocusCueArmed = false; }
    int ItemTop(ItemID item) const override { return m_layout.ItemTop(item); }
    int ItemLeft(ItemID item) const override { return m_layout.ItemLeft(item); }
    int ItemHeight(ItemID item) const override { return m_layout.ItemHeight(item); }

    UniqueModule m_hShell32;
    std::optional<PaneRegistration> m_registration;
    OwnIcons m_icons{*this};
    GroupStore m_store{*this};
    Focus m_focus;

    Theme m_theme{m_settings};
    PaneFonts m_fonts;
    Layout m_layout{m_settings, m_store, m_fonts};
    Painter m_painter{{m_settings, m_theme, m_fonts, m_store, m_layout, m_focus, m_icons.Icons()}};
    Animator m_animator{*this, m_settings, m_theme, m_layout, m_painter.Cost()};

    Events m_events{*this};
    SoundCues m_sounds{m_settings};
    Clicks m_clicks{*this, m_layout, m_focus, m_events, m_sounds};
    Pointer m_pointer{*this, *this, m_settings, m_layout, m_clicks, m_events, m_sounds};
    Keyboard m_keyboard{*this, m_focus, m_clicks, m_events, m_pointer};
    ControlHooks m_hooks{OleControl(), m_keyboard};
    InPlaceActiveObjectWrapper m_tIPAO{ActiveObject(), m_keyboard};
    MessageWatch m_messages{*this, [this](UINT message) { WindowProc(message); }};
};

}  // namespace sidedeck
