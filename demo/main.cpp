// A small application that hosts the registered control. ./dev demo runs it.
//
//     sidedeck_demo [--appearance NAME] [--design] [--screenshot FILE.png]

#include <olectl.h>

#include <cstdio>

#include "demo/content.h"
#include "demo/main_window.h"
#include "demo/screenshot.h"
#include "infra/scoped.h"
#include "infra/text.h"
#include "infra/timer.h"

namespace sidedeck::demo {
namespace {

// An empty screenshot name means that no picture was asked for, and the demo then stays open for
// use.
struct Options {
    std::wstring appearance = L"system";
    std::wstring screenshot;
    bool design = false;
};

// Expects the words without the program's name. An option that lacks its value falls through to
// the error, so a final "--appearance" gives "Cannot understand --appearance". A value is taken as
// it comes, even if it starts with dashes: "--screenshot --design" names a file.
Options ReadOptions(std::span<wchar_t*> words) {
    Options options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::wstring_view name = *word;
        const bool hasValue = word + 1 != words.end();
        if (name == L"--design") {
            options.design = true;
        } else if (name == L"--appearance" && hasValue) {
            options.appearance = *++word;
        } else if (name == L"--screenshot" && hasValue) {
            options.screenshot = *++word;
        } else {
            throw std::runtime_error("Cannot understand " + ToAnsi(name));
        }
    }
    return options;
}

// A failure is printed and not thrown, so the timer callback in RunDesigner still goes on to close
// the property frame.
void Save(HWND window, const Options& options) {
    if (!SaveScreenshot(window, options.screenshot)) {
        std::fprintf(stderr, "Cannot write %ls\n", options.screenshot.c_str());
    }
}

void RunApplication(const Options& options) {
    MainWindow window(SavedProperties(options.appearance));
    if (options.screenshot.empty()) return window.Form().Run();

    // A few keys, so that the picture shows the focus cue and some events.
    for (const WPARAM key : {VK_DOWN, VK_DOWN, VK_RETURN}) {
        // Posted and then pumped, so that each key passes through the message loop as a typed one
        // would. The focus is asked for anew each time, since the key before may have moved it.
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 0);
        host::PumpMessages();
        PostMessageW(GetFocus(), WM_KEYUP, key, 0);
        host::PumpMessages();
    }
    Save(window.Form().Window(), options);
}

void RunDesigner(const Options& options) {
    host::Form form(L"Sidedeck demo: design mode");
    const auto site = form.AddControl(
        {.bag = SavedProperties(options.appearance), .mode = host::SiteOptions::Mode::Design});
    LoadIcons(*site->Control());
    form.Show();

    // The property frame is modal, so its picture is taken from a timer.
    CTimer photographer;
    // Until the property frame is up, the active window is the form, or there is none, and the
    // tick does nothing. Closing the frame ends its modal loop, which lets DoVerb return.
    photographer.TimerEventNotify = [&] {
        const HWND frame = GetActiveWindow();
        if (frame == form.Window() || !IsWindowVisible(frame)) return;
        Save(frame, options);
        PostMessageW(frame, WM_CLOSE, 0, 0);
    };
    // Has to be started before DoVerb, which does not return while the frame is open. The frame's
    // own message loop delivers the ticks.
    if (!options.screenshot.empty()) photographer.SetInterval(200);
    host::Check(site->DoVerb(OLEIVERB_PROPERTIES));
}

}  // namespace
}  // namespace sidedeck::demo

int wmain(int count, wchar_t** words) try {
    using namespace sidedeck;
    host::Check(OleInitialize(nullptr));
    // Declared ahead of the rest, so it runs after the chosen function has released its windows
    // and COM objects, and also when an exception passes.
    const ScopeExit uninitialize(OleUninitialize);
    // With no arguments count is 1, both pointers are equal and the span is empty, which leaves
    // the default options.
    const auto options = demo::ReadOptions({words + 1, words + count});
    (options.design ? demo::RunDesigner : demo::RunApplication)(options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
