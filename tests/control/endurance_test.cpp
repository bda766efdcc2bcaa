// What a long-running host, or one with several threads, asks of the library.

#include <malloc.h>

#include "filled_pane.h"
#include "infra/geometry.h"
#include "infra/handles.h"
#include "infra/window_proc.h"
#include "support/gdi_objects.h"
#include "support/image_writers.h"
#include "support/temp_file.h"

namespace sidedeck::test {
namespace {

// Takes two passes, since the null parent lists top-level windows but not message-only ones, which
// sit under HWND_MESSAGE. Child windows are not visited. Each search resumes after the window it
// is given, and null ends the list.
int WindowsOfThisThread() {
    int count = 0;
    for (const HWND parent : {HWND{}, HWND_MESSAGE}) {
        for (HWND window = nullptr; (window = FindWindowExW(parent, window, nullptr, nullptr));) {
            count += GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        }
    }
    return count;
}

// Thunks are the only code that the process writes for itself.
std::size_t WrittenCodeBytes() {
    std::size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region);
         at += region.RegionSize) {
        const bool code = region.Protect & (PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE);
        // Code of loaded modules is MEM_IMAGE, so asking for MEM_PRIVATE keeps libraries that come
        // or go out of the sum.
        if (region.Type == MEM_PRIVATE && code) bytes += region.RegionSize;
    }
    return bytes;
}

// The library and this program share one C heap.
int HeapBlocks() {
    int count = 0;
    // A zeroed _HEAPINFO starts at the first block, and each call moves it on. If the very first
    // step fails the count is 0, which the REQUIRE on `blocks` catches.
    for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) count += block._useflag == _USEDENTRY;
    return count;
}

// Waits longer than the slowest timer of the control.
bool AnyTimerRuns() {
    // The thread sleeps without pumping, so a timer that expires meanwhile is still due when
    // PeekMessageW looks. The null window covers all windows of this thread.
    Sleep(1500);
    MSG message;
    return PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE);
}

// Every other pane is inside a child window, where it polls the colours in place of subclassing.
void LiveOnce(host::Form& form, HWND child, const TempFile& icon, int cycle) {
    // Even cycles put the pane straight into the form, odd ones into `child` with a late-bound
    // parent.
    const host::SiteOptions options{
        .bag = host::BagOf({{L"AcceleratorsEnabled", true}, {L"Animate", false}}),
        .parent = cycle % 2 == 0 ? nullptr : host::MakeLateBound({}),
        .container = cycle % 2 == 0 ? nullptr : child};
    FilledPane pane("A*ab#", options, &form);
    REQUIRE(host::LoadIconFile(*pane, icon.Path(), L"icon"));
    host::Set(pane.Item('a'),
              {{L"IconKey", L"icon"}, {L"FontBold", true}, {L"ToolTipText", L"tip"}});
    pane.Hover('a');
    REQUIRE(pane.TakeEvents() == Log{"MouseOver(A, a)"});
}

// Runs a pane on a thread of its own, one step at a time.
class Neighbour {
public:
    Neighbour() { Await(m_stepped.get()); }
    ~Neighbour() { End(); }

    // May run twice, from the test and again from the destructor. The manual-reset event and the
    // handle of a finished thread both stay signalled, so the second call does not hang.
    void End() {
        SetEvent(m_mayEnd.get());
        Await(m_thread.get());
    }
    // Read this and GroupCount after End, because Run writes them without a lock shortly before
    // its thread finishes.
    COLORREF Color() const { return m_color; }
    int GroupCount() const { return m_groupCount; }

private:
    static void Await(HANDLE signal) {
        CHECK(PumpUntil([&] { return WaitForSingleObject(signal, 0) == WAIT_OBJECT_0; }));
    }

    static DWORD WINAPI Start(void* self) {
        OleInitialize(nullptr);
        Guarded([&] { static_cast<Neighbour*>(self)->Run(); });
        OleUninitialize();
        return 0;
    }

