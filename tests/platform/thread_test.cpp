#include "platform/thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/event.h"
#include "platform/program_folder.h"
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
        EXPECT_FALSE(thread.Stop(2ms));
        EXPECT_TRUE(thread.IsRunning());
    }  // letting the object go neither waits for the body nor takes it away
    EXPECT_EQ(ReadFile(platform::ProgramPathWithExtension("errors.txt")),
              "14:05 03.11.2007 -- cannot stop Stuck thread\n");

    release.Set();
    finished.Wait();
}

}  // namespace
}  // namespace mv
