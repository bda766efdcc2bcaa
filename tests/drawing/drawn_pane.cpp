/*
 * Sets up a live control for the drawing tests, feeds it icons, pictures and windows, and reads
 * frames and scroll state back. The fixed system colours are a base that comes before TestPane, so
 * they are in place before the control is created. Test images are built from single pixels, with
 * no image files needed beforehand. Expected glyphs are drawn afresh and compared with the frame.
 */
#include "drawing/drawn_pane.h"

#include <olectl.h>

#include "imaging/glyphs.h"
#include "imaging/surfaces.h"
#include "infra/geometry.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

// Alpha goes in the top byte, then red, green and blue, so {200, 0, 0} gives 0xFFC80000. A
// COLORREF has red and blue the other way round.
unsigned OpaquePixel(Color color) {
    return 0xFF000000 | color.red << 16 | color.green << 8 | color.blue;
}

}  // namespace

KnownSystemColors::KnownSystemColors()
    : ScopedSystemColors({{COLOR_WINDOW, kWindow.Ref()},
                          {COLOR_WINDOWTEXT, kWindowText.Ref()},
                          {COLOR_BTNFACE, kFace.Ref()},
                          {COLOR_ACTIVECAPTION, kCaption.Ref()},
                          {COLOR_CAPTIONTEXT, kCaptionText.Ref()},
                          {COLOR_HIGHLIGHT, kHighlight.Ref()},
                          {COLOR_HIGHLIGHTTEXT, kHighlightText.Ref()},
                          {COLOR_GRADIENTINACTIVECAPTION, kInactiveGradient.Ref()}}) {}

DrawnPane::DrawnPane(host::Properties saved) : TestPane(saved) {
    // Without animation a change of state shows in the next frame, with no steps in between to
    // wait for.
    Set(**this, {{L"Animate", false}, {L"SoundEnabled", false}});
}

// The display has no alpha channel, so the control is asked to draw itself once more.
Shot DrawnPane::ShootAlpha() const {
    const RECT client = ClientRectOf(Window());
    const RECTL bounds{0, 0, client.right, client.bottom};
    CDib32 surface(client.right, client.bottom);
    host::Check(Site().As<IViewObject>()->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr,
                                               surface.hDC(), &bounds, nullptr, nullptr, 0));
    // Copies alpha into the three colours, so that the usual colour checks can read it: an alpha
    // of 128 becomes the grey (128, 128, 128).
    surface.Rows().ForEach([](Bgra& pixel) { pixel.red = pixel.green = pixel.blue = pixel.alpha; });
    return Shot(std::move(surface));
}

std::optional<SCROLLINFO> DrawnPane::ScrollBar() const {
    if (!(GetWindowLongW(Window(), GWL_STYLE) & WS_VSCROLL)) return std::nullopt;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Window(), SB_VERT, &info);
    return info;
}

void DrawnPane::ScrollTo(int offset) const {
    // SetScrollPos moves the thumb but tells the window nothing, so the message follows. Windows
    // keeps the position within the range, so an offset beyond it fails the REQUIRE.
    SetScrollPos(Window(), SB_VERT, offset, TRUE);
    SendMessageW(Window(), WM_VSCROLL, SB_ENDSCROLL, 0);
    REQUIRE(ScrollOffset() == offset);
}

void DrawnPane::AddIcon(const std::wstring& key, Color color) const {
    const std::vector<unsigned> pixels(16 * 16, OpaquePixel(color));
    // The file has to outlast the load in the next line, hence a named object and not a temporary.
    const TempFile file(L"square.ico", WriteIco({BitmapEntry(16, 16, 32, pixels)}));
    REQUIRE(host::LoadIconFile(**this, file.Path(), key));
}

ComPtr<_TaskItem> DrawnPane::AddImage(const ComPtr<_Expando>& group,
                                      const ComPtr<IPictureDisp>& picture, SIZE size,
                                      std::optional<Color> border) {
    const auto item = AddItem(group, {}, {}, eSDImage);
    // The method takes the picture, the flag and the colour by address, so they need variables of
    // their own. Without a border the flag is false and black is passed along.
    IPictureDisp* given = picture.get();
    VARIANT_BOOL hasBorder = border ? VARIANT_TRUE : VARIANT_FALSE;
    OLE_COLOR borderColor = border.value_or(kBlack).Ref();
    host::Check(item->SetImageItemData(&given, size.cx, size.cy, &hasBorder, &borderColor));
    return item;
}

HWND DrawnPane::AddEditBox(const ComPtr<_Expando>& group, int height) const {
    return HostEditBox(*AddItem(group, {}, {}, eSDPlaceHolder), height);
}

Box DrawnPane::PlaceOf(HWND hosted) const {
    if (!IsWindowVisible(hosted)) return {};
    RECT area{};
    GetWindowRect(hosted, &area);
    // Takes the rectangle as two points, from screen to client coordinates.
    MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&area), 2);
    return {area.left, area.top, area.right, area.bottom};
}

SamplePane::SamplePane(host::Properties saved) : DrawnPane(saved) {
    // The members are initialised in the order of their declaration before this runs, so the group
    // exists by now.
    Set(*tasks, {{L"Special", true}});
}

ComPtr<IPictureDisp> PictureWith(int width, std::initializer_list<Color> colors) {
    Pixels pixels;
    for (const Color color : colors) pixels.push_back(OpaquePixel(color));
    PICTDESC description{};
    description.cbSizeofstruct = sizeof description;
    description.picType = PICTYPE_BITMAP;
    // The handle is let go here because TRUE in the call below makes the picture its owner.
    // Keeping it as well would delete the bitmap twice.
    description.bmp.hbitmap = SurfaceWith<CDib24>(width, pixels).ExtractHBitmap().release();
    ComPtr<IPictureDisp> picture;
    host::Check(OleCreatePictureIndirect(&description, IID_IPictureDisp, TRUE, picture.PutVoid()));
    return picture;
}

bool ShowsGlyph(const Shot& shot, const std::wstring& name, POINT at, Color behind, bool enabled) {
    // A glyph leaves the rest of its 24-pixel square empty, where the header may have ended.
    constexpr int kSide = 20;
    const auto glyphs = BuiltInGlyphs();
    const auto glyph = std::ranges::find(glyphs, name, [](auto& icon) { return icon->Key(); });
    REQUIRE(glyph != glyphs.end());

    // Held until the function returns, so the model is drawn under this setting.
    const auto blend = UseSystemBlend(true);
    // Reaches from the origin to the far corner of the square, so that the same coordinates serve
    // for the model and the frame.
    CDib32 model(at.x + kSide, at.y + kSide);
    model.Fill(behind.Ref());
    (*glyph)->DrawIcon(model.hDC(), kGlyphColumn, at.x, at.y, {enabled, behind.Ref()});
    const Box square{at.x, at.y, at.x + kSide, at.y + kSide};
    return shot.DifferenceFrom(Shot(std::move(model)), square) == Box{};
}

}  // namespace sidedeck::test
