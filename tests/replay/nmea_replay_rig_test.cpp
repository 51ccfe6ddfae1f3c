// The replay of recorded logs: cutting them into epochs, and the lockstep rig that plays them
// through a pseudo-terminal into a GPS context whose threads run on a manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gps/test_gps_context.h"
#include "core/map/geometry/angle_units.h"
#include "platform/time/clock.h"
#include "platform/time/scaled_clock.h"
#include "replay/current_receiver.h"
#include "replay/nmea_epochs.h"
#include "replay/replay_rig.h"
#include "support/error_log_capture.h"
#include "support/manual_clock.h"
#include "support/nmea_text.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

std::span<const u8> Bytes(const std::string& text) {
    return {reinterpret_cast<const u8*>(text.data()), text.size()};
}

std::string Rmc(const std::string& time, const std::string& latitude = "4710.0000") {
    return test::WithChecksum("GPRMC," + time + ",A," + latitude +
                              ",N,00930.0000,E,20.0,90.0,010613,,") +
           "\r\n";
}

std::string Gga(const std::string& time, const std::string& latitude = "4710.0000") {
    return test::WithChecksum("GPGGA," + time + "," + latitude +
                              ",N,00930.0000,E,1,08,1.2,450.0,M,,,,") +
           "\r\n";
}

