#include "platform/threads/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "platform/files/program_folder.h"
#include "platform/threads/event.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using platform::Event;
using platform::EventReset;
using platform::kInfinite;
using platform::Thread;

using test::ReadFile;

TEST(Thread, BodyRunsOnlyOnceResumed) {
    std::atomic<int> runs = 0;
    Event ran(EventReset::kManual);
    Thread thread("Test", [&] {
        ++runs;
        ran.Set();
    });
    EXPECT_FALSE(ran.Wait(2ms));
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.Resume());
    EXPECT_TRUE(thread.Resume());  // already started: nothing more happens
    EXPECT_TRUE(thread.Stop(kInfinite));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, StoppingANeverResumedThreadKeepsItFromEverRunning) {
    bool ran = false;
    Thread thread("Test", [&ran] { ran = true; });
    EXPECT_TRUE(thread.Stop(0ms));
    EXPECT_FALSE(thread.Resume());
    EXPECT_FALSE(ran);
}

TEST(Thread, StopWaitsForTheBodyToEnd) {
    std::atomic<bool> stopRequested = false;
    Event wake(EventReset::kAuto);
    std::atomic<bool> finished = false;
    Thread thread("Worker", [&] {
        while (!stopRequested)
            wake.Wait();
        finished = true;
    });
    ASSERT_TRUE(thread.Resume());
    EXPECT_TRUE(thread.IsRunning());
    stopRequested = true;
    wake.Set();
    EXPECT_TRUE(thread.Stop(kInfinite));
    EXPECT_TRUE(finished);
    EXPECT_FALSE(thread.IsRunning());
    EXPECT_TRUE(thread.Stop(0ms));  // stopping again finds it ended
}

TEST(Thread, DestructionWaitsForARunningBody) {
    std::atomic<bool> finished = false;
    {
        Thread thread("Test", [&finished] {
            std::this_thread::sleep_for(5ms);
            finished = true;
        });
        ASSERT_TRUE(thread.Resume());
    }
    EXPECT_TRUE(finished);
}

// Moves `clock` on until `stop` has answered; the stop waits on the clock, not on the wall.
bool StopOnClock(test::ManualClock& clock, Thread& thread, std::chrono::milliseconds timeout) {
    auto stop = std::async(std::launch::async, [&] { return thread.Stop(timeout); });
    clock.WaitUntil([&] {
        clock.Advance(100);
        return stop.wait_for(0ms) == std::future_status::ready;
    });
    return stop.get();
}

TEST(Thread, ThreadThatDoesNotStopInTimeIsLoggedAndLetGo) {
    test::TempDir folder;
    test::ScopedProgramHome home(folder.path());
    test::ManualClock clock;
    Event release(EventReset::kManual);
    Event finished(EventReset::kManual);
    {
        Thread thread("Stuck", [release, finished]() mutable {
            release.Wait();
            finished.Set();
        });
        ASSERT_TRUE(thread.Resume());
        const u32 start = clock.ticks;
        EXPECT_FALSE(StopOnClock(clock, thread, 5000ms));
        EXPECT_GE(clock.ticks - start, 5000u);
        EXPECT_TRUE(thread.IsRunning());
    }  // letting the object go neither waits for the body nor takes it away
    EXPECT_EQ(ReadFile(platform::ProgramPathWithExtension("errors.txt")),
              "14:05 03.11.2007 -- cannot stop Stuck thread\n");

    release.Set();
    finished.Wait();
}

TEST(Thread, ALeftThreadCanBeWaitedForToTheEnd) {
    test::TempDir folder;
    test::ScopedProgramHome home(folder.path());
    test::ManualClock clock;
    Event release(EventReset::kManual);
    std::atomic<bool> finished = false;
    Thread thread("Stuck", [release, &finished]() mutable {
        release.Wait();
        finished = true;
    });
    ASSERT_TRUE(thread.Resume());
    EXPECT_FALSE(StopOnClock(clock, thread, 100ms));
    release.Set();
    thread.WaitForEnd();
    EXPECT_TRUE(finished);
    EXPECT_FALSE(thread.IsRunning());
}

TEST(Thread, SeamFailsTheChosenStartOnce) {
    platform::FailThreadStart(1);
    std::atomic<int> runs = 0;
    Thread first("First", [&runs] { ++runs; });
    Thread second("Second", [&runs] { ++runs; });
    Thread third("Third", [&runs] { ++runs; });
    EXPECT_TRUE(first.Resume());
    EXPECT_FALSE(second.Resume());
    EXPECT_TRUE(third.Resume());
    EXPECT_TRUE(first.Stop(kInfinite));
    EXPECT_TRUE(second.Stop(kInfinite));
    EXPECT_TRUE(third.Stop(kInfinite));
    EXPECT_EQ(runs, 2);
}

TEST(ManualClock, CountsItsSleepers) {
    test::ManualClock clock;
    EXPECT_EQ(clock.Sleepers(), 0u);
    auto sleeper = std::async(std::launch::async, [&clock] { clock.Sleep(100); });
    clock.WaitUntil([&] { return clock.Sleepers() == 1; });
    clock.Advance(100);
    sleeper.get();
    EXPECT_EQ(clock.Sleepers(), 0u);
    EXPECT_EQ(clock.SleepCount(), 1u);
}

}  // namespace
}  // namespace mv
