// The older edition's map follows the vehicle fix after fix: a drive that leaves the middle of
// the view brings the view along, and following stays on, since the user moved nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "classic/window/view_state.h"
#include "classic_gps_fixture.h"
#include "core/map/geometry/angle_units.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

constexpr i32 kFollowWidth = 240;
constexpr i32 kFollowHeight = 320;
constexpr GeoPoint kDriveStart{47.166 * kRadiansPerDegree, 9.509 * kRadiansPerDegree};
// 20 m a second east: some 13 pixels a fix at 1:5,000, out of the view's middle in a few fixes.
constexpr f64 kDriveSpeed = 20.0;
constexpr f64 kDriveArcPerMetre = 1.5706706731410453e-7;

// A received fix `seconds` into the drive east from kDriveStart.
void SendEastboundFix(test::RecordingGpsContext& context, i32 seconds) {
    context.fixLatitude = kDriveStart.latitude;
    context.fixLongitude = kDriveStart.longitude + seconds * kDriveSpeed * kDriveArcPerMetre /
                                                       std::cos(kDriveStart.latitude);
    context.fixSpeed = kDriveSpeed;
    context.fixCourse = 90.0;
    context.fixQuality = 1.0f;
    context.fixTick = platform::TickCount();
    context.fixState = 2;
}

TEST(ClassicFollowVehicle, TheViewKeepsTheVehicleAndFollowingStaysOn) {
    for (const bool courseUp : {false, true}) {
        SCOPED_TRACE(courseUp ? "course up" : "north up");
        test::RecordingGpsContext context;
        classic::PlaceView(context, {kFollowWidth, kFollowHeight, kDriveStart, 5000.0, 0.0});
        context.courseUp = courseUp;
        context.running = true;
        context.follow = true;
        // The first fix is taken, and the vehicle drawn, before following moves the view.
        SendEastboundFix(context, 0);
        context.GuidanceStep();
        context.positionState = 2;
        for (i32 second = 1; second <= 60; ++second) {
            SCOPED_TRACE(second);
            SendEastboundFix(context, second);
            context.GuidanceStep();
            EXPECT_TRUE(context.follow);
            IntPoint car;
            context.GeoToScreen(context.shownPosition.latitude, context.shownPosition.longitude,
                                car);
            EXPECT_TRUE(car.x >= 0 && car.x < kFollowWidth && car.y >= 0 && car.y < kFollowHeight)
                << car.x << "," << car.y;
        }
        // Following moved the view by itself: Back has nothing of it to step through.
        EXPECT_FALSE(context.HasHistory());
    }
}

TEST(ClassicFollowVehicle, SwitchingFollowingOnCentresTheVehicleAndLeavesNoHistory) {
    test::RecordingGpsContext context;
    classic::PlaceView(context, {kFollowWidth, kFollowHeight, kDriveStart, 5000.0, 0.0});
    context.courseUp = false;
    context.running = true;
    SendEastboundFix(context, 30);
    context.GuidanceStep();
    context.SetFollowGps(true, 0);
    EXPECT_TRUE(context.follow);
    IntPoint car;
    context.GeoToScreen(context.predictedPosition.latitude, context.predictedPosition.longitude,
                        car);
    EXPECT_EQ(car, ViewCentre(context.GetViewRect()));
    EXPECT_EQ(context.redraws, 1);
    EXPECT_FALSE(context.HasHistory());
}

}  // namespace
}  // namespace mv