TEST(NmeaEpochs, AnEpochBeginsWhereTheTimeOfAnRmcOrGgaChanges) {
    const struct {
        const char* name;
        std::vector<std::string> lines;
        std::vector<u32> delays;  // one an epoch
        std::vector<std::size_t> firstLines;
    } cases[] = {
        {"one second apart, RMC and GGA together",
         {"# comment\n", Rmc("080000"), Gga("080000"), "$GPGSV,1,1,00*79\r\n", Rmc("080001"),
          Gga("080001")},
         {0, 1000},
         {0, 4}},
        {"fractions of a second",
         {Rmc("080000.00"), Rmc("080000.50"), Rmc("080001.25")},
         {0, 500, 750},
         {0, 1, 2}},
        {"over midnight", {Rmc("235959"), Rmc("000000")}, {0, 1000}, {0, 1}},
        {"two seconds", {Rmc("120000"), Rmc("120002")}, {0, 2000}, {0, 1}},
        {"more than an hour, or backwards",
         {Rmc("120000"), Rmc("140000"), Rmc("135959")},
         {0, 1000, 1000},
         {0, 1, 2}},
        {"no time", {Rmc("120000"), Rmc(""), Rmc("120001")}, {0, 1000, 1000}, {0, 1, 2}},
        {"no RMC or GGA at all", {"$GPGSV,1,1,00*79\r\n", "garbage"}, {0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string log;
        std::vector<std::size_t> lineStarts;
        for (const std::string& line : c.lines) {
            lineStarts.push_back(log.size());
            log += line;
        }
        const std::vector<tool::NmeaEpoch> epochs = tool::SplitNmeaEpochs(Bytes(log));
        ASSERT_EQ(epochs.size(), c.delays.size());
        std::size_t covered = 0;
        for (std::size_t i = 0; i < epochs.size(); ++i) {
            EXPECT_EQ(epochs[i].delayMs, c.delays[i]) << i;
            EXPECT_EQ(static_cast<std::size_t>(epochs[i].bytes.data() - Bytes(log).data()),
                      lineStarts[c.firstLines[i]])
                << i;
            covered += epochs[i].bytes.size();
        }
        EXPECT_EQ(covered, log.size());  // every byte, once
    }
    EXPECT_TRUE(tool::SplitNmeaEpochs({}).empty());
}

// What the GPS thread made of each step of a replay: each processed fix's tick, and the tick of
// the step after which it was first seen, in order. After its first fix the GPS thread sleeps
// `firstFixSleep` ms on the clock, as the older edition's does while a prompt sounds.
std::vector<std::pair<u32, u32>> ReplayedFixes(const std::string& log, u32 firstFixSleep = 0) {
    test::ManualClock clock;
    tool::ReplayRig rig(clock, Bytes(log));
    EXPECT_TRUE(rig.ok());
    test::TestGpsContext context;
    test::ScopedEnv com1("MARAVEL_COM1", "");
    rig.Attach(tool::CurrentReceiver(context));
    context.openPort = platform::OpenTermiosPort;
    EXPECT_TRUE(rig.SwitchOn(tool::CurrentReceiver(context)));
    bool slept = false;
    context.redrawHook = [&] {
        if (firstFixSleep == 0 || slept) return;
        slept = true;
        platform::Sleep(firstFixSleep);
    };
    std::vector<std::pair<u32, u32>> fixes;
    EXPECT_TRUE(rig.Run(tool::CurrentReceiver(context), 2, [&] {
        const u32 tick = context.ProcessedPosition()->fixTick;
        if (fixes.empty() || fixes.back().first != tick) fixes.emplace_back(tick, clock.ticks);
    })) << rig.Failure();
    rig.SwitchOff(tool::CurrentReceiver(context));
    context.redrawHook = nullptr;
    return fixes;
}

std::string FourSecondDrive() {
    std::string nmea = "# a drive of four seconds\n";
    for (const char* time : {"080000", "080001", "080002", "080004"})
        nmea += Rmc(time) + Gga(time);
    return nmea;
}

TEST(NmeaReplayRig, EveryEpochIsProcessedOnceAtItsTimeOnAnyMachine) {
    test::ErrorLogCapture log;
    const std::vector<std::pair<u32, u32>> fixes = ReplayedFixes(FourSecondDrive());
    // The port opened at 100100, after its 100 ms of settling; each epoch is read at the first
    // poll after it was written, 100 ms after its time, and processed in the same step.
    EXPECT_EQ(fixes, (std::vector<std::pair<u32, u32>>{
                         {100200, 100200}, {101200, 101200}, {102200, 102200}, {104200, 104200}}));
    EXPECT_EQ(ReplayedFixes(FourSecondDrive()), fixes);
    EXPECT_EQ(log.Contents(), "");
}

TEST(NmeaReplayRig, AGpsThreadAsleepOnTheClockRestsUntilItWakes) {
    test::ErrorLogCapture log;
    // Asleep from 100200 to 101700: the COM-port thread reads the second epoch meanwhile, and the
    // GPS thread takes it at the step it wakes in.
    const std::vector<std::pair<u32, u32>> fixes = ReplayedFixes(FourSecondDrive(), 1500);
    EXPECT_EQ(fixes, (std::vector<std::pair<u32, u32>>{
                         {100200, 100200}, {101200, 101700}, {102200, 102200}, {104200, 104200}}));
    EXPECT_EQ(ReplayedFixes(FourSecondDrive(), 1500), fixes);
    EXPECT_EQ(log.Contents(), "");
}

TEST(NmeaReplayRig, PacedByAScaledClockTheEpochsAreProcessedInOrderToTheLast) {
    test::ErrorLogCapture log;
    // Each epoch a little further north, so that a processed fix tells which epoch it was.
    const struct {
        const char* time;
        const char* latitude;
    } epochs[] = {{"080000", "4710.0000"},
                  {"080001", "4710.1000"},
                  {"080002", "4710.2000"},
                  {"080004", "4710.3000"}};
    std::string nmea;
    for (const auto& e : epochs)
        nmea += Rmc(e.time, e.latitude) + Gga(e.time, e.latitude);
    platform::ScaledClock clock(4, tool::ReplayRig::kStartTick);
    tool::ReplayRig rig(clock, Bytes(nmea));
    ASSERT_TRUE(rig.ok());
    test::TestGpsContext context;
    test::ScopedEnv com1("MARAVEL_COM1", "");
    rig.Attach(tool::CurrentReceiver(context));
    context.openPort = platform::OpenTermiosPort;
    // Every processed fix is noted on the GPS thread as it asks for its paint: looking now and
    // then from this thread would miss one whenever a busy machine stalled it.
    std::mutex lock;
    std::vector<NavPosition> processed;
    context.redrawHook = [&] {
        const std::optional<NavPosition> p = context.ProcessedPosition();
        if (!p || p->fixTick == 0) return;
        const std::lock_guard<std::mutex> hold(lock);
        if (processed.empty() || processed.back().fixTick != p->fixTick) processed.push_back(*p);
    };
    ASSERT_TRUE(rig.SwitchOn(tool::CurrentReceiver(context)));
    EXPECT_TRUE(rig.Run(tool::CurrentReceiver(context), 1, [] {})) << rig.Failure();
    rig.SwitchOff(tool::CurrentReceiver(context));
    context.redrawHook = nullptr;
    // However the threads were scheduled, the fixes came in the epochs' order and the last epoch
    // was processed; a slow GPS thread may have taken two epochs in one wake-up and processed only
    // the later one, as the engine does on a slow device.
    ASSERT_FALSE(processed.empty());
    const auto latitudeOf = [&](std::size_t epoch) {
        return (47 * 60 + std::atof(epochs[epoch].latitude + 2)) * kRadiansPerArcMinute;
    };
    std::size_t epoch = 0;
    for (std::size_t i = 0; i < processed.size(); ++i) {
        SCOPED_TRACE(i);
        while (epoch < std::size(epochs) &&
               std::abs(processed[i].fix.latitude - latitudeOf(epoch)) > 1e-9) {
            ++epoch;
        }
        ASSERT_LT(epoch, std::size(epochs)) << "a fix out of order, or of no epoch";
        if (i > 0) {
            EXPECT_GT(processed[i].fixTick, processed[i - 1].fixTick);
        }
    }
    EXPECT_EQ(epoch, std::size(epochs) - 1);
    EXPECT_EQ(log.Contents(), "");
}

}  // namespace
}  // namespace mv
