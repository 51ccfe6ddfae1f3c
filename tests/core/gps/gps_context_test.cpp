#include <gtest/gtest.h>

#include <cmath>

#include "core/gps/test_gps_context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "platform/files/program_folder.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

class GpsContext : public ::testing::Test {
protected:
    test::ManualClock clock;
    test::TestGpsContext context;
};

TEST_F(GpsContext, StartsClosedAndStopped) {
    EXPECT_EQ(context.comPort, 0);
    EXPECT_FALSE(context.IsComPortOpen());
    EXPECT_EQ(context.baudIndex, 3);
    EXPECT_EQ(context.pollInterval, 100u);
    EXPECT_EQ(context.GetGpsState(), 0u);
    EXPECT_EQ(context.navigation.fix.Read().quality, -3.0);
    EXPECT_EQ(context.silenceTimeout, 15000u);
    context.navigation.receiverRunning = true;
    EXPECT_EQ(context.GetGpsState(), 2u);
}

TEST_F(GpsContext, SetComPortOnlyWhileThePortIsClosed) {
    context.SetComPort(-4, 5);
    EXPECT_EQ(context.comPort, 0);
    EXPECT_EQ(context.baudIndex, 5);
    context.SetComPort(2, 300);
    EXPECT_EQ(context.baudIndex, static_cast<i8>(300 & 0xFF));
    context.SetComPort(2, 0);
    ASSERT_TRUE(context.OpenComPort());
    context.SetComPort(7, 4);
    EXPECT_EQ(context.comPort, 2);
    EXPECT_EQ(context.baudIndex, 0);
}

TEST_F(GpsContext, NewRouteIsSaidAtMostOnceInFiveSeconds) {
    context.warnNewRoute = 1;
    context.navigation.receiverRunning = true;
    // Far into the tick range, where a tick of 0 as "never" would read as the future.
    clock.ticks = 0x90000000u;
    context.OnNewRoute();
    clock.Advance(3000);
    context.OnNewRoute();
    EXPECT_EQ(context.prompts.size(), 1u);
    clock.Advance(3000);
    context.OnNewRoute();
    EXPECT_EQ(context.prompts, (std::vector<std::string>{"NewRoute", "NewRoute"}));

    clock.Advance(6000);
    context.navigation.receiverRunning = false;
    context.OnNewRoute();
    context.navigation.receiverRunning = true;
    context.warnNewRoute = 0;
    context.OnNewRoute();
    EXPECT_EQ(context.prompts.size(), 2u);
}

TEST_F(GpsContext, OpeningADocumentFreesTheTransitsOnlyWhenItOpens) {
    {
        const test::HeldContextLock transits(context.TransitsLock());
        context.navigation.edgeTransits = {{1, 2, 3}, {4, 5, 6}};
    }
    context.transitsLockRefused = true;
    EXPECT_EQ(context.OpenDocument(u"/no/such/map.qmf"), 7);
    context.transitsLockRefused = false;
    const test::HeldContextLock transits(context.TransitsLock());
    EXPECT_EQ(context.navigation.edgeTransits.size(), 2u);
    EXPECT_NE(context.OpenDocument(u"/no/such/map.qmf"), 0);
    EXPECT_EQ(context.navigation.edgeTransits.size(), 2u);
    const std::u16string sample = (platform::ProgramFolder() / "liechtenstein.qmf").u16string();
    ASSERT_EQ(context.OpenDocument(sample), 0);
    EXPECT_TRUE(context.navigation.edgeTransits.empty());
}

TEST_F(GpsContext, GuidanceStreets) {
    const test::HeldContextLock view(context.ViewLock());
    const test::HeldContextLock position(context.PositionLock());
    const auto setStreet = [](auto& street, std::u16string_view name) {
        street.fill(u'\0');
        std::copy(name.begin(), name.end(), street.begin());
    };
    context.navigation.position.quality = 2.0;
    context.navigation.prompt.maneuverDistance = 120;
    setStreet(context.nextStreet, u"Landstrasse");
    EXPECT_TRUE(context.IsGuidanceStreet(u"Landstrasse"));
    EXPECT_FALSE(context.IsGuidanceStreet(u"landstrasse"));
    setStreet(context.currentStreet, u"Aeulestrasse");
    EXPECT_TRUE(context.IsGuidanceStreet(u"Aeulestrasse"));
    EXPECT_TRUE(context.IsGuidanceStreet(u"Landstrasse"));
    setStreet(context.nextStreet, u"");
    setStreet(context.currentStreet, u"");
    EXPECT_FALSE(context.IsGuidanceStreet(u""));
    setStreet(context.currentStreet, u"Aeulestrasse");
    // Nothing announced, or no fix: no street belongs to the guidance.
    context.navigation.prompt.maneuverDistance = 0;
    EXPECT_FALSE(context.IsGuidanceStreet(u"Aeulestrasse"));
    context.navigation.prompt.maneuverDistance = 120;
    context.navigation.position.quality = -1.0;
    EXPECT_FALSE(context.IsGuidanceStreet(u"Aeulestrasse"));
    EXPECT_EQ(context.GetFixState(), 1);
    context.navigation.position.quality = -1.5;
    EXPECT_EQ(context.GetFixState(), 2);
}

