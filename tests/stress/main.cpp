// stress.exe CONTROL CALLS SEED

#include <doctest.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "infra/optional_apis.h"
#include "infra/text.h"
#include "stress/alarms.h"
#include "stress/driver.h"
#include "support/dialog_answerer.h"

namespace sidedeck::stress {
namespace {

// Wine's heap notices a write to a freed block or past a block's end, but only when it is asked.
void ExpectSoundHeaps() {
    HANDLE heaps[32];
    for (const HANDLE heap : std::span(heaps, GetProcessHeaps(std::size(heaps), heaps))) {
        Expect(HeapValidate(heap, 0, nullptr), "the heaps are sound");
    }
}

// A handler that pumps may take the release that a scroll bar was to wait for, and a scroll bar may
// have a menu. A user would get out of both. When our windows are not in front, the system gives
// the release to the window under the cursor; a user would then turn to another window, which
// takes the capture away.
void CALLBACK EndWaitForUser(HWND, UINT, UINT_PTR, DWORD) {
    static HWND held = nullptr;
    const HWND capture = GetCapture();
    if (!capture) return void(held = nullptr);
    EndMenu();
    if (std::exchange(held, capture) == capture) {
        ReleaseCapture();
    } else {
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    }
}

// Through a pipe, the output would otherwise wait in its buffer until the end of a long run.
void ReportProgress(int step, int calls) {
    std::printf("%d of %d steps\n", step, calls);
    std::fflush(stdout);
}

Driver::Tally Drive(HMODULE control, const char* path, int calls, unsigned seed) {
    constexpr int kStepsPerHeapCheck = 50;
    constexpr int kReports = 10;
    const int stepsPerReport = (calls + kReports - 1) / kReports;
    ComPtr<IClassFactory> factory;
    ComPtr<ITypeLib> library;
    host::Check(FindExport<decltype(DllGetClassObject)>(control, "DllGetClassObject")(
        CLSID_Sidedeck, IID_IClassFactory, factory.PutVoid()));
    host::Check(LoadTypeLibEx(ToWide(path).c_str(), REGKIND_NONE, library.Put()));

    const test::DialogAnswerer user;
    SetTimer(nullptr, 0, 1000, EndWaitForUser);
    Driver driver(*factory, *library, seed);
    for (int step = 1; step <= calls; ++step) {
        driver.Step();
        if (step % kStepsPerHeapCheck == 0) ExpectSoundHeaps();
        if (step % stepsPerReport == 0) ReportProgress(step, calls);
    }
    return driver.Count();
}

}  // namespace

TEST_CASE("Two panes survive random calls, input and hostile handlers") {
    REQUIRE(__argc == 4);
    const HMODULE control = LoadLibraryA(__argv[1]);
    REQUIRE(control);
    ArmAlarms(control);

    const int calls = std::atoi(__argv[2]);
    const Driver::Tally tally = Drive(control, __argv[1], calls, std::atoi(__argv[3]));
    std::printf("%d steps, %d more from inside handlers, %d events, %d panes; ", calls,
                tally.nestedSteps, tally.events, tally.panes);
    std::printf("%u of %u members succeeded\n", tally.membersThatSucceeded, tally.members);
    CHECK(FindExport<decltype(DllCanUnloadNow)>(control, "DllCanUnloadNow")() == S_OK);
}

}  // namespace sidedeck::stress
