#include "proppage/icons_page.h"

#include <algorithm>
#include <memory>

#include "imaging/icon_store_owner.h"
#include "infra/text.h"
#include "ole/property_page.h"
#include "proppage/common_dialog.h"
#include "proppage/page_controls.h"
#include "proppage/scheme_colors.h"

namespace sidedeck {
namespace {

constexpr FileFilter kImageFilters[] = {
    {L"Common image files (*.ico,*.bmp,*.png,*.gif,*.jpg,*.cur)",
     L"*.bmp;*.gif;*.jpg;*.ico;*.png;*.cur"},
    {L"Icon files (*.ico)", L"*.ico"},
    {L"PNG files (*.png)", L"*.png"},
    {L"Bitmap files (*.bmp)", L"*.bmp"},
    {L"GIF files (*.gif)", L"*.gif"},
    {L"JPG files (*.jpg)", L"*.jpg"},
    {L"Cursor files (*.cur)", L"*.cur"},
    {L"All Files (*.*)", L"*.*"},
};
constexpr CCommonDialog kImageDialog{L"Select an image to add...", kImageFilters, L"ICO"};

// Left of the first cell.
constexpr int kNoSelection = 0;

// The designer runs on while a dialog is up or while it hears of a change, and may select another
// object or close the page meanwhile. So each command holds the store's owner from its start, and
// looks again for the controls afterwards.
class prpImage final : public PropertyPage {
public:
    prpImage() : PropertyPage(L"Icons", PageControls::PageSize()) {}

private:
    void PropertyPage_Activate() override;
    void PropertyPage_Deactivate() override { m_controls.reset(); }
    void PropertyPage_SelectionChanged() override;
    std::optional<LRESULT> PropertyPage_Message(UINT message, WPARAM wParam, LPARAM) override;

    void OnCommand(ControlId id, WORD notification);
    void OnKeyChanged();
    void BrowseIcons();
    void DeleteIcon();
    void DeleteAll();
    void TurnPage(int step);
    void SelectAt(int x);

    std::wstring GetKey(const std::wstring& file) const;
    void DropSelection(const std::wstring& keyText);
    void RefreshPreview();
    SharedIcon DrawStrip();

    std::unique_ptr<PageControls> m_controls;  // Null while the page is not active.
    ComPtr<IconStoreOwner> m_oSelected;        // Null for an object without an icon store.
    SharedIcon m_selectedIcon;                 // The one that is drawn as selected.
    int m_lSelX = kNoSelection;
    int m_lPage = 0;
};

void prpImage::PropertyPage_Activate() {
    m_controls =
        std::make_unique<PageControls>(*this, hWnd(), std::bind_front(&prpImage::SelectAt, this));
}

void prpImage::PropertyPage_SelectionChanged() {
    const auto selected = SelectedControls();
    m_oSelected = selected.empty() ? nullptr : Query<IconStoreOwner>(selected.front().get());
    RefreshPreview();
}

std::optional<LRESULT> prpImage::PropertyPage_Message(UINT message, WPARAM wParam, LPARAM) {
    if (!m_controls) return std::nullopt;
    switch (message) {
        case WM_PAINT: m_controls->PaintRule(); return 0;
        case WM_COMMAND: OnCommand(ControlId{LOWORD(wParam)}, HIWORD(wParam)); return 0;
        default: return std::nullopt;
    }
}

void prpImage::OnCommand(ControlId id, WORD notification) {
    if (notification != (id == ControlId::Key ? EN_CHANGE : BN_CLICKED)) return;
    switch (id) {
        case ControlId::Key: return OnKeyChanged();
        case ControlId::Browse: return BrowseIcons();
        case ControlId::Previous: return TurnPage(-1);
        case ControlId::Next: return TurnPage(1);
        case ControlId::DeleteAll: return DeleteAll();
        case ControlId::DeleteIcon: return DeleteIcon();
        case ControlId::Label: return;
    }
}

void prpImage::OnKeyChanged() {
    const std::wstring text = m_controls->KeyText();
    m_controls->Enable(ControlId::Browse, !TrimSpaces(text).empty() && !StartsWithNumber(text));
}

void prpImage::BrowseIcons() {
    const auto owner = m_oSelected;
    const auto file = kImageDialog.GetOpenFileName(m_controls->WindowOf(ControlId::Browse));
    if (!file || !owner || !m_controls) return;
    // The file is read even for a key that the store refuses, and then the store keeps what it has.
    owner->AddIconFromFile(*file, GetKey(*file));
    DropSelection(L"");
    SetChanged(true);
}

void prpImage::DeleteIcon() {
    const auto owner = m_oSelected;
    if (const SharedIcon icon = m_selectedIcon; icon && owner) owner->RemoveIcon(icon->Key());
    DropSelection(L"0");
}

void prpImage::DeleteAll() {
    const auto owner = m_oSelected;
    const int answer = MessageBoxW(hWnd(), L"Are you sure you want to delete all assigned icons?",
                                   L"Delete All", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == IDYES && owner) {
        owner->ClearIconStore();
        owner->MarkPropertiesChanged();
        SetChanged(true);
    }
    RefreshPreview();
}

void prpImage::TurnPage(int step) {
    m_lPage = std::max(m_lPage + step, 0);
    DropSelection(L"");
}

void prpImage::SelectAt(int x) {
    m_lSelX = x;
    RefreshPreview();
}

// Empty, after a message, for a key that would be read as a position.
std::wstring prpImage::GetKey(const std::wstring& file) const {
    std::wstring key = TrimSpaces(m_controls->KeyText());
    if (key.empty()) return L"key_" + file;
    if (!StartsWithNumber(key)) return key;
    MessageBoxW(hWnd(), L"Keys can not start with a numeric character.", L"", MB_ICONINFORMATION);
    return L"";
}

void prpImage::DropSelection(const std::wstring& keyText) {
    SelectAt(kNoSelection);
    if (m_controls) m_controls->SetKeyText(keyText);
}

void prpImage::RefreshPreview() {
    if (!m_controls) return;
    m_selectedIcon = DrawStrip();
    if (m_selectedIcon) m_controls->SetKeyText(m_selectedIcon->Key());

    const int count = m_oSelected ? m_oSelected->Icons().Count() : 0;
    m_controls->Enable(ControlId::Previous, m_lPage > 0);
    m_controls->Enable(ControlId::Next, count > (m_lPage + 1) * IconStrip::kIconsPerPage);
    m_controls->Enable(ControlId::DeleteIcon, m_selectedIcon != nullptr);
    if (m_oSelected) m_controls->Enable(ControlId::DeleteAll, m_oSelected->IconStore() != nullptr);
}

// Returns the icon that is drawn as selected.
SharedIcon prpImage::DrawStrip() {
    IconStrip& strip = m_controls->Strip();
    if (!m_oSelected) {
        strip.Clear();
        return nullptr;
    }
    return strip.Show(m_oSelected->Icons(), m_lPage, m_lSelX, GetSchemeColors(*m_oSelected));
}

}  // namespace

ComPtr<IUnknown> CreateIconsPage() {
    return ComPtr<IUnknown>(MakeCom<prpImage>().get());
}

}  // namespace sidedeck
