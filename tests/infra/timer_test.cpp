#include "infra/timer.h"

#include <doctest.h>

#include <array>
#include <memory>

namespace sidedeck {
namespace {

void PumpUntil(const std::function<bool()>& done) {
    MSG message{};
    while (!done() && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
}

TEST_CASE("a timer ticks until its handler stops or destroys it") {
    const long locks = ModuleLock::Count();
    int stoppedTicks = 0;
    int destroyedTicks = 0;
    int steadyTicks = 0;
    CTimer stopped;
    CTimer steady;
    auto destroyed = std::make_unique<CTimer>();
    stopped.TimerEventNotify = [&] {
        if (++stoppedTicks == 2) stopped.SetInterval(-1);
    };
    destroyed->TimerEventNotify = [&] {
        destroyed.reset();
        ++destroyedTicks;
    };
    steady.TimerEventNotify = [&] { steadyTicks += stoppedTicks >= 2 && !destroyed; };
    for (CTimer* timer : {&stopped, destroyed.get(), &steady}) REQUIRE(timer->SetInterval(1));

    PumpUntil([&] { return steadyTicks == 5; });
    CHECK(stoppedTicks == 2);
    CHECK(destroyedTicks == 1);
    CHECK(stopped.Interval() == 0);
    CHECK(ModuleLock::Count() == locks + 1);
}

TEST_CASE("the 101st timer of a thread is refused") {
    constexpr int kMinute = 60000;
    std::array<CTimer, 100> timers;
    for (CTimer& timer : timers) REQUIRE(timer.SetInterval(kMinute));
    CTimer extra;
    CHECK_FALSE(extra.SetInterval(kMinute));
    CHECK(extra.Interval() == 0);

    CHECK(timers[3].SetInterval(2 * kMinute));
    timers[3].SetInterval(0);
    CHECK(extra.SetInterval(kMinute));
}

}  // namespace
}  // namespace sidedeck
