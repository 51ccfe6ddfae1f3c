#include <gtest/gtest.h>

#include <cmath>

#include "core/map/context/context.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/zoom_scales.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kPi;
// The inverse projection stops within a tenth of a pixel, some 1e-8 radians at these scales.
constexpr f64 kLatitudeTolerance = 1e-7;

// A 240 x 320 screen at 4 pixels per millimetre over Vaduz at 1:25000.
class Viewport : public ::testing::Test {
protected:
    Viewport() : context(4.0) {
        context.SetScreenSize(240, 320);
        context.SetScale(25000.0);
        context.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
        context.ClearHistory();
    }

    GeoPoint Origin() const {
        GeoPoint geo;
        context.ScreenToGeo(0, 0, geo);
        return geo;
    }

    jContext context;
};

TEST_F(Viewport, SetViewClampsAndIgnoresTinyScaleChanges) {
    struct Case {
        f64 requested;
        f64 result;
    };
    for (const Case& c : {Case{500, 1000}, Case{2000000000, 1000000000}, Case{30000, 30000}}) {
        context.SetView(c.requested, std::nullopt, std::nullopt);
        EXPECT_EQ(context.GetScale(), c.result);
    }
    EXPECT_FALSE(context.SetView(30000.5, std::nullopt, std::nullopt));
    EXPECT_EQ(context.GetScale(), 30000.0);
}

TEST_F(Viewport, SetViewWithoutScaleOrPointChangesNothing) {
    const GeoPoint before = Origin();
    EXPECT_FALSE(context.SetView(0.0, std::nullopt, std::nullopt));
    EXPECT_EQ(Origin(), before);
    EXPECT_FALSE(context.HasHistory());
}

TEST_F(Viewport, SetViewPlacesThePointAtThePixel) {
    ASSERT_TRUE(context.SetView(
        10000.0, GeoPoint{47.1 * kRadiansPerDegree, 9.5 * kRadiansPerDegree}, IntPoint{50, 70}));
    IntPoint pixel;
    ASSERT_TRUE(context.GeoToScreen(47.1 * kRadiansPerDegree, 9.5 * kRadiansPerDegree, pixel));
    EXPECT_EQ(pixel, (IntPoint{50, 70}));
    EXPECT_EQ(context.Projection().RefPlane(), (DoublePoint{0.0, 0.0}));
}

TEST_F(Viewport, ZoomInAndOutThroughTheContext) {
    struct Case {
        f64 from;
        bool zoomIn;
        bool changed;
        f64 to;
    };
    for (const Case& c :
         {Case{1000, true, false, 1000}, Case{1800, true, true, 1000}, Case{9000, true, true, 7500},
          Case{50000000, true, true, 25000000}, Case{7000, false, true, 10000},
          Case{600000000, false, true, 1000000000}}) {
        context.SetScale(c.from);
        EXPECT_EQ(c.zoomIn ? context.ZoomIn() : context.ZoomOut(), c.changed) << c.from;
        EXPECT_EQ(context.GetScale(), c.to) << c.from;
    }
}

TEST_F(Viewport, ZoomWalksOverTheWholeScaleTable) {
    context.SetScale(kZoomScales.front());
    for (std::size_t i = 1; i < kZoomScales.size(); ++i) {
        ASSERT_TRUE(context.ZoomOut());
        EXPECT_EQ(context.GetScale(), kZoomScales[i]);
    }
    while (context.ZoomOut()) {
    }
    EXPECT_EQ(context.GetScale(), context.maxScale);
    while (context.ZoomIn()) {
    }
    EXPECT_EQ(context.GetScale(), context.minScale);
    GeoPoint centre;
    context.ScreenToGeo(120, 160, centre);
    EXPECT_LT(std::fabs(centre.latitude), kPi / 2);
}

