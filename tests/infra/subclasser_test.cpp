#include "infra/subclasser.h"

#include "infra/module.h"
#include "infra/window_thunks.h"
#include "probe_window.h"

namespace sidedeck {
namespace {

// Logs its letter and answers with it.
struct Client final : ISubclass {
    Client(ProbeWindow& probed, char name) : target(probed), letter(name) { Attach(); }
    ~Client() { Detach(); }

    void Attach() { modSubclasser::AttachMessage(*this, target.window, kProbe); }
    void Detach() { modSubclasser::DetachMessage(*this, target.window, kProbe); }

    MessageAction WindowMessageAction() const override { return action; }
    LRESULT WindowProc(HWND, UINT, WPARAM, LPARAM) override {
        target.log += letter;
        if (onCall) onCall();
        return letter;
    }

    ProbeWindow& target;
    char letter;
    MessageAction action = MessageAction::PreviousAfter;
    std::function<void()> onCall;
};

struct Silent final : SubclassCallback {
    void WindowProc(bool, bool&, LRESULT&, HWND, UINT, WPARAM, LPARAM, LPARAM&) override {}
};

int PropertyCount(HWND window) {
    int count = 0;
    EnumPropsExA(
        window,
        [](HWND, char*, HANDLE, ULONG_PTR counter)
            WINAPI -> BOOL { return ++*reinterpret_cast<int*>(counter); },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

TEST_CASE_FIXTURE(ProbeWindow, "the first client decides when the window's procedure runs") {
    const int properties = PropertyCount(window);
    Client a(*this, 'a');
    Client b(*this, 'b');
    a.Attach();
    CHECK(IsWindowUnicode(window));

    const std::tuple<MessageAction, std::string, LRESULT> cases[] = {
        {MessageAction::ClientsOnly, "ba", 'a'},
        {MessageAction::PreviousAfter, "baw", kWindowAnswer},
        {MessageAction::PreviousFirst, "bwa", 'a'},
    };
    for (const auto& [action, order, result] : cases) {
        a.action = action;
        CHECK(Probe() == result);
        CHECK(log == order);
    }

    a.Detach();
    Probe();
    CHECK(log == "bw");
    b.Detach();
    CHECK(IsUnhooked());
    CHECK(PropertyCount(window) == properties);
}

TEST_CASE_FIXTURE(ProbeWindow, "leaving does not cut out a later subclasser") {
    const long locks = ModuleLock::Count();
    Client a(*this, 'a');
    ForeignSubclass::Hook(window);
    a.Detach();
    CHECK(ForeignSubclass::IsOnTop(window));
    CHECK(Probe() == kWindowAnswer);
    CHECK(ModuleLock::Count() > locks);

    SUBCASE("a client comes back, and the window ends") {
        a.Attach();
        Probe();
        CHECK(log == "aw");
        DestroyWindow(window);
    }
    SUBCASE("the other leaves too") {
        ForeignSubclass::Unhook(window);
        CHECK(Probe() == kWindowAnswer);
        CHECK(IsUnhooked());
    }
    CHECK(ModuleLock::Count() == locks);
}

TEST_CASE_FIXTURE(ProbeWindow, "everything may go inside a client's call, a thunk beneath too") {
    const long locks = ModuleLock::Count();
    Silent callback;
    WindowThunks thunks;
    REQUIRE(thunks.SubclassAttach(window, callback));
    Client a(*this, 'a');
    Client b(*this, 'b');

    SUBCASE("all detach") {
        b.onCall = [&] {
            thunks.SubclassTerminate();
            a.Detach();
            b.Detach();
        };
        CHECK(Probe() == kWindowAnswer);
        CHECK(log == "bw");
        CHECK(IsUnhooked());
    }
    SUBCASE("the window is destroyed") {
        b.onCall = [&] { DestroyWindow(window); };
        Probe();
        CHECK(log == "b");
    }
    CHECK(ModuleLock::Count() == locks);
}

}  // namespace
}  // namespace sidedeck
