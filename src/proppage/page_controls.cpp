/*
 * Lays out the controls of the icons page from a table in twips, and gives access to them by ID.
 * The constructor creates the icon strip first, then the tooltip, then a font and a window for
 * each table row in turn. Enable, KeyText and SetKeyText look windows up through the page when
 * called, so no handles are kept by name. PaintRule draws the one part of the layout that is not a
 * window.
 */
#include "proppage/page_controls.h"

#include "infra/geometry.h"
#include "infra/rounding.h"
#include "infra/system_queries.h"

namespace sidedeck {
namespace {

// A twip is 1/1440 inch. At 96 DPI a pixel has 15 of them, so the page of 5535 by 3600 becomes 369
// by 240 pixels.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

struct Font {
    const wchar_t* face;
    double points;
    bool bold = false;
    short charset = ANSI_CHARSET;
};

struct Kind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle = 0;
};

// A null `toolTip` means that none is registered, as for the key box and the labels. The style in
// `kind` is combined with the child styles that CreateControl gives to every control.
struct Control {
    ControlId id;
    Kind kind;
    Font font;
    Twips place;
    const wchar_t* caption = L"";
    const wchar_t* toolTip = nullptr;
};

constexpr Font kPageFont{L"MS Shell Dlg", 8.25};
constexpr Font kPlain{L"Tahoma", 8.25};
constexpr Font kBold{L"Tahoma", 8.25, true};
constexpr Font kArrows{L"Marlett", 9.75, false, SYMBOL_CHARSET};  // Its "3" and "4" are triangles.

constexpr Kind kTextBox{L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
constexpr Kind kButton{L"BUTTON", WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON};
constexpr Kind kLabel{L"STATIC", SS_LEFT};

constexpr Twips kPage{0, 0, 5535, 3600};
// The height is zero because PaintRule sets the thickness in pixels, whatever the resolution.
constexpr Twips kRule{240, 1905, 5040, 0};
constexpr Twips kStrip{240, 2400, 5055, 495};

// In Tab order. Each label overlaps the control below it by a pixel, so the labels come last and
// lie behind.
// clang-format off
constexpr Control kControls[] = {
    {ControlId::Key,        kTextBox, kPageFont, {240, 360, 3255, 315}},
    {ControlId::Browse,     kButton,  kPageFont, {240, 1200, 1935, 375}, L"Browse Icons...",
     L"Browse and select an icon."},
    {ControlId::Previous,   kButton,  kArrows,   {4560, 2040, 375, 255}, L"3",
     L"View previous set of icons."},
    {ControlId::Next,       kButton,  kArrows,   {4920, 2040, 375, 255}, L"4",
     L"View next set of icons."},
    {ControlId::DeleteAll,  kButton,  kPlain,    {240, 3000, 1215, 375}, L"Delete All",
     L"Deletes all icons."},
    {ControlId::DeleteIcon, kButton,  kPlain,    {4080, 3000, 1215, 375}, L"Delete Icon",
     L"Deletes the currently selected icon."},
    {ControlId::Label,      kLabel,   kBold,     {240, 120, 3255, 255},  L"1. Choose Key"},
    {ControlId::Label,      kLabel,   kBold,     {240, 960, 3255, 255},  L"2. Choose Icon To Add"},
    {ControlId::Label,      kLabel,   kBold,     {240, 2160, 3255, 255}, L"16x16 Icon Preview:"},
};
// clang-format on

RECT InPixels(const Twips& place) {
    // Position and size are rounded separately, so controls of equal size in twips stay equal in
    // pixels wherever they stand.
    const auto across = [](int twips) { return RoundHalfEven(twips / TwipsPerPixelX()); };
    const auto down = [](int twips) { return RoundHalfEven(twips / TwipsPerPixelY()); };
    return RectAt(across(place.left), down(place.top), across(place.width), down(place.height));
}

FontDescription Described(const Font& font) {
    // The size is a whole number of units, so a fractional one such as 8.25 points is scaled
    // before it is rounded.
    FontDescription description{
        .name = font.face,
        .size = RoundHalfEven(font.points * FontDescription::kSizeUnitsPerPoint),
        .charset = font.charset};
    description.SetBold(font.bold);
    return description;
}

UniqueWindow CreateControl(HWND page, const Control& control, HFONT font) {
    const RECT area = InPixels(control.place);
    // For a child window the menu parameter carries its ID. The labels share one ID, so WindowOf
    // cannot tell them apart.
    UniqueWindow window{
        CreateWindowExW(control.kind.extendedStyle, control.kind.windowClass, control.caption,
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | control.kind.style, area.left,
                        area.top, WidthOf(area), HeightOf(area), page,
                        reinterpret_cast<HMENU>(control.id), ThisModule(), nullptr)};
    // The control does not take ownership of the font, which must outlive the window. PageControls
    // declares m_fonts before m_windows, so the windows are destroyed first.
    SendMessageW(window.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return window;
}

}  // namespace

// Needs no instance, since the page passes its size to its base class before any controls exist.
SIZE PageControls::PageSize() {
    const RECT page = InPixels(kPage);
    return {WidthOf(page), HeightOf(page)};
}

// The strip is made in the initialiser list, before the labels, and so lies in front of the
// preview label, which reaches into its top edge: 2160 + 255 is 2415 twips, and the strip starts
// at 2400.
PageControls::PageControls(IUnknown& owner, HWND page, IconStrip::MouseDown onStripMouseDown)
    : m_page(page), m_strip(owner, page, InPixels(kStrip), std::move(onStripMouseDown)) {
    m_toolTip.Create(page);
    m_toolTip.AddTool(m_strip.hWnd(), page, L"16x16 preview of currently assigned icons.");
    for (const Control& control : kControls) {
        m_fonts.emplace_back(Described(control.font));
        m_windows.push_back(CreateControl(page, control, m_fonts.back().get()));
        if (control.toolTip) m_toolTip.AddTool(m_windows.back().get(), page, control.toolTip);
    }
}

void PageControls::Enable(ControlId id, bool enabled) {
    // A button that is disabled while it has the focus would leave the keyboard dead.
    if (!enabled && GetFocus() == WindowOf(id)) SetFocus(WindowOf(ControlId::Key));
    EnableWindow(WindowOf(id), enabled);
}

std::wstring PageControls::KeyText() const {
    const HWND box = WindowOf(ControlId::Key);
    // The extra character is room for the terminator. GetWindowTextW returns the length without
    // it, and the resize cuts the text to that, so an empty box gives an empty string.
    std::wstring text(GetWindowTextLengthW(box) + 1, L'\0');
    text.resize(GetWindowTextW(box, text.data(), static_cast<int>(text.size())));
    return text;
}

// Setting the text makes the edit box send EN_CHANGE, just as typing does, so the page updates the
// Browse button without being asked.
void PageControls::SetKeyText(const std::wstring& text) {
    SetWindowTextW(WindowOf(ControlId::Key), text.c_str());
}

void PageControls::PaintRule() const {
    const PaintDC dc(m_page);
    RECT line = InPixels(kRule);
    // Two rows of one pixel, dark above light, look like an engraved groove. At 96 DPI they are
    // rows 127 and 128.
    line.bottom = line.top + 1;
    FillSolid(dc.get(), line, SystemColor(COLOR_BTNSHADOW));
    FillSolid(dc.get(), Moved(line, 0, 1), SystemColor(COLOR_BTNHIGHLIGHT));
}

}  // namespace sidedeck