TEST_F(Viewport, ZoomToScreenRect) {
    const GeoPoint before = Origin();
    // Fitting 2 pixels into 240 needs 1:208, below the smallest scale.
    EXPECT_FALSE(context.ZoomToScreenRect(10, 10, 12, 12, 1.0));
    EXPECT_EQ(Origin(), before);
    EXPECT_EQ(context.GetScale(), 25000.0);

    GeoPoint corner;
    context.ScreenToGeo(60, 80, corner);
    ASSERT_TRUE(context.ZoomToScreenRect(180, 240, 60, 80, 1.0));
    EXPECT_DOUBLE_EQ(context.GetScale(), 25000.0 * 120 / 239);
    EXPECT_NEAR(Origin().latitude, corner.latitude, kLatitudeTolerance);
    EXPECT_NEAR(Origin().longitude, corner.longitude, 1e-9);
}

TEST_F(Viewport, ZoomToGeoRectFitsTheRectangle) {
    const GeoPoint a{47.05 * kRadiansPerDegree, 9.47 * kRadiansPerDegree};
    const GeoPoint b{47.25 * kRadiansPerDegree, 9.60 * kRadiansPerDegree};
    ASSERT_TRUE(context.ZoomToGeoRect(a.latitude, a.longitude, b.latitude, b.longitude, 1.0));
    IntPoint pa;
    IntPoint pb;
    ASSERT_TRUE(context.GeoToScreen(a.latitude, a.longitude, pa));
    ASSERT_TRUE(context.GeoToScreen(b.latitude, b.longitude, pb));
    // The taller side fills the height; both corners are on screen.
    EXPECT_NEAR(std::abs(pa.y - pb.y), 319, 4);
    for (const IntPoint& p : {pa, pb}) {
        EXPECT_GE(p.x, -1);
        EXPECT_LE(p.x, 240);
    }
}

TEST_F(Viewport, ZoomToGeoRectRefusesCornersThatCannotBeShown) {
    const f64 scale = context.GetScale();
    EXPECT_FALSE(context.ZoomToGeoRect(std::nan(""), 9.5 * kRadiansPerDegree,
                                       47.0 * kRadiansPerDegree, 9.6 * kRadiansPerDegree, 1.0));
    EXPECT_EQ(context.GetScale(), scale);
    jContext empty(4.0);  // no screen size yet
    EXPECT_FALSE(empty.ZoomToGeoRect(0.1, 0.1, 0.2, 0.2, 1.0));
}

TEST_F(Viewport, HistoryKeepsTheTwentyMostRecentlyReplacedViews) {
    std::vector<GeoPoint> replaced;
    for (int i = 0; i < 21; ++i) {
        replaced.push_back(Origin());
        ASSERT_TRUE(context.MoveRight());
    }
    for (int i = 20; i >= 1; --i) {
        ASSERT_TRUE(context.StepBack()) << i;
        EXPECT_NEAR(Origin().longitude, replaced[i].longitude, 1e-9) << i;
        EXPECT_NEAR(Origin().latitude, replaced[i].latitude, kLatitudeTolerance) << i;
    }
    EXPECT_FALSE(context.HasHistory());
    EXPECT_FALSE(context.StepBack());
}

TEST_F(Viewport, StepBackRestoresScaleAndDoesNotRecord) {
    ASSERT_TRUE(context.ZoomIn());
    ASSERT_TRUE(context.MoveDown());
    ASSERT_TRUE(context.StepBack());
    ASSERT_TRUE(context.StepBack());
    EXPECT_EQ(context.GetScale(), 25000.0);
    EXPECT_FALSE(context.HasHistory());
    EXPECT_TRUE(context.recordHistory);
}

TEST_F(Viewport, ViewsMovedWithoutRecordingLeaveNoHistory) {
    context.recordHistory = false;
    context.MoveUp();
    context.recordHistory = true;
    EXPECT_FALSE(context.HasHistory());
}

// Half of the 240 x 320 screen each way: a move right undoes a move left exactly.
TEST_F(Viewport, MovesByHalfAScreen) {
    struct Case {
        bool (jContext::*move)();
        IntPoint oldPixelOfNewCentre;
    };
    for (const Case& c :
         {Case{&jContext::MoveLeft, {0, 160}}, Case{&jContext::MoveUp, {120, 0}},
          Case{&jContext::MoveRight, {240, 160}}, Case{&jContext::MoveDown, {120, 320}}}) {
        GeoPoint target;
        context.ScreenToGeo(c.oldPixelOfNewCentre.x, c.oldPixelOfNewCentre.y, target);
        ASSERT_TRUE((context.*c.move)());
        IntPoint pixel;
        ASSERT_TRUE(context.GeoToScreen(target.latitude, target.longitude, pixel));
        EXPECT_EQ(pixel, (IntPoint{120, 160}));
    }
}