TEST_F(GpsContext, PredictPosition) {
    const test::HeldContextLock position(context.PositionLock());
    const f64 latitude = 47.1 * kRadiansPerDegree;
    const f64 longitude = 9.5 * kRadiansPerDegree;
    f64 outLatitude = 0.0;
    f64 outLongitude = 0.0;
    context.navigation.position.speed = 10.0;
    context.navigation.position.course = 90.0;
    ASSERT_TRUE(context.PredictPosition(latitude, longitude, 1500, outLatitude, outLongitude));
    EXPECT_EQ(outLatitude, latitude);
    EXPECT_EQ(outLongitude, longitude + 15 * 1.5706706731410453e-7 / CosDeg(47));

    // Slowing down between two fixes 1000 ms apart: s = v t - a t^2 / 2.
    context.navigation.position.course = 0.0;
    context.navigation.position.previousSpeed = 12.0;
    context.navigation.position.previousFixTick = 5000;
    context.navigation.position.fixTick = 6000;
    ASSERT_TRUE(context.PredictPosition(latitude, longitude, 1000, outLatitude, outLongitude));
    const f64 a = 2.0 * 4000 / 1000;
    EXPECT_EQ(outLatitude, latitude + (10.0 - 0.5 * a) * 1.5706706731410453e-7);
    // Slowing so hard the distance is negative: the position stays, answer 1.
    context.navigation.position.previousSpeed = 30.0;
    EXPECT_TRUE(context.PredictPosition(latitude, longitude, 1000, outLatitude, outLongitude));
    EXPECT_EQ(outLatitude, latitude);

    for (const f64 speed : {0.5, 70.0, 0.0}) {
        context.navigation.position.speed = speed;
        EXPECT_FALSE(context.PredictPosition(latitude, longitude, 1000, outLatitude, outLongitude));
        EXPECT_EQ(outLongitude, longitude);
    }
    context.navigation.position.speed = 10.0;
    context.navigation.position.course = kNoHeading;
    EXPECT_FALSE(context.PredictPosition(latitude, longitude, 1000, outLatitude, outLongitude));
}

TEST_F(GpsContext, ResetPositionStateKeepsOnlyTheFixPosition) {
    const test::HeldContextLock position(context.PositionLock());
    context.SetFix(0.8, 0.16, 12.0, 45.0);
    context.SetFixQuality(1.5);
    context.navigation.position.speed = 12.0;
    context.navigation.position.fixTick = 400;
    context.navigation.position.quality = 1.5;
    context.navigation.vehiclePositionTaken = 2;
    context.navigation.fixSeen = true;
    context.followGps = true;
    context.navigation.slowMovementCount = 4;
    context.ResetPositionState();
    const GpsFix fix = context.navigation.fix.Read();
    EXPECT_EQ(fix.latitude, 0.8);
    EXPECT_EQ(fix.longitude, 0.16);
    EXPECT_EQ(fix.speed, 0.0);
    EXPECT_EQ(fix.course, -7200.0);
    EXPECT_EQ(fix.quality, -3.0);
    EXPECT_EQ(context.navigation.fix.Flag(), NewFix::kNone);
    EXPECT_EQ(context.navigation.position.speed, 0.0);
    EXPECT_EQ(context.navigation.position.course, -7200.0);
    EXPECT_EQ(context.navigation.position.fixTick, 0u);
    EXPECT_EQ(context.navigation.position.quality, -3.0);
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 0);
    EXPECT_FALSE(context.navigation.fixSeen);
    EXPECT_FALSE(context.followGps);
    EXPECT_EQ(context.navigation.slowMovementCount, 0);
}

TEST_F(GpsContext, TrimEdgeTransits) {
    const test::HeldContextLock transits(context.TransitsLock());
    context.navigation.edgeTransits = {{1, 0, 3}, {4, 5, 6}, {7, 8, 9}};
    context.TrimEdgeTransits(false);
    ASSERT_EQ(context.navigation.edgeTransits.size(), 1u);
    EXPECT_EQ(context.navigation.edgeTransits[0].edge, 3);
    context.TrimEdgeTransits(false);
    EXPECT_EQ(context.navigation.edgeTransits.size(), 1u);
    context.TrimEdgeTransits(true);
    EXPECT_TRUE(context.navigation.edgeTransits.empty());
}

}  // namespace
}  // namespace mv