    void Run() {
        host::Form form;
        SetWindowPos(form.Window(), nullptr, 600, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        const auto site = form.AddControl({.bag = host::BagOf({{L"AcceleratorsEnabled", true}})});
        ShowWindow(form.Window(), SW_SHOWNA);
        _Sidedeck& pane = *site->Control();
        // Two equal colours leave no blend, so the pixel read at the end can be compared exactly.
        host::Set(pane, {{L"BackColor1", 0x123456}, {L"BackColor2", 0x123456}});
        const auto group = host::AddGroup(pane, L"A", L"&Neighbour");
        host::Set(*group, {{L"Font", host::Get(&pane, &_Sidedeck::get_Font).get()}});
        SetEvent(m_stepped.get());

        // The wait of 1 ms paces the loop. While it times out, this pane repaints and handles
        // messages alongside the tests on the other thread.
        while (WaitForSingleObject(m_mayEnd.get(), 1) == WAIT_TIMEOUT) {
            pane.Refresh();
            host::PumpMessages();
        }
        m_color = GetPixel(WindowDC(site->ControlWindow()).get(), 3, 3);
        m_groupCount = host::Get(host::Get(&pane, &_Sidedeck::get_Expandos), &_Expandos::get_Count);
    }

    using Handle = UniqueHandle<HANDLE, CloseHandle>;
    COLORREF m_color = CLR_INVALID;
    int m_groupCount = 0;
    Handle m_stepped{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    Handle m_mayEnd{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    // Has to stay the last member: members are initialised in order of declaration, and the new
    // thread may use the events and results at once.
    Handle m_thread{CreateThread(nullptr, 0, Start, this, 0, nullptr)};
};

void CheckWorks(FilledPane& pane) {
    pane.Form().Show();
    pane.TakeEvents();
    pane.Click(pane.At('a'));
    CHECK(pane.Hot() == "a");
    TypeKey('B', VK_MENU);
    CHECK(std::ranges::count(pane.TakeActions(), "ItemClick(b)") == 1);
}

TEST_CASE("500 panes come and go, and leave nothing behind" * doctest::test_suite("[win7]")) {
    const TempFile icon(L"icon.png", SolidPng(16, 16, 0x80204080));
    host::Form form;
    const HWND child = form.AddChild(L"STATIC", L"", RectAt(240, 0, 220, 400), SS_NOTIFY);
    const WNDPROC procedure = CurrentWindowProc(form.Window());
    constexpr int kWarmUp = 4;
    // Costs that arise just once fall into these cycles and not into the counts below. Four of
    // them go through each branch of LiveOnce twice.
    for (int cycle = 0; cycle < kWarmUp; ++cycle) LiveOnce(form, child, icon, cycle);

    const int gdiObjects = LiveGdiObjects();
    const int windows = WindowsOfThisThread();
    const std::size_t code = WrittenCodeBytes();
    const int blocks = HeapBlocks();
    REQUIRE(blocks > 0);
    constexpr int kCycles = 500;
    for (int cycle = 0; cycle < kCycles; ++cycle) LiveOnce(form, child, icon, cycle);

    // The system's own caches come and go a little, but a leak in every other cycle would show.
    CHECK(HeapBlocks() - blocks < kCycles / 10);
    CHECK(LiveGdiObjects() == gdiObjects);
    CHECK(WindowsOfThisThread() == windows);
    CHECK(WrittenCodeBytes() == code);
    CHECK((CurrentWindowProc(form.Window()) == procedure));
    CHECK(!GetWindow(child, GW_CHILD));
    CHECK(!AnyTimerRuns());
    // A delay of 0 unloads at once the libraries that report no further use, so a module that is
    // still loaded means that something holds it.
    CoFreeUnusedLibrariesEx(0, 0);
    CHECK(!GetModuleHandleA("SidedeckXP2.ocx"));
}

TEST_CASE("panes on two threads work at once, and the other thread may end first") {
    FilledPane pane("Aab", {{L"AcceleratorsEnabled", true}});
    host::Set(pane.Group('A'), {{L"Font", host::Get(pane, &_Sidedeck::get_Font).get()}});
    const COLORREF background = pane.Pixel(3, 3);

    Neighbour neighbour;
    CheckWorks(pane);
    neighbour.End();
    CHECK(neighbour.Color() == 0x123456);
    CHECK(neighbour.GroupCount() == 1);

    CheckWorks(pane);
    CHECK(pane.Pixel(3, 3) == background);
}

}  // namespace
}  // namespace sidedeck::test