TEST_F(Viewport, WrapLongitudeBringsTheWesternEdgeBack) {
    context.SetScale(1000000.0);
    ASSERT_TRUE(context.SetView(0.0, GeoPoint{0.2, -190.0 * kRadiansPerDegree}, std::nullopt));
    f64 north, west, south, east;
    context.GetProjectionBounds(north, west, south, east);
    EXPECT_NEAR(west, 170.0 * kRadiansPerDegree, 1e-9);
    ASSERT_TRUE(context.MoveToGeoPoint(0.2, 0.1));
    ASSERT_TRUE(context.SetView(0.0, GeoPoint{0.2, 530.0 * kRadiansPerDegree}, std::nullopt));
    context.GetProjectionBounds(north, west, south, east);
    EXPECT_NEAR(west, 170.0 * kRadiansPerDegree, 1e-9);
}

TEST_F(Viewport, SetScreenSizeReportsChanges) {
    EXPECT_TRUE(context.SetScreenSize(480, 640));
    context.redraw = false;
    EXPECT_FALSE(context.SetScreenSize(480, 640));
    EXPECT_FALSE(context.redraw);
    EXPECT_EQ(context.GetViewRect(), (ViewRect{0, 0, 479, 639}));
}

TEST_F(Viewport, ScreenToGeoAndBackAtRotations) {
    for (i32 degrees : {0, 90, 271}) {
        EXPECT_EQ(context.SetRotation(120, 160, degrees * kRadiansPerDegree), degrees != 0);
        EXPECT_EQ(context.Projection().RotationDeg(), degrees);
        for (i32 x = -50; x <= 290; x += 17) {
            for (i32 y = -50; y <= 370; y += 23) {
                GeoPoint geo;
                ASSERT_TRUE(context.ScreenToGeo(x, y, geo));
                IntPoint pixel;
                ASSERT_TRUE(context.GeoToScreen(geo.latitude, geo.longitude, pixel));
                EXPECT_EQ(pixel, (IntPoint{x, y})) << degrees;
            }
        }
    }
}

TEST_F(Viewport, RotationTurnsAboutThePixel) {
    GeoPoint pivot;
    context.ScreenToGeo(100, 200, pivot);
    IntPoint northBefore;
    ASSERT_TRUE(context.GeoToScreen(pivot.latitude + 0.0001, pivot.longitude, northBefore));
    const i32 distance = 200 - northBefore.y;
    ASSERT_GT(distance, 10);
    ASSERT_TRUE(context.SetRotation(100, 200, 90 * kRadiansPerDegree));
    IntPoint pixel;
    ASSERT_TRUE(context.GeoToScreen(pivot.latitude, pivot.longitude, pixel));
    EXPECT_EQ(pixel, (IntPoint{100, 200}));
    // Turning to the same angle again is no change.
    EXPECT_FALSE(context.SetRotation(100, 200, 90 * kRadiansPerDegree));
    // The map turns counter-clockwise with the angle: north, which was up, is now on the left,
    // as far from the pivot as before, and the pixel above the pivot lies east of it.
    IntPoint north;
    ASSERT_TRUE(context.GeoToScreen(pivot.latitude + 0.0001, pivot.longitude, north));
    EXPECT_NEAR(north.x, 100 - distance, 1);
    EXPECT_NEAR(north.y, 200, 1);
    GeoPoint above;
    context.ScreenToGeo(100, 200 - distance, above);
    EXPECT_NEAR(above.latitude, pivot.latitude, 1e-6);
    EXPECT_NEAR(above.longitude - pivot.longitude, 0.0001 / std::cos(pivot.latitude), 2e-6);
}

}  // namespace
}  // namespace mv
