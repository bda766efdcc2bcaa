#include "infra/window_thunks.h"

#include <optional>

#include "infra/thunk_block.h"
#include "probe_window.h"

namespace sidedeck {
namespace {

// Logs its letter in upper case before the window's procedure, and in lower case after it.
struct Listener final : SubclassCallback {
    Listener(ProbeWindow& probed, char name) : target(probed), letter(name) {
        REQUIRE(thunks->SubclassAttach(target.window, *this, 5));
        thunks->SubclassAddMsg(target.window, kProbe, MessageTime::Both);
        block = reinterpret_cast<ThunkBlock*>(
            reinterpret_cast<BYTE*>(CurrentWindowProc(target.window)) - offsetof(ThunkBlock, code));
    }

    void WindowProc(bool before, bool& handled, LRESULT& result, HWND, UINT, WPARAM, LPARAM,
                    LPARAM& user) override {
        target.log += static_cast<char>(before ? std::toupper(letter) : letter);
        ++user;
        if (before && onBefore) onBefore(handled, result);
    }

    bool IsFreed() const {
        MEMORY_BASIC_INFORMATION region{};
        VirtualQuery(block, &region, sizeof region);
        return region.State == MEM_FREE;
    }

    ProbeWindow& target;
    char letter;
    ThunkBlock* block = nullptr;
    std::function<void(bool&, LRESULT&)> onBefore;
    std::optional<WindowThunks> thunks{std::in_place};
};

TEST_CASE_FIXTURE(ProbeWindow, "a thunk calls back around the window's procedure") {
    Listener a(*this, 'a');
    CHECK(IsWindowUnicode(window));
    CHECK(Probe() == kWindowAnswer);
    CHECK(log == "Awa");
    CHECK(a.thunks->SubclassUserParam(window) == 7);

    a.onBefore = [](bool& handled, LRESULT& result) {
        handled = true;
        result = 3;
    };
    CHECK(Probe() == 3);
    CHECK(log == "A");
    CHECK(a.thunks->CallOrigWndProc(window, kProbe, 0, 0) == kWindowAnswer);

    a.thunks->SubclassDelMsg(window, kProbe, MessageTime::Before);
    Probe();
    CHECK(log == "wa");

    CHECK_FALSE(a.thunks->SubclassAttach(window, a));
    CHECK_FALSE(a.thunks->SubclassAttach(GetDesktopWindow(), a));
    CHECK_FALSE(a.thunks->SubclassAttach(nullptr, a));
}

TEST_CASE_FIXTURE(ProbeWindow, "two owners leave one window in either order") {
    const long locks = ModuleLock::Count();
    Listener a(*this, 'a');
    Listener b(*this, 'b');
    std::string remaining;
    SUBCASE("the lower first") {
        a.thunks.reset();
        CHECK_FALSE(a.IsFreed());
        remaining = "Bwb";
    }
    SUBCASE("the upper first") {
        b.thunks.reset();
        CHECK(b.IsFreed());
        remaining = "Awa";
    }
    CHECK(Probe() == kWindowAnswer);
    CHECK(log == remaining);
    CHECK(ModuleLock::Count() > locks);

    a.thunks.reset();
    b.thunks.reset();
    CHECK(IsUnhooked());
    CHECK(a.IsFreed());
    CHECK(b.IsFreed());
    CHECK(ModuleLock::Count() == locks);
}

TEST_CASE_FIXTURE(ProbeWindow, "a thunk outlives its owner until the call inside it returns") {
    Listener a(*this, 'a');
    const auto leave = [&] {
        a.thunks.reset();
        SendMessageW(window, WM_APP, 0, 0);
        CHECK_FALSE(a.IsFreed());
    };
    SUBCASE("in the callback") {
        a.onBefore = [&](bool&, LRESULT&) { leave(); };
    }
    SUBCASE("in the window's procedure") {
        onMessage = [&](UINT message) {
            if (message == kProbe) leave();
        };
    }
    CHECK(Probe() == kWindowAnswer);
    CHECK(log == "Aw");
    CHECK(a.IsFreed());
    CHECK(IsUnhooked());
    onMessage = nullptr;
}

TEST_CASE_FIXTURE(ProbeWindow, "thunks go with their window") {
    Listener a(*this, 'a');
    Listener b(*this, 'b');
    SUBCASE("detached under a foreign procedure") {
        ForeignSubclass::Hook(window);
        b.thunks.reset();
        CHECK(ForeignSubclass::IsOnTop(window));
        CHECK(Probe() == kWindowAnswer);
        DestroyWindow(window);
    }
    SUBCASE("destroyed by the upper callback") {
        b.onBefore = [&](bool&, LRESULT&) { DestroyWindow(window); };
        Probe();
        CHECK(log == "B");
    }
    CHECK(a.IsFreed());
    CHECK(b.IsFreed());
    CHECK(a.thunks->SubclassUserParam(window) == 0);
}

template <RunMode mode>
RunMode WINAPI Answer() {
    return mode;
}

TEST_CASE_FIXTURE(ProbeWindow, "a program that is paused or stopped gets no callback") {
    CHECK_FALSE(InIDE());
    Listener a(*this, 'a');
    a.block->queryRunMode = Answer<RunMode::Break>;
    CHECK(Probe() == kWindowAnswer);
    CHECK(log == "w");
    REQUIRE_FALSE(a.IsFreed());

    a.block->queryRunMode = Answer<RunMode::Stopped>;
    CHECK(Probe() == kWindowAnswer);
    CHECK(log == "w");
    CHECK(a.IsFreed());
    CHECK(IsUnhooked());
}

TEST_CASE("a message table holds each message once, and 32 at most") {
    MessageTable table;
    table.Add(1);
    table.Add(2);
    table.Remove(1);
    table.Add(2);
    table.Remove(2);
    CHECK_FALSE(table.Contains(2));

    for (UINT message = 1; message <= 33; ++message) table.Add(message);
    CHECK(table.Contains(32));
    CHECK_FALSE(table.Contains(33));
    table.Add(kAllMessages);
    CHECK(table.Contains(33));
    table.Remove(kAllMessages);
    CHECK_FALSE(table.Contains(32));
}

}  // namespace
}  // namespace sidedeck
