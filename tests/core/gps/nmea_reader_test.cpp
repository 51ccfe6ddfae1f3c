#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/gps/test_gps_context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

const std::string kRmc = test::WithChecksum("GPRMC,120000,A,5530.000,N,01000.000,E,10,45,010107,,");
const std::string kRmcVoid =
    test::WithChecksum("GPRMC,120000,V,5530.000,N,01000.000,E,10,45,010107,,");
const std::string kGga =
    test::WithChecksum("GPGGA,120000,4700.000,N,00900.000,E,1,08,2.1,545.4,M,46.9,M,,");

std::string GgaWithHdop(const std::string& hdop, const std::string& fixQuality = "1") {
    return test::WithChecksum("GPGGA,120000,4700.000,N,00900.000,E," + fixQuality + ",08," + hdop +
                              ",545.4,M,46.9,M,,");
}

class NmeaReader : public ::testing::Test {
protected:
    NmeaReader() {
        clock.ticks = 1000;
        context.Start();
    }

    i32 Handle(const std::string& sentence) {
        return context.HandleNmeaSentence(test::Wide(sentence));
    }
    // One read step after the clock moved by `milliseconds`.
    bool Poll(u32 milliseconds = 100) {
        clock.Advance(milliseconds);
        return context.ReadGpsData();
    }
    // Lets another receiver run and take a good fix 100 ms on.
    void TakeAGoodFix(test::TestGpsContext& receiver) {
        receiver.Start();
        receiver.Send(kRmc + "\r\n");
        clock.Advance(100);
        receiver.ReadGpsData();
        EXPECT_TRUE(receiver.TakeFix());
    }

    test::ManualClock clock;
    test::TestGpsContext context;
};

TEST_F(NmeaReader, GoodRmcSetsTheFix) {
    EXPECT_EQ(Handle(kRmc), 1);
    const GpsFix fix = context.navigation.fix.Read();
    EXPECT_NEAR(fix.latitude / kRadiansPerDegree, 55.5, 1e-9);
    EXPECT_NEAR(fix.longitude / kRadiansPerDegree, 10.0, 1e-9);
    EXPECT_DOUBLE_EQ(fix.speed, 10 * 0.5144444444444445);
    EXPECT_EQ(fix.course, 45.0);
    EXPECT_EQ(fix.receiveTick, 1000u);
    // The quality was negative (-3 after construction): a fix without GGA is 0.
    EXPECT_EQ(fix.quality, 0.0);
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kReal);
    EXPECT_TRUE(context.navigation.fixSeen);
}

TEST_F(NmeaReader, AnRmcWithoutAFixIsNoFixBeforeAndAfterAGoodSentence) {
    EXPECT_EQ(Handle(kRmcVoid), 1);
    EXPECT_EQ(context.navigation.fix.Read().quality, -1.0);
    EXPECT_EQ(Handle(kGga), 1);
    context.navigation.fix.ClearFlag();
    EXPECT_EQ(Handle(kRmcVoid), 1);
    EXPECT_EQ(context.navigation.fix.Read().quality, -1.0);
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kReal);
}

