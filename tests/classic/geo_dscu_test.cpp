#include "core/map/geometry/geo_dscu.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/map/geometry/angle_units.h"

namespace mv {
namespace {

// Origin (0.5, 0.6); 1000 units of northing to a degree of latitude, 2000 of easting to one of
// longitude.
const DscuParameters kExample{0.5, 0.6, 1000.0, 1.0, 2000.0, 1.0};

TEST(GeoDscu, GridUnitsRunInProportionToDegreesFromTheOrigin) {
    const jGeoDSCU geo(25000.0, kExample, "W84");
    EXPECT_EQ(geo.ProjectionCode(), kProjectionDscu);
    EXPECT_EQ(geo.Scale(), 25000.0);
    EXPECT_EQ(geo.DatumName(), "W84");

    DoublePoint plane;
    ASSERT_TRUE(geo.Forward(0.5 + kRadiansPerDegree, 0.6, plane));
    EXPECT_NEAR(plane.x, 0.0, 1e-9);
    EXPECT_NEAR(plane.y, 1000.0, 1e-9);
    GeoPoint geoPoint;
    ASSERT_TRUE(geo.Inverse(2000.0, 0.0, geoPoint));
    EXPECT_DOUBLE_EQ(geoPoint.latitude, 0.5);
    EXPECT_DOUBLE_EQ(geoPoint.longitude, 0.6 + kRadiansPerDegree);
}

TEST(GeoDscu, ForwardThenInverseGivesThePointBack) {
    const jGeoDSCU geo(10000.0, {-0.3, 2.0, 37.5, 0.25, 1e6, 3.0}, "PUK");
    for (const GeoPoint& point : {GeoPoint{-0.3, 2.0}, GeoPoint{0.1, 1.5}, GeoPoint{-1.2, 3.1}}) {
        DoublePoint plane;
        GeoPoint back;
        ASSERT_TRUE(geo.Forward(point.latitude, point.longitude, plane));
        ASSERT_TRUE(geo.Inverse(plane.x, plane.y, back));
        EXPECT_NEAR(back.latitude, point.latitude, 1e-12);
        EXPECT_NEAR(back.longitude, point.longitude, 1e-12);
    }
}

TEST(GeoDscu, AGridPointBeyondThe32BitRangeIsNoPlanePoint) {
    const jGeoDSCU geo(25000.0, kExample, "W84");
    DoublePoint plane;
    EXPECT_FALSE(geo.Forward(0.5, 0.6 + 2e6 * kRadiansPerDegree, plane));
    EXPECT_TRUE(geo.Forward(0.5, 0.6 + 1e6 * kRadiansPerDegree, plane));
}

TEST(GeoDscu, KeepsSixLettersOfItsName) {
    EXPECT_EQ(jGeoDSCU(1.0, kExample, "ABCDEFGH").DatumName(), "ABCDEF");
}

TEST(GeoDscu, MapsBothWaysOnlyWithFiniteSpansThatAreNotZero) {
    const f64 inf = std::numeric_limits<f64>::infinity();
    const f64 nan = std::numeric_limits<f64>::quiet_NaN();
    struct Case {
        const char* what;
        DscuParameters parameters;
        bool maps;
    };
    const Case cases[] = {
        {"the example", kExample, true},
        {"negative spans", {0.0, 0.0, -1000.0, 1.0, 2000.0, -1.0}, true},
        {"yu 0", {0.5, 0.6, 0.0, 1.0, 2000.0, 1.0}, false},
        {"yd 0", {0.5, 0.6, 1000.0, 0.0, 2000.0, 1.0}, false},
        {"xu 0", {0.5, 0.6, 1000.0, 1.0, 0.0, 1.0}, false},
        {"xd 0", {0.5, 0.6, 1000.0, 1.0, 2000.0, 0.0}, false},
        {"xd -0", {0.5, 0.6, 1000.0, 1.0, 2000.0, -0.0}, false},
        {"yu infinite", {0.5, 0.6, inf, 1.0, 2000.0, 1.0}, false},
        {"xd NaN", {0.5, 0.6, 1000.0, 1.0, 2000.0, nan}, false},
        {"spans too far apart", {0.5, 0.6, 1e-300, 1e300, 2000.0, 1.0}, false},
        {"origin latitude NaN", {nan, 0.6, 1000.0, 1.0, 2000.0, 1.0}, false},
        {"origin longitude infinite", {0.5, -inf, 1000.0, 1.0, 2000.0, 1.0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(jGeoDSCU::MapsBothWays(c.parameters), c.maps) << c.what;
    }
}

}  // namespace
}  // namespace mv
