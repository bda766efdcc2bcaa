#pragma once

#include "drawing/shot.h"
#include "support/system_colors.h"
#include "support/test_pane.h"

namespace sidedeck::test {

using host::Get;
using host::Set;

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};
constexpr Color kRed{200, 0, 0};
constexpr Color kGreen{0, 160, 0};
constexpr Color kBlue{0, 0, 220};
constexpr Color kYellow{240, 220, 0};

// The system colours while a DrawnPane lives. No two are alike, so a pixel tells where it is from.
constexpr Color kWindow{250, 250, 240};
constexpr Color kWindowText{10, 20, 30};
constexpr Color kFace{200, 190, 180};
constexpr Color kCaption{0, 60, 150};
constexpr Color kCaptionText{255, 255, 200};
constexpr Color kHighlight{40, 100, 200};
constexpr Color kHighlightText{240, 250, 255};
constexpr Color kInactiveGradient{180, 180, 200};

struct KnownSystemColors : ScopedSystemColors {
    KnownSystemColors();
};

// A pane of 220 x 400 that does not animate. A line of its font is 13 pixels high, which makes a
// header 24 and an item 17; groups reach from x = 12 to 208.
class DrawnPane : KnownSystemColors, public TestPane {
public:
    explicit DrawnPane(host::Properties saved = {{L"Style", eSDClassic}});

    Shot Shoot() const { return Shot(Window()); }
    // The alpha channel of the frame, from black for clear to white for opaque.
    Shot ShootAlpha() const;
    void Resize(int width, int height) const { Site().Move({0, 0, width, height}); }

    // Nothing while there is no scroll bar.
    std::optional<SCROLLINFO> ScrollBar() const;
    int ScrollOffset() const { return ScrollBar().value().nPos; }
    void ScrollTo(int offset) const;

    // An opaque square with an alpha channel.
    void AddIcon(const std::wstring& key, Color color) const;
    static ComPtr<_TaskItem> AddImage(const ComPtr<_Expando>& group,
                                      const ComPtr<IPictureDisp>& picture, SIZE size,
                                      std::optional<Color> border = {});
    // A placeholder that holds a new edit box, whose window comes back.
    HWND AddEditBox(const ComPtr<_Expando>& group, int height) const;
    // In the pane's client area; all zero while the window is hidden.
    Box PlaceOf(HWND hosted) const;
};

// Two groups of one link each:
//
//     "Tasks", special    header y = 15 to 39,    panel to 71,     "Open" at (24, 46)
//     "Places"            header y = 86 to 110,   panel to 142,    "Home" at (24, 117)
struct SamplePane : DrawnPane {
    explicit SamplePane(host::Properties saved = {{L"Style", eSDClassic}});

    ComPtr<_Expando> tasks = AddGroup(L"Tasks");
    ComPtr<_Expando> places = AddGroup(L"Places");
    ComPtr<_TaskItem> open = AddItem(tasks, L"Open");
    ComPtr<_TaskItem> home = AddItem(places, L"Home");
};

// The colours run from the top left.
ComPtr<IPictureDisp> PictureWith(int width, std::initializer_list<Color> colors);

// Whether a built-in glyph, tinted by the plain colour behind it, is at a place.
bool ShowsGlyph(const Shot& shot, const std::wstring& name, POINT at, Color behind,
                bool enabled = true);

}  // namespace sidedeck::test