TEST_F(NmeaReader, GgaQualityRules) {
    struct Case {
        std::string sentence;
        i32 result;
        f64 quality;  // after the sentence, starting from 3
    };
    const Case cases[] = {
        {GgaWithHdop(""), 0, 3.0},
        {GgaWithHdop("0"), 0, 3.0},
        {GgaWithHdop("0.0"), 0, 3.0},
        {GgaWithHdop("50.1"), 0, 3.0},
        {GgaWithHdop("50"), 1, 50.0},
        {GgaWithHdop("2.1"), 1, KeptQuality(2.1)},
        // No fix, whatever position and HDOP the receiver repeats.
        {GgaWithHdop("17.0", "0"), 1, -1.0},
        {test::WithChecksum("GPGGA,120000,,,,,0,00,,,M,,M,,"), 1, -1.0},
        {GgaWithHdop("2.1").replace(GgaWithHdop("2.1").size() - 2, 2, "00"), 0, 3.0},
        {test::WithChecksum("GNGGA,120000,4700.000,N,00900.000,E,1,08,1.5,545.4,M,,M,,"), 1, 1.5},
        {test::WithChecksum("GLGGA,120000,4700.000,N,00900.000,E,1,08,1.5,545.4,M,,M,,"), 1, 1.5},
        {test::WithChecksum("GPGSA,A,3,03,06,,1.6,0.9,1.3"), 0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        context.SetFixQuality(3.0);
        EXPECT_EQ(Handle(c.sentence), c.result);
        EXPECT_EQ(context.navigation.fix.Read().quality, c.quality);
    }
}

TEST_F(NmeaReader, TheQualityIsKeptInSinglePrecision) {
    Handle(GgaWithHdop("0.7"));
    EXPECT_EQ(context.navigation.fix.Read().quality, static_cast<f64>(0.7f));
    EXPECT_NE(context.navigation.fix.Read().quality, 0.7);
}

TEST_F(NmeaReader, SentencesAreAssembledAcrossReads) {
    const std::string half = kRmc.substr(0, 20);
    context.Send(half);
    EXPECT_FALSE(Poll());
    context.Send(kRmc.substr(20) + "\r\n");
    EXPECT_TRUE(Poll());
    EXPECT_EQ(context.nmeaCounts.sentences, 1u);
    EXPECT_EQ(context.nmeaCounts.accepted, 1u);
    EXPECT_EQ(context.navigation.fix.Read().receiveTick, 1200u);
}

TEST_F(NmeaReader, ADollarStartsAgainAndOverlongSentencesAreDropped) {
    // An unfinished sentence is dropped at the next '$'.
    context.Send("$GPRMC,12000" + kGga + "\r\n");
    EXPECT_TRUE(Poll());
    EXPECT_EQ(context.navigation.fix.Read().quality, KeptQuality(2.1));
    EXPECT_EQ(context.nmeaCounts.sentences, 1u);
    // 1100 characters without a line end make no sentence; the next '$' starts cleanly.
    context.Send("$" + std::string(1100, 'A') + "\r\n" + kRmc + "\n");
    EXPECT_TRUE(Poll());
    EXPECT_EQ(context.nmeaCounts.sentences, 2u);
    EXPECT_NEAR(context.navigation.fix.Read().latitude / kRadiansPerDegree, 55.5, 1e-9);
}

TEST_F(NmeaReader, OnlyTheNewestRmcAndGgaOfAStepAreHandled) {
    const std::string older = test::WithChecksum("GPRMC,120000,A,5000.000,N,01000.000,E,1,2,,,");
    context.Send(older + "\r\n" + kRmc + "\r\n");
    EXPECT_TRUE(Poll());
    EXPECT_EQ(context.nmeaCounts.sentences, 2u);
    EXPECT_EQ(context.nmeaCounts.accepted, 1u);
    EXPECT_NEAR(context.navigation.fix.Read().latitude / kRadiansPerDegree, 55.5, 1e-9);
}

TEST_F(NmeaReader, RmcAndGgaOfOnePassAreHandledGgaFirst) {
    context.Send(kRmc + "\r\n" + kGga + "\r\n");
    EXPECT_TRUE(Poll());
    // GGA's position came first, RMC's replaced it.
    EXPECT_NEAR(context.navigation.fix.Read().latitude / kRadiansPerDegree, 55.5, 1e-9);
    EXPECT_EQ(context.navigation.fix.Read().quality, KeptQuality(2.1));
}

TEST_F(NmeaReader, RmcAndGgaOfTwoPassesAreHandledInTheirOrder) {
    context.port->SetReadLimit(kRmc.size() + 2);
    // Each pass of the step ends a millisecond later.
    context.port->SetReadHook([this] { ++clock.ticks; });
    context.Send(kRmc + "\r\n" + kGga + "\r\n");
    EXPECT_TRUE(Poll());
    EXPECT_NEAR(context.navigation.fix.Read().latitude / kRadiansPerDegree, 47.0, 1e-9);
}

TEST_F(NmeaReader, CompletionTicksAreComparedAcrossTheWrap) {
    clock.ticks = 0xFFFFFFFFu - 150;
    context.port->SetReadLimit(kGga.size() + 2);
    context.port->SetReadHook([this] { clock.ticks += 40; });
    context.Send(kGga + "\r\n" + kRmc + "\r\n");
    EXPECT_TRUE(Poll());
    // GGA completed before the wrap, RMC after it: RMC is handled last.
    EXPECT_NEAR(context.navigation.fix.Read().latitude / kRadiansPerDegree, 55.5, 1e-9);
}

TEST_F(NmeaReader, DataWithoutFixesForAWholeWindowIsNoFix) {
    const std::string gsv = test::WithChecksum("GPGSV,3,1,12,18,50,135,50") + "\r\n";
    // A receiver that never stops talking: every read brings more, a second apart.
    context.port->SetReadHook([&] {
        clock.ticks += 1000;
        context.Send(gsv);
    });
    EXPECT_TRUE(Poll());
    EXPECT_EQ(context.navigation.fix.Read().quality, -1.0);
    EXPECT_GE(context.port->reads, 3);
}

TEST_F(NmeaReader, SilenceGivesNoSignalAndThenTheTimeOut) {
    context.Send(kRmc + "\r\n");
    ASSERT_TRUE(Poll());
    ASSERT_TRUE(context.TakeFix());
    const u32 fixTick = context.ProcessedPosition()->fixTick;
    EXPECT_EQ(fixTick, 1100u);
    // Nothing more comes: more than 15 s after the fix the receiver has no signal, and the
    // first silence only records its tick.
    while (!Poll()) {
    }
    EXPECT_EQ(clock.ticks, fixTick + 15100);
    EXPECT_EQ(context.navigation.fix.Read().quality, -1.5);
    EXPECT_TRUE(context.timeoutTicks.empty());
    // 15 s later the shell hears of it, and again every 15 s.
    while (!Poll()) {
    }
    EXPECT_EQ(context.timeoutTicks, std::vector<u32>{fixTick + 30200});
    while (!Poll()) {
    }
    EXPECT_EQ(context.timeoutTicks.size(), 2u);
}

TEST_F(NmeaReader, AReceiverThatKeepsTalkingIsNeverSilent) {
    const struct {
        const char* name;
        std::string sentence;
        f64 quality;
    } cases[] = {
        {"GGA with a fix", kGga, KeptQuality(2.1)},
        {"GGA without a fix", GgaWithHdop("", "0"), -1.0},
        {"RMC alone, its fix lost", kRmcVoid, -1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestGpsContext receiver;
        // A good fix first: from here a silent receiver would be timed out.
        TakeAGoodFix(receiver);
        for (int second = 0; second < 40; ++second) {
            receiver.Send(c.sentence + "\r\n");
            for (int poll = 0; poll < 10; ++poll) {
                clock.Advance(100);
                receiver.ReadGpsData();
                receiver.TakeFix();
                ASSERT_EQ(receiver.navigation.fix.Read().quality, c.quality) << second;
            }
        }
        EXPECT_TRUE(receiver.timeoutTicks.empty());
    }
}

TEST_F(NmeaReader, AFailedReadIsAnEmptyRead) {
    context.Send(kRmc + "\r\n");
    context.port->FailReads(5);
    EXPECT_FALSE(Poll());
    context.port->FailReads(0);
    EXPECT_TRUE(Poll());
}

TEST_F(NmeaReader, TheDataEventIsSetOnlyWhileRunning) {
    context.Send(kRmc + "\r\n");
    EXPECT_TRUE(Poll());
    EXPECT_TRUE(context.dataEvent.Wait(std::chrono::milliseconds(0)));
    // Switched off while a read was on its way: nothing is handled.
    context.Send(kGga + "\r\n");
    context.port->SetReadHook([this] { context.navigation.receiverRunning = false; });
    EXPECT_FALSE(Poll());
    EXPECT_FALSE(context.dataEvent.Wait(std::chrono::milliseconds(0)));
    context.port->SetReadHook({});
    EXPECT_FALSE(Poll());
    context.CloseComPort();
    EXPECT_FALSE(context.ReadGpsData());
}

TEST_F(NmeaReader, DeadReckoningMovesTheLastFixAlongItsCourse) {
    context.Send(kRmc + "\r\n");
    ASSERT_TRUE(Poll());
    context.TakeFix();
    const u32 received = context.navigation.fix.Read().receiveTick;
    const GeoPoint processed{context.navigation.fix.Read().latitude,
                             context.navigation.fix.Read().longitude};
    {
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.fix = processed;
        context.navigation.position.speed = 10.0;
        context.navigation.position.course = 90.0;
    }
    context.lastRedrawTime = 300;
    // Not before the frame interval has passed.
    EXPECT_FALSE(Poll(200));
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
    EXPECT_FALSE(Poll(200));
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kDeadReckoned);
    EXPECT_TRUE(context.dataEvent.Wait(std::chrono::milliseconds(0)));
    const f64 moved = context.navigation.fix.Read().longitude - processed.longitude;
    const u32 age = clock.ticks - received;
    EXPECT_NEAR(moved, 10.0 * age / 1000 * 1.5706706731410453e-7 / CosDeg(56), 1e-18);
    // Not again while a position waits, nor beyond 6 s.
    context.navigation.fix.ClearFlag();
    EXPECT_FALSE(Poll(6000));
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
}

// Between real fixes a position is reckoned at most once a frame interval (the last full
// frame's duration, at least 100 ms), and as soon as the polls allow after that.
TEST_F(NmeaReader, DeadReckoningComesAtMostOncePerFrameInterval) {
    for (const auto& [frameMs, interval] : {std::pair<u32, u32>{0, 100}, {40, 100}, {300, 300}}) {
        SCOPED_TRACE(frameMs);
        test::TestGpsContext receiver;
        TakeAGoodFix(receiver);
        {
            const test::HeldContextLock position(receiver.PositionLock());
            receiver.navigation.position.fix = {receiver.navigation.fix.Read().latitude,
                                                receiver.navigation.fix.Read().longitude};
            receiver.navigation.position.speed = 10.0;
            receiver.navigation.position.course = 90.0;
        }
        receiver.lastRedrawTime = frameMs;
        std::vector<u32> reckoned;
        for (int poll = 0; poll < 200; ++poll) {
            clock.Advance(10);
            receiver.ReadGpsData();
            if (receiver.navigation.fix.Flag() == NewFix::kDeadReckoned)
                reckoned.push_back(clock.ticks);
            receiver.TakeFix();
        }
        ASSERT_GE(reckoned.size(), 2u);
        for (std::size_t i = 1; i < reckoned.size(); ++i) {
            EXPECT_GT(reckoned[i] - reckoned[i - 1], interval) << i;
            EXPECT_LE(reckoned[i] - reckoned[i - 1], interval + 10) << i;
        }
    }
}

}  // namespace
}  // namespace mv
