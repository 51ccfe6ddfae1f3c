#include "classic/window/view_state.h"

#include <gtest/gtest.h>

#include "core/map/geometry/angle_units.h"

namespace mv {
namespace {

TEST(ClassicViewState, PlacesTheCentreAtTheMiddlePixelAtTheScaleAndTurn) {
    struct Case {
        i32 width;
        i32 height;
        f64 rotationDegrees;
    };
    for (const Case& c : {Case{240, 320, 0.0}, Case{480, 640, 30.0}, Case{321, 99, -90.0}}) {
        SCOPED_TRACE(c.width);
        jContext context(4.0);
        const GeoPoint centre{0.83, 0.166};
        classic::PlaceView(
            context, {c.width, c.height, centre, 25000.0, c.rotationDegrees * kRadiansPerDegree});
        EXPECT_EQ(context.GetViewRect(), (ViewRect{0, 0, c.width - 1, c.height - 1}));
        EXPECT_EQ(context.GetScale(), 25000.0);
        EXPECT_EQ(context.Projection().RotationDeg(), WholeDegrees(c.rotationDegrees));
        const IntPoint middle = ViewCentre(context.GetViewRect());
        GeoPoint atMiddle;
        ASSERT_TRUE(context.ScreenToGeo(middle.x, middle.y, atMiddle));
        // Within a tenth of a pixel, some 0.6 m at this scale.
        EXPECT_NEAR(atMiddle.latitude, centre.latitude, 1e-7);
        EXPECT_NEAR(atMiddle.longitude, centre.longitude, 1e-7);
        EXPECT_FALSE(context.HasHistory());
    }
}

}  // namespace
}  // namespace mv
