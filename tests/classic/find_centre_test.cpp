// Where the older edition's Find centres a search within a radius: the vehicle while the receiver
// gives its position, else the view.
#include "classic/find/find_centre.h"

#include <gtest/gtest.h>

#include "classic/classic_gps_fixture.h"
#include "core/map/geometry/angle_units.h"

namespace mv::classic {
namespace {

class FindCentreTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.SetScreenSize(240, 320);
        context.SetView(10000, middle, IntPoint{120, 160});
    }

    test::RecordingGpsContext context;
    const GeoPoint middle{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};
};

TEST_F(FindCentreTest, TheVehicleWhileTheReceiverGivesItsPosition) {
    const GeoPoint vehicle{47.2 * kRadiansPerDegree, 9.6 * kRadiansPerDegree};
    context.running = true;
    context.positionState = 1;
    context.quality = 1.0f;
    {
        const platform::LockGuard lock(context.PositionLock());
        context.position = vehicle;
    }
    EXPECT_EQ(FindRadiusCentre(context), vehicle);
    // A fix lost: the view again.
    context.quality = -1.0f;
    const GeoPoint centre = FindRadiusCentre(context);
    EXPECT_NEAR(centre.latitude, middle.latitude, 1e-6);
    EXPECT_NEAR(centre.longitude, middle.longitude, 1e-6);
    context.running = false;
}

TEST_F(FindCentreTest, ATiltedViewCentresOnTheGroundBelowTheMiddle) {
    context.SetPerspective(0.2f);
    const GeoPoint centre = FindRadiusCentre(context);
    EXPECT_LT(centre.latitude, middle.latitude);
    EXPECT_NEAR(centre.longitude, middle.longitude, 1e-6);
}

}  // namespace
}  // namespace mv::classic
