#include "core/map/geometry/geo_mercator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/trans_merc2merc.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kPi;

// The ellipsoidal Mercator ordinate in metres, written in the atanh form so that it checks the
// projection's own logarithm form independently.
f64 ReferenceNorthing(f64 latitude, const Ellipsoid& ellipsoid) {
    const f64 a = ellipsoid.semiMajorAxis;
    const f64 f = 1.0 / ellipsoid.inverseFlattening;
    const f64 e = std::sqrt(f * (2.0 - f));
    const f64 s = std::sin(latitude);
    return a * (std::atanh(s) - e * std::atanh(e * s));
}

class MercatorOnDatum : public ::testing::TestWithParam<const char*> {};

TEST_P(MercatorOnDatum, ForwardMatchesTheEllipsoidalFormulasToAMillimetre) {
    const Ellipsoid& ellipsoid = DatumEllipsoid(GetParam());
    // At 1:1000 with one plane unit per millimetre, a plane unit is a metre of ground.
    jGeoMercator geo(0.0, 1000.0, 1.0, GetParam());
    for (f64 latitude = -85.0; latitude <= 85.0; latitude += 2.5) {
        for (f64 longitude : {-179.5, -60.0, 0.0, 9.52, 179.9}) {
            DoublePoint plane;
            ASSERT_TRUE(
                geo.Forward(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree, plane));
            EXPECT_NEAR(plane.x, ellipsoid.semiMajorAxis * longitude * kRadiansPerDegree, 1e-3);
            EXPECT_NEAR(plane.y, -ReferenceNorthing(latitude * kRadiansPerDegree, ellipsoid), 1e-3)
                << latitude;
        }
    }
}

