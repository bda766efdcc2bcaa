/*
 * Checks an embedded control from outside, through its window, its OLE interfaces and real input.
 * The tests colour parts of the control's surface and read pixels back from the window or from a
 * bitmap, or compare the log of the probe with the calls they expect. Calls made while embedding
 * or showing are taken out of the log first where they would blur the comparison.
 */
#include "imaging/dib32.h"
#include "infra/geometry.h"
#include "ole/pictures.h"
#include "ole/probe_control.h"

namespace sidedeck::test {
namespace {

constexpr COLORREF kInk = RGB(200, 30, 90);

void Ink(ProbeControl& control, const RECT& area) {
    // The temporary brush lives until the end of the statement, so it outlasts FillRect and is
    // deleted right after.
    FillRect(control.hDC(), &area, UniqueBrush{CreateSolidBrush(kInk)}.get());
}

}  // namespace

TEST_CASE_FIXTURE(ProbeOnForm, "what is drawn on the surface stays, and the window shows it") {
    // Taken before the control is on a form, to show below that embedding and showing it keep the
    // same device context.
    const HDC surface = probe->hDC();
    Ink(*probe, {0, 0, 10, 10});
    Embed();
    form.Show();
    const auto shown = [&](int x, int y) { return GetPixel(WindowDC(probe->hWnd()).get(), x, y); };
    CHECK(probe->hDC() == surface);
    CHECK(shown(9, 9) == kInk);
    CHECK(shown(150, 300) == GetSysColor(COLOR_BTNFACE));

    probe->Cls();
    Ink(*probe, RectAt(150, 300, 1, 1));
    probe->Refresh();
    CHECK(shown(9, 9) == GetSysColor(COLOR_BTNFACE));
    CHECK(shown(150, 300) == kInk);
}

TEST_CASE_FIXTURE(ProbeOnForm, "a designer sizes and draws a control that it never activates") {
    Embed({.mode = host::SiteOptions::Mode::Design, .activate = false});
    probe->TakeCalls();
    SIZEL extent = PixelsToHimetric({20, 10});
    // One unit more than 20 pixels convert to. An extent worked out again from whole pixels would
    // lose it, so reading it back shows that the value is kept as it was set.
    ++extent.cx;
    REQUIRE(As<IOleObject>()->SetExtent(DVASPECT_CONTENT, &extent) == S_OK);
    SIZEL readBack{};
    As<IViewObject2>()->GetExtent(DVASPECT_CONTENT, -1, nullptr, &readBack);
    CHECK(readBack.cx == extent.cx);

    Ink(*probe, {10, 0, 20, 10});
    CDib32 page;
    REQUIRE(page.Create(60, 40));
    // 40 by 20, twice the control's 20 by 10. The ink starts at x 10 of the control, which lands
    // at 10 + 2 * 10 = 30 on the page and ends before 50.
    const RECTL twiceAsLarge{10, 10, 50, 30};
    CHECK(OleDraw(probe->Dispatch(), DVASPECT_CONTENT, page.hDC(),
                  reinterpret_cast<const RECT*>(&twiceAsLarge)) == S_OK);
    CHECK(probe->TakeCalls() == Log{"Resize 20 10", "Show"});
    CHECK(GetPixel(page.hDC(), 29, 10) == GetSysColor(COLOR_BTNFACE));
    CHECK(GetPixel(page.hDC(), 30, 10) == kInk);
    CHECK(GetPixel(page.hDC(), 49, 29) == kInk);
    CHECK(GetPixel(page.hDC(), 50, 29) != kInk);
}

TEST_CASE_FIXTURE(ProbeOnForm, "a clipped control keeps its size") {
    Embed();
    const RECT position = RectAt(10, 10, 100, 100);
    const RECT clip = RectAt(0, 0, 60, 200);
    RECT region{};
    As<IOleInPlaceObject>()->SetObjectRects(&position, &clip);
    GetWindowRgnBox(probe->hWnd(), &region);
    CHECK(probe->ScaleWidth() == 100);
    // The region is in window coordinates: the clip ends at 60 and the window starts at 10, which
    // leaves 50 of its 100 pixels.
    CHECK(region.right == 50);
    site->Move(position);
    // GetWindowRgnBox returns ERROR for a window that has no region, so the move must have removed
    // it.
    CHECK(GetWindowRgnBox(probe->hWnd(), &region) == ERROR);
}

TEST_CASE_FIXTURE(ProbeOnForm, "the mouse and the keys reach the control, past the form's own") {
    Embed();
    // A default button and tab stop would take Enter and Tab if the form saw these keys before the
    // control.
    form.AddChild(L"BUTTON", L"OK", RectAt(300, 0, 50, 20), WS_TABSTOP | BS_DEFPUSHBUTTON);
    REQUIRE(ShowWithKeyboard(form));
    probe->TakeCalls();

    MoveCursor(probe->hWnd(), {7, 8});
    PressButton(Button::Right);
    MoveCursor(probe->hWnd(), {300, 100});
    ReleaseButton(Button::Right);
    CHECK(probe->TakeCalls() == Log{"GotFocus", "MouseDown 2 0 7 8", "MouseUp 2 0 300 100"});
    CHECK_FALSE(GetCapture());

    TypeKey(VK_DOWN);
    TypeKey(VK_RETURN);
    // The down arrow (40) gives no character and so no KeyPress, while Enter (13) gives one.
    CHECK(probe->TakeCalls() ==
          Log{"KeyDown 40 0", "KeyUp 40 0", "KeyDown 13 0", "KeyPress 13", "KeyUp 13 0"});
    TypeKey('A', VK_SHIFT);
    CHECK(probe->TakeCalls() ==
          Log{"KeyDown 16 1", "KeyDown 65 1", "KeyPress 65", "KeyUp 65 1", "KeyUp 16 0"});
    TypeKey(VK_TAB);
    // Tab moves the focus away without the control seeing a KeyDown.
    CHECK(probe->TakeCalls() == Log{"LostFocus"});
}

TEST_CASE_FIXTURE(ProbeOnForm, "a control outlives a handler that throws or lets go of it") {
    Embed();
    // Copies of the log pointer and the window handle, since the fixture's pointer to the control
    // is null by the end.
    const auto calls = probe->calls;
    const HWND window = probe->hWnd();
    probe->onMouseDown = [] { throw std::runtime_error("from a handler"); };
    SendMessageW(window, WM_LBUTTONDOWN, 0, 0);

    // The control is still running this handler when the last pointer of the fixture goes. It must
    // therefore live on until the message is done: "Terminate" is the last note in here, and
    // "Gone" follows only by the time SendMessageW has returned.
    probe->onMouseDown = [&] {
        site->Close();
        probe = nullptr;
        CHECK(calls->back() == "Terminate");
    };
    SendMessageW(window, WM_LBUTTONDOWN, 0, 0);
    CHECK(calls->back() == "Gone");
}

}  // namespace sidedeck::test
