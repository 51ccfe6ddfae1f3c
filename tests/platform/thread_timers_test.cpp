#include "platform/threads/thread_timers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "support/manual_clock.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

// Counts the calls of a timer of its own and kills it when it goes.
class CountedTimer {
public:
    explicit CountedTimer(u32 periodMs)
        : id_(platform::SetThreadTimer(periodMs, [this] { ++calls; })) {}
    ~CountedTimer() { platform::KillThreadTimer(id_); }
    CountedTimer(const CountedTimer&) = delete;
    CountedTimer& operator=(const CountedTimer&) = delete;

    u32 id() const { return id_; }
    std::atomic<int> calls = 0;

private:
    u32 id_;
};

class ThreadTimers : public testing::Test {
protected:
    // Moves the clock on and waits until the callbacks that fell due have run.
    void Advance(u32 milliseconds) {
        clock.Advance(milliseconds);
        ASSERT_TRUE(clock.WaitUntil([] { return platform::ThreadTimersResting(); }, 10s));
    }

    test::ManualClock clock;
};

TEST_F(ThreadTimers, CallEachTimerOncePerPeriodOfTheClock) {
    CountedTimer second(1000);
    CountedTimer third(1500);
    ASSERT_NE(second.id(), 0u);
    ASSERT_NE(third.id(), second.id());
    // Expected calls of each after each move.
    const struct {
        u32 advance;
        int second;
        int third;
    } steps[] = {{999, 0, 0}, {1, 1, 0}, {500, 1, 1}, {499, 1, 1}, {1, 2, 1}, {1000, 3, 2}};
    for (const auto& step : steps) {
        Advance(step.advance);
        EXPECT_EQ(second.calls, step.second) << "at " << clock.ticks;
        EXPECT_EQ(third.calls, step.third) << "at " << clock.ticks;
    }
}

// A late call keeps the rhythm; one a whole period behind starts it anew from then.
TEST_F(ThreadTimers, APeriodCountsFromTheEndOfTheLastUnlessAWholeOneWasMissed) {
    CountedTimer timer(1000);
    Advance(1400);
    EXPECT_EQ(timer.calls, 1);
    Advance(600);
    EXPECT_EQ(timer.calls, 2);
    Advance(5300);
    EXPECT_EQ(timer.calls, 3);
    Advance(999);
    EXPECT_EQ(timer.calls, 3);
    Advance(1);
    EXPECT_EQ(timer.calls, 4);
}

TEST_F(ThreadTimers, AKilledTimerIsNotCalledAgain) {
    CountedTimer kept(1000);
    const u32 id = platform::SetThreadTimer(1000, [] { FAIL() << "a killed timer was called"; });
    EXPECT_TRUE(platform::KillThreadTimer(id));
    EXPECT_FALSE(platform::KillThreadTimer(id));
    for (int period = 0; period < 3; ++period)
        Advance(1000);
    EXPECT_EQ(kept.calls, 3);
}

// The kill waits for a call in progress on the timer thread, and the callback may kill itself.
TEST_F(ThreadTimers, AKillWaitsForTheCallInProgress) {
    std::atomic<bool> entered = false;
    std::atomic<bool> leave = false;
    std::atomic<bool> left = false;
    const u32 id = platform::SetThreadTimer(100, [&] {
        entered = true;
        while (!leave)
            std::this_thread::yield();
        left = true;
    });
    clock.Advance(100);
    ASSERT_TRUE(clock.WaitUntil([&] { return entered.load(); }, 10s));
    std::thread killer([&] {
        platform::KillThreadTimer(id);
        EXPECT_TRUE(left);
    });
    leave = true;
    killer.join();

    std::atomic<int> calls = 0;
    std::atomic<u32> self = 0;
    self = platform::SetThreadTimer(100, [&] {
        ++calls;
        EXPECT_TRUE(platform::KillThreadTimer(self));
    });
    Advance(300);
    EXPECT_EQ(calls, 1);
}

// Held, the timers let periods run out without calling; let go, each due one is called once.
TEST_F(ThreadTimers, HeldTimersCallWhenLetGo) {
    CountedTimer timer(1000);
    platform::HoldThreadTimers(true);
    Advance(1000);
    EXPECT_TRUE(platform::ThreadTimersResting());
    EXPECT_EQ(timer.calls, 0);
    platform::HoldThreadTimers(false);
    ASSERT_TRUE(clock.WaitUntil([] { return platform::ThreadTimersResting(); }, 10s));
    EXPECT_EQ(timer.calls, 1);
}

// The timer thread ends with the last timer and starts again with the next.
TEST_F(ThreadTimers, RunAgainAfterTheLastTimerWasKilled) {
    {
        CountedTimer first(500);
        Advance(500);
        EXPECT_EQ(first.calls, 1);
    }
    CountedTimer second(500);
    Advance(500);
    EXPECT_EQ(second.calls, 1);
}

}  // namespace
}  // namespace mv