// Within a ten-thousandth of a plane unit: what the inverse misses always lies on one side, and a
// user's repeated moves through it would add it up.
TEST_P(MercatorOnDatum, RoundTripsWithinTheIterationTolerance) {
    for (i32 rotation : {0, 90}) {
        jGeoMercator geo(0.0, 100000.0, 4.0, GetParam());
        geo.SetRotation(rotation * kRadiansPerDegree);
        ASSERT_TRUE(
            geo.SetParameters(120.0, -40.0, 47.1 * kRadiansPerDegree, 9.5 * kRadiansPerDegree));
        const f64 tolerance = 1e-4;
        for (f64 latitude = -85.0; latitude <= 85.0; latitude += 0.77) {
            for (f64 longitude = -180.0; longitude <= 180.0; longitude += 11.3) {
                DoublePoint plane;
                ASSERT_TRUE(geo.Forward(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree,
                                        plane));
                GeoPoint back;
                ASSERT_TRUE(geo.Inverse(plane.x, plane.y, back));
                DoublePoint again;
                geo.Forward(back.latitude, back.longitude, again);
                EXPECT_NEAR(again.x, plane.x, tolerance);
                EXPECT_NEAR(again.y, plane.y, tolerance);
                EXPECT_NEAR(back.longitude, longitude * kRadiansPerDegree, 1e-9);
                EXPECT_NEAR(back.latitude, latitude * kRadiansPerDegree, 1e-6);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Datums, MercatorOnDatum, ::testing::Values("W84", "W72", "PUK"),
                         [](const auto& test) { return std::string(test.param); });

TEST(Mercator, UnknownDatumTakesWgs84) {
    jGeoMercator unknown(0.0, 100000.0, 1.0, "XYZ");
    jGeoMercator wgs84(0.0, 100000.0, 1.0, "W84");
    EXPECT_EQ(unknown.DatumName(), "XYZ");
    EXPECT_EQ(unknown.SemiMajorAxis(), 6378137.0);
    EXPECT_EQ(unknown.Eccentricity(), wgs84.Eccentricity());
    EXPECT_NE(jGeoMercator(0.0, 1.0, 1.0, "PUK").Eccentricity(), wgs84.Eccentricity());
}

TEST(Mercator, ReferencePointLiesAtItsPlanePoint) {
    jGeoMercator geo(0.0, 50000.0, 3.78, "W84");
    ASSERT_TRUE(
        geo.SetParameters(100.0, 200.0, 47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree));
    DoublePoint plane;
    ASSERT_TRUE(geo.Forward(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree, plane));
    EXPECT_NEAR(plane.x, 100.0, 1e-6);
    EXPECT_NEAR(plane.y, 200.0, 1e-6);
    // Larger latitudes lie higher on the plane.
    geo.Forward(47.2 * kRadiansPerDegree, 9.52 * kRadiansPerDegree, plane);
    EXPECT_LT(plane.y, 200.0);
}

TEST(Mercator, ForwardFailsOutsideTheIntegerRangeAndForNaN) {
    jGeoMercator geo(0.0, 1.0, 1.0, "W84");
    DoublePoint plane;
    EXPECT_FALSE(geo.Forward(0.0, 3.0, plane));  // 19000 km in millimetres
    EXPECT_GT(plane.x, 2147483647.0);            // still written
    EXPECT_FALSE(geo.Forward(std::nan(""), 0.0, plane));
    EXPECT_FALSE(geo.Forward(0.0, std::nan(""), plane));
    EXPECT_FALSE(geo.Forward(kPi / 2, 0.0, plane));
}

TEST(Mercator, ScaleAndParameterRefusals) {
    jGeoMercator geo(0.0, 100000.0, 1.0, "W84");
    EXPECT_FALSE(geo.SetScale(0.5));
    EXPECT_FALSE(geo.SetScale(20000000000.0));
    EXPECT_FALSE(geo.SetScale(100000.0));
    EXPECT_FALSE(geo.SetScale(std::nan("")));
    EXPECT_EQ(geo.Scale(), 100000.0);
    const f64 k = geo.Factor();
    EXPECT_TRUE(geo.SetScale(50000.0));
    EXPECT_DOUBLE_EQ(geo.Factor(), 2 * k);

    ASSERT_TRUE(geo.SetParameters(0.0, 0.0, 0.5, 0.5));
    for (f64 latitude : {kPi / 2, -kPi / 2, 2.0, std::nan("")}) {
        EXPECT_FALSE(geo.SetParameters(0.0, 0.0, latitude, 0.1));
    }
    EXPECT_FALSE(geo.SetParameters(0.0, 0.0, 0.5, 0.5));  // unchanged
    EXPECT_EQ(geo.RefGeo(), (GeoPoint{0.5, 0.5}));
}

TEST(Mercator, RotationIsKeptInWholeDegrees) {
    jGeoMercator geo(0.0, 100000.0, 1.0, "W84");
    struct Case {
        f64 radians;
        i32 degrees;
    };
    for (const Case& c : {Case{-kPi / 2, 270}, Case{2 * kPi, 0}, Case{0.3 * kRadiansPerDegree, 0},
                          Case{271 * kRadiansPerDegree, 271}, Case{-721 * kRadiansPerDegree, 359},
                          Case{std::nan(""), 0}}) {
        geo.SetRotation(c.radians);
        EXPECT_EQ(geo.RotationDeg(), c.degrees) << c.radians;
        EXPECT_DOUBLE_EQ(geo.RotationRad(), c.degrees * kRadiansPerDegree);
    }
}

TEST(Mercator, BoundsAreTheBoxOfThePlaneCorners) {
    jGeoMercator geo(0.0, 100000.0, 4.0, "W84");
    ASSERT_TRUE(geo.SetParameters(0.0, 0.0, 47.2 * kRadiansPerDegree, 9.4 * kRadiansPerDegree));
    geo.SetBounds(239.0, 319.0, 0.0, 0.0);
    f64 north, west, south, east;
    geo.GetBounds(north, west, south, east);
    EXPECT_NEAR(north, 47.2 * kRadiansPerDegree, 1e-7);
    EXPECT_NEAR(west, 9.4 * kRadiansPerDegree, 1e-12);
    EXPECT_LT(south, north);
    EXPECT_GT(east, west);
    f64 minX, minY, maxX, maxY;
    geo.GetPlaneBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(minX, 0.0);
    EXPECT_EQ(maxY, 319.0);
}

TEST(Mercator, UpdateMovesTheStandardParallelToTheCentre) {
    jGeoMercator geo(0.0, 10000.0, 1.0, "W84");
    ASSERT_TRUE(geo.SetParameters(0.0, 0.0, 60.0 * kRadiansPerDegree, 10.0 * kRadiansPerDegree));
    geo.SetBounds(0.0, 0.0, 1000.0, 1000.0);
    GeoPoint centre;
    geo.Inverse(500.0, 500.0, centre);
    geo.Update();
    EXPECT_NEAR(geo.StandardParallel(), centre.latitude, 1e-12);
    // The centre keeps its place while the scale around it changes; the reference point ends at
    // the plane origin.
    DoublePoint plane;
    geo.Forward(centre.latitude, centre.longitude, plane);
    EXPECT_NEAR(plane.x, 500.0, 1e-6);
    EXPECT_NEAR(plane.y, 500.0, 0.1);
    EXPECT_EQ(geo.RefPlane(), (DoublePoint{0.0, 0.0}));
    geo.Forward(geo.RefGeo().latitude, geo.RefGeo().longitude, plane);
    EXPECT_NEAR(plane.x, 0.0, 1e-6);
    EXPECT_NEAR(plane.y, 0.0, 1e-6);
}

TEST(TransMerc2Merc, MatchesTheRouteThroughGeographicCoordinates) {
    jGeoMercator cell(47.0 * kRadiansPerDegree, 10000.0, 100.0, "W84");
    ASSERT_TRUE(cell.SetParameters(0.0, 0.0, 47.3 * kRadiansPerDegree, 9.4 * kRadiansPerDegree));
    for (i32 rotation : {0, 90, 271}) {
        jGeoMercator view(0.0, 25000.0, 3.78, "W84");
        view.SetRotation(rotation * kRadiansPerDegree);
        ASSERT_TRUE(
            view.SetParameters(0.0, 0.0, 47.2 * kRadiansPerDegree, 9.5 * kRadiansPerDegree));
        jTransMerc2Merc transform(cell, view);
        for (const DoublePoint& p :
             {DoublePoint{0, 0}, DoublePoint{123456, -98765}, DoublePoint{-500000, 700000}}) {
            DoublePoint direct;
            DoublePoint viaGeo;
            ASSERT_TRUE(transform.Forward(p.x, p.y, direct));
            ASSERT_TRUE(cell.TransformTo(p.x, p.y, viaGeo, view));
            EXPECT_NEAR(direct.x, viaGeo.x, 0.05) << rotation;
            EXPECT_NEAR(direct.y, viaGeo.y, 0.05) << rotation;
            DoublePoint back;
            ASSERT_TRUE(transform.Backward(direct.x, direct.y, back));
            EXPECT_NEAR(back.x, p.x, 1.0);
            EXPECT_NEAR(back.y, p.y, 1.0);
        }
        // A later view change is picked up only by Reinit.
        ASSERT_TRUE(
            view.SetParameters(10.0, 10.0, 47.2 * kRadiansPerDegree, 9.5 * kRadiansPerDegree));
        transform.Reinit(cell, view);
        DoublePoint direct;
        DoublePoint viaGeo;
        transform.Forward(1000.0, 1000.0, direct);
        cell.TransformTo(1000.0, 1000.0, viaGeo, view);
        EXPECT_NEAR(direct.x, viaGeo.x, 0.05);
    }
}

TEST(TransMerc2Merc, ForwardPointsGivesForwardsResultsUntilOneLeavesTheRange) {
    jGeoMercator cell(47.0 * kRadiansPerDegree, 10000.0, 100.0, "W84");
    ASSERT_TRUE(cell.SetParameters(0.0, 0.0, 47.3 * kRadiansPerDegree, 9.4 * kRadiansPerDegree));
    const std::vector<IntPoint> points{{0, 0}, {123456, -98765}, {-500000, 700000}, {-7, 3}};
    for (i32 rotation : {0, 90, 271, 360}) {
        jGeoMercator view(0.0, 25000.0, 3.78, "W84");
        view.SetRotation(rotation * kRadiansPerDegree);
        ASSERT_TRUE(
            view.SetParameters(0.0, 0.0, 47.2 * kRadiansPerDegree, 9.5 * kRadiansPerDegree));
        const jTransMerc2Merc transform(cell, view);
        std::vector<DoublePoint> out(points.size());
        ASSERT_TRUE(transform.ForwardPoints(points, out)) << rotation;
        for (std::size_t i = 0; i < points.size(); ++i) {
            DoublePoint one;
            ASSERT_TRUE(transform.Forward(points[i].x, points[i].y, one));
            // Bit for bit: the route's pixels are compared for equality.
            EXPECT_EQ(out[i], one) << rotation << " point " << i;
        }
    }
    // Zoomed in far: the third point leaves the 32-bit range.
    jGeoMercator close(0.0, 10.0, 1000.0, "W84");
    ASSERT_TRUE(close.SetParameters(0.0, 0.0, 47.3 * kRadiansPerDegree, 9.4 * kRadiansPerDegree));
    const jTransMerc2Merc zoomed(cell, close);
    std::vector<DoublePoint> out(points.size());
    DoublePoint one;
    ASSERT_TRUE(zoomed.Forward(points[1].x, points[1].y, one));
    ASSERT_FALSE(zoomed.Forward(points[2].x, points[2].y, one));
    EXPECT_FALSE(zoomed.ForwardPoints(points, out));
    EXPECT_TRUE(zoomed.ForwardPoints(std::span(points).first(2), out));
}

}  // namespace
}  // namespace mv
