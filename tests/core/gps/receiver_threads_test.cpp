// The receiver threads on a scripted port and a manual clock: switching on and off, failed
// starts through the thread seam, threads that do not stop in time.
#include <gtest/gtest.h>

#include <future>

#include "core/gps/test_gps_context.h"
#include "core/map/geometry/angle_units.h"
#include "support/error_log_capture.h"
#include "support/fake_bluetooth_radio.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

class ReceiverThreads : public ::testing::Test {
protected:
    ReceiverThreads() {
        context.comPort = 1;
        context.baudIndex = 0;
        context.radio = &radio;
    }

    // Runs `work` on another thread and moves the clock on by polls until it has returned:
    // the stops wait on the clock, and the COM-port thread sleeps on it.
    template <typename Work>
    auto OnMovingClock(Work work) {
        auto done = std::async(std::launch::async, work);
        clock.WaitUntil([&] {
            clock.Advance(100);
            return done.wait_for(0ms) == std::future_status::ready;
        });
        return done.get();
    }

    // Moves the clock a poll at a time until `condition` holds.
    template <typename Condition>
    void AdvanceUntil(Condition condition) {
        clock.WaitUntil([&] {
            if (condition()) return true;
            clock.Advance(100);
            return false;
        });
    }

    void GpsOff(i32 argument = 0) {
        OnMovingClock([&] { context.GpsOff(argument); });
    }

    // Switches the GPS on and has its thread take a fix and wait in that pass's redraw until
    // `heldPass` is set. False when the GPS did not switch on.
    bool HoldTheGpsThreadInAPass() {
        context.redrawHook = [this] {
            if (!passHeld.exchange(true)) heldPass.Wait();
        };
        if (!context.GpsOn()) return false;
        context.SetFixQuality(1.0);
        context.SetFix(0.8, 0.16, 10.0, 90.0);
        context.dataEvent.Set();
        clock.WaitUntil([&] { return heldPass.Waiting() == 1; });
        return true;
    }

    // Outlive the context, whose GPS thread may still wait on them.
    platform::Event heldPass{platform::EventReset::kManual};
    std::atomic<bool> passHeld = false;

    test::ErrorLogCapture log;
    test::ManualClock clock;
    test::FakeBluetoothRadio radio;
    test::TestGpsContext context;
};

TEST_F(ReceiverThreads, GpsOnStartsBothThreadsAndGpsOffStopsThem) {
    ASSERT_TRUE(context.GpsOn());
    EXPECT_EQ(context.GetGpsState(), 3u);
    EXPECT_EQ(context.starts, 1);
    EXPECT_EQ(context.openedNames, (std::vector<std::string>{"COM1:"}));
    // Already running: nothing more is opened.
    EXPECT_TRUE(context.GpsOn());
    EXPECT_EQ(context.openedNames.size(), 1u);

    context.Send(test::WithChecksum("GPRMC,080000,A,4710.0000,N,00930.0000,E,20.0,90.0,010613,,") +
                 "\r\n");
    AdvanceUntil([&] { return context.redraws > 0; });
    EXPECT_NEAR(context.ProcessedPosition()->fix.latitude, 47.1666667 * kRadiansPerDegree, 1e-8);
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 1);
    EXPECT_TRUE(context.paintAsked);

    GpsOff(7);
    EXPECT_EQ(context.stopArguments, (std::vector<i32>{7}));
    EXPECT_EQ(context.GetGpsState(), 0u);
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 0);
    EXPECT_EQ(log.Contents(), "");
    GpsOff(8);  // already off: nothing happens
    EXPECT_EQ(context.stopArguments.size(), 1u);
}

TEST_F(ReceiverThreads, APortThatDoesNotOpenSwitchesTheRadioOffAgain) {
    context.useBluetooth = true;
    context.opensRefused = 2;
    // The radio is given its seconds to come up, on the clock.
    EXPECT_FALSE(OnMovingClock([&] { return context.GpsOn(); }));
    EXPECT_EQ(radio.modesSet, (std::vector<u32>{1, 0}));
    EXPECT_EQ(context.starts, 0);
    EXPECT_EQ(context.GetGpsState(), 0u);
}

// The seam fails the GPS thread (the first start) or the COM-port thread (the second): either
// way the GPS is off again with the port closed, and a GPS thread that had started has ended.
TEST_F(ReceiverThreads, AThreadThatCannotStartLeavesTheGpsOff) {
    for (const int startsBefore : {0, 1}) {
        SCOPED_TRACE(startsBefore);
        platform::FailThreadStart(startsBefore);
        EXPECT_FALSE(context.GpsOn());
        EXPECT_EQ(context.starts, 0);
        EXPECT_EQ(context.GetGpsState(), 0u);
        EXPECT_FALSE(context.IsComPortOpen());
    }
    // Nothing is left behind: the next switch on starts both.
    ASSERT_TRUE(context.GpsOn());
    EXPECT_EQ(context.GetGpsState(), 3u);
    GpsOff();
}

