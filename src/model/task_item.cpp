#include "infra/rounding.h"
#include "infra/text.h"
#include "model/pane_object.h"
#include "model/wrappers.h"
#include "ole/fonts.h"
#include "ole/late_binding.h"
#include "ole/variants.h"

namespace sidedeck {
namespace {

using Item = CGroupInternalItem;

// The length that the host gave, or else the picture's own at 96 dots per inch.
int ImageLength(int given, IPictureDisp& picture, const wchar_t* property) {
    constexpr double kHimetricPerPixel = 26.458;
    if (given >= 1) return given;
    return RoundHalfEven(GetLongByName(&picture, property).value_or(0) / kHimetricPerPixel);
}

// Takes the text's ANSI bytes for those of the character set's own code page. Text that the ANSI
// code page cannot hold never was such bytes, and stays as it is.
std::wstring InCharset(const std::wstring& text, int charset) {
    const std::string bytes = ToAnsi(text);
    if (ToWide(bytes) != text) return text;
    const std::wstring read =
        ToWide(bytes, CodePageOfLanguage(modUtility::CharsetToLangId(charset)));
    return read.empty() ? text : read;
}

class TaskItem final : public StateObject<_TaskItem, Item> {
public:
    TaskItem(HWND window, const ItemRef& item) : StateObject(window, item) {}

    STDMETHODIMP put_Caption(BSTR value) noexcept override {
        return Run([&](Pane* pane) {
            const bool convert = pane && pane->UnicodeEnabled();
            if (!ChangeCaption(pane,
                               convert ? ConvertCaption(*pane, TextOf(value)) : TextOf(value)))
                return;
            m_state->CaptionUnicode = m_convertedToUnicode;
            if (const GroupRef group = GroupIn(pane)) group->DisturbOrder();
            RemeasureAndRedraw(pane);
        });
    }

    STDMETHODIMP GetImageItemPic(IPictureDisp** picture) noexcept override {
        return Give(m_state->ImageItemData.Picture, picture);
    }
    STDMETHODIMP SetImageItemData(IPictureDisp** oPic, LONG lWidth, LONG lHeight,
                                  VARIANT_BOOL* bBorder, OLE_COLOR* cColor) noexcept override {
        const ComPtr<IPictureDisp> picture(ArgumentOrZero(oPic));
        if (!picture) return S_OK;
        return Run([&](Pane* pane) {
            m_state->ImageItemData = {
                .Picture = picture,
                .Width = ImageLength(lWidth, *picture, L"Width"),
                .Height = ImageLength(lHeight, *picture, L"Height"),
                .Border = ArgumentOrZero(bBorder) != VARIANT_FALSE,
                .BorderColor = ArgumentOrZero(cColor),
            };
            RemeasureAndRedraw(pane);
        });
    }

    STDMETHODIMP get_Font(IFontDisp** value) noexcept override {
        return Give(m_state->Font, value);
    }
    STDMETHODIMP put_Font(IFontDisp** value) noexcept override {
        return Apply<ComPtr<IFontDisp>>(
            value, Notify::RemeasureAndRepaint, [&](const ComPtr<IFontDisp>& font) {
                // A copy, so that the host's later changes to its own font do not reach the item.
                const auto description = ReadFont(font.get());
                m_state->Font = description ? NewFont(*description) : nullptr;
                m_state->ResetRect();
            });
    }
    STDMETHODIMP putref_Font(IFontDisp** value) noexcept override { return put_Font(value); }

    STDMETHODIMP get_FontBold(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->FontBold, value);
    }
    STDMETHODIMP put_FontBold(VARIANT_BOOL value) noexcept override {
        if (m_state->FontBold == (value != VARIANT_FALSE)) return S_OK;
        return Reshape(&Item::FontBold, value, Notify::RemeasureAndRepaint);
    }

    STDMETHODIMP get_Visible(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Visible, value);
    }
    STDMETHODIMP put_Visible(VARIANT_BOOL value) noexcept override {
        m_state->ClearHotPressed();
        if (!value) m_state->Height = 0;
        return Reshape(&Item::Visible, value, Notify::Remeasure);
    }

    STDMETHODIMP get_Control(IDispatch** value) noexcept override {
        return Give(m_state->Control.Object(), value);
    }
    STDMETHODIMP put_Control(IDispatch** value) noexcept override {
        if (!value) return E_POINTER;
        const ComPtr<IDispatch> control(*value);
        return Run([&](Pane* pane) {
            std::exchange(m_state->Control, {}).Dismiss();
            if (control && pane) Host(*pane, control.get());
            Announce(pane, Notify::Remeasure);
            m_state->ResetRect();
            // Even where the control is just as high as the room that the item had.
            if (m_state->Control && pane && pane->AllowDrawing()) pane->RecalcLayout();
        });
    }
    STDMETHODIMP putref_Control(IDispatch** value) noexcept override { return put_Control(value); }

