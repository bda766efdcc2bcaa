/*
 * Builds the windows whose repaints are compared: the pane, a bare GDI drawing of like content,
 * and a system list view. The rivals get their rows at construction or while drawing, whereas the
 * pane stays empty until Fill or FillUnseen is called. Pane and ListView alternate between two
 * text colours by counting turns, so that each repaint has something to change. The constructors
 * of all three end by pumping messages, which keeps leftover painting out of the first timed
 * round.
 */
#include "bench/subjects.h"

#include <commctrl.h>

#include "bench/timing.h"
#include "host/content.h"
#include "infra/geometry.h"
#include "ole/variants.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::bench {
namespace {

constexpr RECT kArea{0, 0, kPaneSize.cx, kPaneSize.cy};
constexpr int kIconSize = 16;
// Partly transparent, so that drawing an icon has to blend its pixels and cannot just copy them.
constexpr BYTE kIconAlpha = 0xC0;
constexpr int kTypicalItems = kTypical.groups * kTypical.itemsPerGroup;
constexpr COLORREF kTextColors[] = {RGB(0, 0, 128), RGB(0, 0, 0)};

// Scrambled, so that a sorted group has work to do.
std::wstring CaptionOf(int item) {
    // Item 1 gets 7919 and item 2 gets 15838 - 10007 = 5831. As 10007 is prime, no number repeats
    // among the first 10007 items. The product fits an int up to about 271,000 items.
    return L"Open task number " + std::to_wstring(item * 7919 % 10007);
}

UniqueFont PaneFont() {
    return UniqueFont{CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0,
                                  0, CLEARTYPE_QUALITY, 0, L"Tahoma")};
}

void MakeIcon(CDib32& icon) {
    icon.Create(kIconSize, kIconSize);
    // AlphaBlend wants colours already multiplied by their alpha. This is the 0x2A80C0 of
    // LoadIconInto times 0xC0 / 0xFF: blue 0xC0 becomes 0x90, green 0x80 becomes 0x60 and red 0x2A
    // becomes 0x20.
    icon.Rows().ForEach([](Bgra& pixel) { pixel = {0x90, 0x60, 0x20, kIconAlpha}; });
}

void LoadIconInto(_Sidedeck& pane, const wchar_t* key) {
    const test::TempFile file(L"icon.png",
                              test::SolidPng(kIconSize, kIconSize, (kIconAlpha << 24) | 0x2A80C0U));
    if (!host::LoadIconFile(pane, file.Path(), key))
        throw std::runtime_error("The icon was not loaded");
}

// Add takes its arguments by address, so each needs a variable, and those that are left out are
// passed as a missing argument.
ComPtr<_Expando> AddGroup(_Sidedeck& pane, bool sorted) {
    Variant omitted = MissingArgument();
    Variant caption(L"Things to do");
    VARIANT_BOOL sort = ToVariantBool(sorted);
    ComPtr<_Expando> group;
    host::Check(host::Get(&pane, &_Sidedeck::get_Expandos)
                    ->Add(&omitted, &caption, &omitted, &sort, group.Put()));
    return group;
}

}  // namespace

Subject::Subject(int column) : m_form(L"Benchmark", kPaneSize) {
    constexpr int kColumnWidth = kPaneSize.cx + 60;
    // Columns start at 0, 300 and 600, each 60 pixels wider than the pane. SWP_NOSIZE makes the
    // two zeros for the size go unused.
    SetWindowPos(m_form.Window(), nullptr, column * kColumnWidth, 0, 0, 0, SWP_NOSIZE);
    m_form.Show();
}

Pane::Pane(int column)
    : Subject(column),
      m_site(m_form.AddControl({.area = kArea, .bag = host::BagOf()})),
      m_pane(*m_site->Control()) {
    // The key has to be known before Fill adds items that refer to it.
    LoadIconInto(m_pane, L"icon");
    host::PumpMessages();
}

void Pane::Fill(const Content& content) {
    for (int number = 0; number < content.groups; ++number) {
        const auto group = AddGroup(m_pane, content.sorted);
        for (int item = 0; item < content.itemsPerGroup; ++item) {
            // Numbers run on from group to group: with 8 items in each, the second group starts at
            // item 8, so captions differ across the whole pane.
            host::AddItem(*group, {}, CaptionOf(number * content.itemsPerGroup + item), eSDLink,
                          L"icon");
        }
    }
}

