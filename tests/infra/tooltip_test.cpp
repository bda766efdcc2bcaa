#include "infra/tooltip.h"

#include "probe_window.h"

namespace sidedeck {
namespace {

TEST_CASE_FIXTURE(ProbeWindow, "a tooltip keeps each tool's Unicode text") {
    const ProbeWindow other;
    CUnicodeToolTip tip;
    CHECK_FALSE(tip.AddTool(window, window));
    REQUIRE(tip.Create(window));
    CHECK(tip.AddTool(window, window, L"first"));
    CHECK_FALSE(tip.AddTool(window, window));
    CHECK(tip.AddTool(other.window, window));
    CHECK(tip.ToolText(other.window).empty());

    tip.SetToolText(window, L"\u65E5\u672C\u8A9E \u03A9");
    CHECK(tip.ToolText(window) == L"\u65E5\u672C\u8A9E \u03A9");
    CHECK(tip.RemoveTool(window));
    CHECK_FALSE(tip.RemoveTool(window));
    CHECK(tip.ToolCount() == 1);
}

TEST_CASE_FIXTURE(ProbeWindow, "a tooltip's window has its look, and ends with the object") {
    HWND tipWindow = nullptr;
    {
        CUnicodeToolTip tip;
        tip.SetBalloon(true);
        REQUIRE(tip.Create(window));
        REQUIRE(tip.AddTool(window, window, L"text"));
        tipWindow = tip.hWnd();
        CHECK((GetClassLongA(tipWindow, GCL_STYLE) & CS_DROPSHADOW) != 0);
        CHECK((GetWindowLongA(tipWindow, GWL_STYLE) & TTS_BALLOON) != 0);
        tip.SetBalloon(false);
        tip.SetBalloon(false);
        CHECK((GetWindowLongA(tipWindow, GWL_STYLE) & TTS_BALLOON) == 0);

        tip.SetMargin(TipSide::Top, 4);
        tip.SetMargin(TipSide::Right, 9);
        CHECK(tip.Margin(TipSide::Top) == 4);
    }
    CHECK_FALSE(IsWindow(tipWindow));
}

}  // namespace
}  // namespace sidedeck