    STDMETHODIMP get_Index(LONG* value) noexcept override {
        return Compute(value, [&](Pane* pane) {
            const GroupRef group = GroupIn(pane);
            return group ? group->GetItemIndex(m_state->ID) : 0;
        });
    }
    STDMETHODIMP put_Index(LONG value) noexcept override {
        return Run([&](Pane* pane) {
            if (const GroupRef group = GroupIn(pane)) group->SetItemIndex(m_state->ID, value);
        });
    }

    STDMETHODIMP EnsureVisible() noexcept override {
        return WithPane([&](Pane& pane) { pane.EnsureItemVisible(m_state->GroupID, m_state->ID); });
    }
    STDMETHODIMP get_top(LONG* value) noexcept override { return Geometry(&Pane::ItemTop, value); }
    STDMETHODIMP get_Left(LONG* value) noexcept override {
        return Geometry(&Pane::ItemLeft, value);
    }
    STDMETHODIMP get_Height(LONG* value) noexcept override {
        return Geometry(&Pane::ItemHeight, value);
    }

    STDMETHODIMP get_ItemType(eTaskItemType* value) noexcept override {
        return Give(m_state->ItemType, value);
    }
    STDMETHODIMP put_ItemType(eTaskItemType value) noexcept override {
        return Reshape(&Item::ItemType, value, Notify::RemeasureAndRepaint);
    }
    STDMETHODIMP get_IconKey(BSTR* value) noexcept override {
        return Give(m_state->IconKey, value);
    }
    STDMETHODIMP put_IconKey(BSTR* value) noexcept override {
        return Reshape(&Item::IconKey, value, Notify::Repaint);
    }
    STDMETHODIMP get_Multiline(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Multiline, value);
    }
    STDMETHODIMP put_Multiline(VARIANT_BOOL value) noexcept override {
        return Reshape(&Item::Multiline, value, Notify::RemeasureAndRepaint);
    }
    STDMETHODIMP get_ForeColor(OLE_COLOR* value) noexcept override {
        return Give(m_state->ForeColor, value);
    }
    STDMETHODIMP put_ForeColor(OLE_COLOR value) noexcept override {
        return Change(&Item::ForeColor, value, Notify::Repaint);
    }
    STDMETHODIMP get_ForeColorHover(OLE_COLOR* value) noexcept override {
        return Give(m_state->ForeColorHover, value);
    }
    STDMETHODIMP put_ForeColorHover(OLE_COLOR value) noexcept override {
        return Change(&Item::ForeColorHover, value, Notify::Repaint);
    }
    STDMETHODIMP get_Enabled(VARIANT_BOOL* value) noexcept override {
        return Give(m_state->Enabled, value);
    }
    STDMETHODIMP put_Enabled(VARIANT_BOOL value) noexcept override {
        return Change(&Item::Enabled, value, Notify::Nothing);
    }
    STDMETHODIMP get_Indent(LONG* value) noexcept override { return Give(m_state->Indent, value); }
    STDMETHODIMP put_Indent(LONG* value) noexcept override {
        return Change(&Item::Indent, value, Notify::Nothing);
    }

private:
    // Change, for a field that bears on where the item can be hit.
    template <class Field, class Argument>
    HRESULT Reshape(Field Item::*field, Argument argument, Notify notify) noexcept {
        return Apply<Field>(argument, notify, [&](Field value) {
            (*m_state).*field = std::move(value);
            m_state->ResetRect();
        });
    }

    HRESULT Geometry(int (Pane::*measure)(ItemID) const, LONG* value) noexcept {
        return Compute(value, [&](Pane* pane) { return pane ? (pane->*measure)(m_state->ID) : 0; });
    }

    GroupRef GroupIn(Pane* pane) const {
        return pane ? pane->Store().GetGroupInternal(m_state->GroupID) : nullptr;
    }

    void RemeasureAndRedraw(Pane* pane) {
        m_state->ResetRect();
        Announce(pane, Notify::Remeasure);
        if (GroupIn(pane)) pane->Repaint();
    }

    std::wstring ConvertCaption(const Pane& pane, const std::wstring& text) {
        std::wstring converted = modUTF8::DecodeIfUtf8(text, true);
        if (converted == text) {
            const ComPtr<IFontDisp> font = m_state->Font ? m_state->Font : pane.TextFont();
            converted = InCharset(text, ReadFont(font.get()).value_or(FontDescription{}).charset);
            m_convertedToUnicode |= converted != text;
        }
        m_convertedToUnicode |= modUtility::NeedsUnicode(converted);
        return converted;
    }

    void Host(Pane& pane, IDispatch* control) {
        const HostedControl hosted(control);
        if (hosted.AttachItemControl(pane.Window(), pane.ItemContainer().get()))
            m_state->Control = hosted;
    }

    bool m_convertedToUnicode = false;
};

}  // namespace

ComPtr<_TaskItem> NewTaskItem(HWND window, const ItemRef& item) {
    return item ? ComPtr<_TaskItem>::Adopt(new TaskItem(window, item)) : nullptr;
}

}  // namespace sidedeck