TEST_F(ReceiverThreads, StartWithAFinishAsksForARouteAndStopKeepsTheFinish) {
    // The GPS thread reads the request under the view lock.
    const auto requested = [&](std::optional<bool> next = std::nullopt) {
        const test::HeldContextLock view(context.ViewLock());
        const bool was = context.navigation.routeCalculationRequested;
        if (next) context.navigation.routeCalculationRequested = *next;
        return was;
    };
    context.SetRouteFinish(0.8, 0.16);
    requested(false);
    ASSERT_TRUE(context.GpsOn());
    EXPECT_TRUE(requested(false));
    GpsOff();
    GeoPoint finish;
    ASSERT_TRUE(context.GetRouteFinish(&finish));
    EXPECT_EQ(finish, (GeoPoint{0.8, 0.16}));
    EXPECT_TRUE(requested());
    EXPECT_EQ(context.redraws, 1);  // GpsOff's own
}

TEST_F(ReceiverThreads, StopUndoesTheAutoZoomOfTheSpeed) {
    context.SetScale(20000.0);
    context.autoZoom = true;
    ASSERT_TRUE(context.GpsOn());
    context.autoZoomSpeed = 20.0;  // as the processing left it
    const f64 expected = AutoZoomScale(context.autoZoomLevel, 0.0, 20.0, context.GetScale());
    ASSERT_NE(expected, context.GetScale());
    GpsOff();
    EXPECT_DOUBLE_EQ(context.GetScale(), expected);
    EXPECT_EQ(context.autoZoomSpeed, 0.0);
}

// Several wake-ups while the GPS thread is busy make one more pass, which takes the newest fix.
TEST_F(ReceiverThreads, SeveralSetsMakeOnePass) {
    ASSERT_TRUE(HoldTheGpsThreadInAPass());
    for (const f64 latitude : {0.81, 0.82, 0.83}) {
        context.SetFix(latitude, 0.16, 10.0, 90.0);
        context.dataEvent.Set();
    }
    heldPass.Set();
    clock.WaitUntil([&] { return context.redraws == 2 && context.dataEvent.Waiting() == 1; });
    EXPECT_EQ(context.ProcessedPosition()->fix.latitude, 0.83);
    GpsOff();
}

// While the stylus scrolls the map the GPS thread wakes but leaves the fix waiting; the next
// wake-up after the scroll takes it.
TEST_F(ReceiverThreads, NoFixIsTakenWhileTheMapIsScrolled) {
    ASSERT_TRUE(context.GpsOn());
    context.scrolling = true;
    context.SetFixQuality(1.0);
    context.SetFix(0.8, 0.16, 10.0, 90.0);
    context.dataEvent.Set();
    clock.WaitUntil([&] { return context.dataEvent.Waiting() == 1; });
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kReal);
    EXPECT_EQ(context.redraws, 0);
    context.scrolling = false;
    context.dataEvent.Set();
    clock.WaitUntil([&] { return context.redraws == 1 && context.dataEvent.Waiting() == 1; });
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
    EXPECT_EQ(context.ProcessedPosition()->fix.latitude, 0.8);
    GpsOff();
}

// A COM-port thread stuck in a read is given 5000 ms, logged and kept: the GPS stays off until
// it has let go, and only then does the port close for good.
TEST_F(ReceiverThreads, AStuckComPortThreadIsLoggedAndKept) {
    platform::Event release(platform::EventReset::kManual);
    std::atomic<bool> stuck = false;
    context.port->SetReadHook([&] {
        if (stuck) release.Wait();
    });
    ASSERT_TRUE(context.GpsOn());
    stuck = true;
    AdvanceUntil([&] { return release.Waiting() == 1; });
    const u32 start = clock.ticks;
    GpsOff();
    EXPECT_GE(clock.ticks - start, 5000u);
    EXPECT_LT(clock.ticks - start, 15000u);  // the GPS thread was woken by the stop
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"14:05 03.11.2007 -- cannot stop COM-port thread"}));
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_FALSE(context.GpsOn());
    EXPECT_EQ(context.openedNames.size(), 1u);

    stuck = false;
    release.Set();
    clock.WaitUntil([&] { return context.GpsOn(); });
    EXPECT_EQ(context.openedNames.size(), 2u);
    GpsOff();
}

TEST_F(ReceiverThreads, AGpsThreadStuckInItsWorkIsLoggedAfterFifteenSeconds) {
    ASSERT_TRUE(HoldTheGpsThreadInAPass());
    const u32 start = clock.ticks;
    GpsOff();
    EXPECT_GE(clock.ticks - start, 15000u);
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"14:05 03.11.2007 -- cannot stop GPS thread"}));
    EXPECT_FALSE(context.GpsOn());
    heldPass.Set();
    clock.WaitUntil([&] { return context.GpsOn(); });
    GpsOff();
}

// The destructor stops running threads and closes the port itself.
TEST_F(ReceiverThreads, DestructionStopsRunningThreads) {
    auto running = std::make_unique<test::TestGpsContext>();
    running->comPort = 1;
    running->baudIndex = 0;
    ASSERT_TRUE(running->GpsOn());
    std::weak_ptr<platform::SerialPort> port = running->port;
    OnMovingClock([&] { running.reset(); });
    EXPECT_TRUE(port.expired());
    EXPECT_EQ(log.Contents(), "");
}

}  // namespace
}  // namespace mv