void Pane::FillUnseen(const Content& content) {
    host::Check(m_pane.put_AllowDrawing(VARIANT_FALSE));
    Fill(content);
    // This call is part of what MeasureAdding times, so any work put off while drawing was
    // disabled is counted too.
    host::Check(m_pane.put_AllowDrawing(VARIANT_TRUE));
}

void Pane::Repaint() {
    // Nothing here invalidates the window. What gets timed is the control's own answer to a new
    // colour.
    host::Check(m_pane.put_ForeColor(kTextColors[++m_turn % 2]));
}

double Pane::TimeHoverMove() {
    const HWND window = m_site->ControlWindow();
    // The turn count is shared with Repaint. On a new pane the first call goes to y = 200 and the
    // second to y = 100, so successive moves change links.
    const POINT link{80, ++m_turn % 2 == 0 ? 100 : 200};
    POINT onScreen = link;
    ClientToScreen(window, &onScreen);
    // The real cursor goes there first, so that a control asking for its position finds the point
    // that the message names.
    SetCursorPos(onScreen.x, onScreen.y);
    const double seconds =
        Time([&] { SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(link.x, link.y)); });
    // An arrow means that the point missed the links, and the time would then be that of a move
    // over nothing.
    if (GetCursor() == LoadCursorA(nullptr, IDC_ARROW)) {
        throw std::runtime_error("The cursor is on no link");
    }
    return seconds;
}

BareGdi::BareGdi(int column) : Subject(column), m_font(PaneFont()) {
    MakeIcon(m_icon);
    host::PumpMessages();
}

void BareGdi::Repaint() {
    // Everything is drawn into the memory frame, and the window sees just the final blit.
    const HDC dc = m_frame.hDC();
    const Selection font(dc, m_font.get());
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &kArea, GetSysColorBrush(COLOR_WINDOW));
    for (int item = 0; item < kTypicalItems; ++item) {
        // The last of the 24 rows starts at 40 + 20 * 23 = 500, well inside the pane's 700 pixels.
        RECT text = RectAt(45, 40 + 20 * item, 170, 20);
        AlphaBlend(dc, 24, text.top, kIconSize, kIconSize, m_icon.hDC(), 0, 0, kIconSize, kIconSize,
                   {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        DrawTextW(dc, CaptionOf(item).c_str(), -1, &text, DT_SINGLELINE);
    }
    BitBlt(WindowDC(m_form.Window()).get(), 0, 0, kPaneSize.cx, kPaneSize.cy, dc, 0, 0, SRCCOPY);
}

ListView::ListView(int column) : Subject(column), m_font(PaneFont()) {
    // Registers the list view's window class, without which AddChild could not create the window.
    InitCommonControls();
    m_list = m_form.AddChild(WC_LISTVIEWW, L"", kArea, LVS_REPORT | LVS_NOCOLUMNHEADER);
    SendMessageW(m_list, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.get()), FALSE);
    ListView_SetExtendedListViewStyle(m_list, LVS_EX_DOUBLEBUFFER);

    CDib32 icon;
    MakeIcon(icon);
    const UniqueBitmap bitmap{CreateBitmap(kIconSize, kIconSize, 1, 32, icon.DIBSectionBitsPtr())};
    const HIMAGELIST images = ImageList_Create(kIconSize, kIconSize, ILC_COLOR32, 1, 1);
    // The image list copies the bitmap, so bitmap and icon may go when the constructor ends. The
    // list view destroys the image list itself, as it lacks LVS_SHAREIMAGELISTS.
    ImageList_Add(images, bitmap.get(), nullptr);
    SendMessageW(m_list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));

    // A list view in report mode shows no rows until it has a column.
    LVCOLUMNW wholeWidth{};
    wholeWidth.mask = LVCF_WIDTH;
    wholeWidth.cx = kPaneSize.cx;
    SendMessageW(m_list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&wholeWidth));
    for (int item = 0; item < kTypicalItems; ++item) {
        std::wstring caption = CaptionOf(item);
        LVITEMW row{};
        row.mask = LVIF_TEXT | LVIF_IMAGE;
        row.iItem = item;
        row.pszText = caption.data();
        SendMessageW(m_list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&row));
    }
    host::PumpMessages();
}

void ListView::Repaint() {
    ListView_SetTextColor(m_list, kTextColors[++m_turn % 2]);
    InvalidateRect(m_list, nullptr, TRUE);
    // Paints before returning. Otherwise WM_PAINT would wait in the queue and fall outside the
    // timed call.
    UpdateWindow(m_list);
}

}  // namespace sidedeck::bench
