#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "support/held_context_lock.h"

namespace mv {
namespace {

class DrawContext : public ::testing::Test {
protected:
    DrawContext() {
        context.SetScreenSize(240, 320);
        context.SetScale(25000);
        context.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
    }
    ~DrawContext() override { GetPerspectiveTransform() = PerspectiveTransform(); }

    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(DrawContext, StartsAsDocumented) {
    EXPECT_DOUBLE_EQ(context.Projection().UnitsPerMm(), 96 * 0.03937007874015748);
    EXPECT_FALSE(context.IsPerspective());
    EXPECT_TRUE(context.stylusPan);
    EXPECT_TRUE(context.courseUp);
    EXPECT_TRUE(context.autoZoom);
    EXPECT_EQ(context.tolerance, 50.0);
    EXPECT_FALSE(context.GetRouteStart(nullptr));
    EXPECT_FALSE(context.GetRouteFinish(nullptr));
    EXPECT_EQ(context.keptFrame, (ViewRect{-1, -1, -1, -1}));
    EXPECT_TRUE(context.labelCollision);
    EXPECT_NE(context.fontSet, nullptr) << "the program font file did not load";
    EXPECT_EQ(context.courseTrustSpeed, 1.0);
    {
        const test::HeldContextLock position(context.PositionLock());
        EXPECT_EQ(context.navigation.slowMovement, nullptr) << "slow-movement detection starts off";
    }
    EXPECT_EQ(context.GetPixelsPerPoint(), context.Projection().UnitsPerMm() * 0.35278);
}

TEST_F(DrawContext, ScrollStepsAccelerateAndStopAtTheView) {
    context.ScrollStep(nullptr, 5, 0);
    EXPECT_FALSE(context.scrolling);  // the first step only moves the offset
    context.ScrollStep(nullptr, 5, 0);
    EXPECT_TRUE(context.scrolling);
    context.ScrollStep(nullptr, 5, 0);
    i32 dx = 0, dy = 0;
    EXPECT_TRUE(context.GetScrollOffset(&dx, &dy));
    EXPECT_EQ(dx, 30);
    for (int i = 0; i < 50; ++i)
        context.ScrollStep(nullptr, 0, -9);
    context.GetScrollOffset(&dx, &dy);
    EXPECT_EQ(dy, -(319 - 3));
    context.ResetScroll();
    context.EnterMenuMode();
    for (int i = 0; i < 50; ++i)
        context.ScrollStep(nullptr, 9, 0);
    context.GetScrollOffset(&dx, &dy);
    EXPECT_EQ(dx, 239 / 2 + 2);
}

TEST_F(DrawContext, DirectionKeysAndTheMenuMode) {
    EXPECT_TRUE(context.OnActionKey(jDrawContext::kShortPress, 5));
    EXPECT_TRUE(context.menuMode);
    EXPECT_FALSE(context.OnActionKey(10, 20));
    EXPECT_FALSE(context.OnRightKey(jDrawContext::kShortPress, 0));
    const f64 scale = context.GetScale();
    EXPECT_TRUE(context.OnUpKey(jDrawContext::kShortPress, 0));  // zooms in the menu mode
    EXPECT_LT(context.GetScale(), scale);
    EXPECT_TRUE(context.OnActionKey(jDrawContext::kLongPress, 0));
    EXPECT_FALSE(context.menuMode);
    GeoPoint before;
    context.ScreenToGeo(0, 0, before);
    EXPECT_TRUE(context.OnRightKey(jDrawContext::kShortPress, 0));
    GeoPoint after;
    context.ScreenToGeo(0, 0, after);
    EXPECT_GT(after.longitude, before.longitude);
}

TEST_F(DrawContext, EndScrollWithoutAScrollActsOnce) {
    context.ScrollStep(nullptr, -5, 0);
    GeoPoint before;
    context.ScreenToGeo(0, 0, before);
    context.EndScroll(nullptr, -1, 0);  // one step: a short press of the left key
    GeoPoint after;
    context.ScreenToGeo(0, 0, after);
    EXPECT_LT(after.longitude, before.longitude);
    EXPECT_FALSE(context.GetScrollOffset(nullptr, nullptr));
}

// A released key starts the next press slow again: two steps left and two right bring the
// menu mode's cross-hair back to the centre, its offset still in progress.
TEST_F(DrawContext, EachKeyPressInMenuModeStartsItsStepsAfresh) {
    context.EnterMenuMode();
    context.ScrollStep(nullptr, -1, 0);
    context.ScrollStep(nullptr, -1, 0);
    EXPECT_FALSE(context.EndScroll(nullptr, -1, 0));
    context.ScrollStep(nullptr, 1, 0);
    context.ScrollStep(nullptr, 1, 0);
    EXPECT_FALSE(context.EndScroll(nullptr, 1, 0));
    i32 dx = -99;
    EXPECT_TRUE(context.GetScrollOffset(&dx, nullptr));
    EXPECT_EQ(dx, 0);
    context.ScrollStep(nullptr, -1, 0);
    context.GetScrollOffset(&dx, nullptr);
    EXPECT_EQ(dx, -1) << "a single press moves the cross-hair by one pixel";
}

TEST_F(DrawContext, UserMovesEndFollowing) {
    context.followGps = true;
    ASSERT_TRUE(context.MoveDown());
    EXPECT_FALSE(context.followGps);
    context.followGps = true;
    EXPECT_FALSE(context.ZoomToScreenRect(10, 10, 11, 11, 1.0));  // beyond the smallest scale
    EXPECT_TRUE(context.followGps);
}

TEST_F(DrawContext, ANewRouteFinishStartsTheGuidanceAfresh) {
    const test::HeldContextLock view(context.ViewLock());
    context.navigation.prompt.maneuverDistance = 350;
    context.navigation.routeFailureTick = 1234;
    EXPECT_TRUE(context.SetRouteFinish(0.8, 0.16));
    GeoPoint finish;
    ASSERT_TRUE(context.GetRouteFinish(&finish));
    EXPECT_EQ(finish.latitude, 0.8);
    EXPECT_EQ(finish.longitude, 0.16);
    EXPECT_EQ(context.navigation.prompt.maneuverDistance, 0u);
    EXPECT_FALSE(context.navigation.routeFailureTick);
    EXPECT_TRUE(context.navigation.routeCalculationRequested);
}

TEST_F(DrawContext, TheKeyRepeatCountStopsAtItsLimit) {
    context.keyRepeatCount = INT16_MAX - 1;
    context.ScrollStep(nullptr, 1, 0);
    context.ScrollStep(nullptr, 1, 0);
    EXPECT_EQ(context.keyRepeatCount, INT16_MAX);
    i32 dx = 0;
    context.GetScrollOffset(&dx, nullptr);
    EXPECT_EQ(dx, 239 - 3) << "a held key keeps its direction";
}

TEST_F(DrawContext, AutoZoomStepsTheScaleWithoutItsSpeedFactor) {
    context.autoZoomSpeed = 20.0;
    context.SetScale(AutoZoomScale(4, 20.0, 0.0, 10000.0));
    EXPECT_NEAR(context.GetScale(), 21520.0, 0.01);
    ASSERT_TRUE(context.ZoomIn());
    EXPECT_NEAR(context.GetScale(), 7500.0 * 2.152, 0.01);
    EXPECT_EQ(AutoZoomScale(4, 0.0, 0.0, 1234.0), 1234.0);
}

TEST_F(DrawContext, PerspectiveSwitchDoublesTheScale) {
    context.autoZoom = false;
    ASSERT_EQ(context.GetViewMargin(), 25);
    context.TogglePerspective();
    EXPECT_TRUE(context.IsPerspective());
    EXPECT_DOUBLE_EQ(context.GetScale(), 50000.0);
    // Switching on sets the perspective up for the view, as a frame would.
    EXPECT_EQ(context.GetViewMargin(), 5);
    GetPerspectiveTransform() = PerspectiveTransform();
    EXPECT_EQ(context.GetViewMargin(), 0);  // no geometry yet
    context.TogglePerspective();
    EXPECT_FALSE(context.IsPerspective());
    EXPECT_DOUBLE_EQ(context.GetScale(), 25000.0);
}

TEST_F(DrawContext, FrameRectangleInPerspective) {
    context.autoZoom = false;
    context.TogglePerspective();
    GetPerspectiveTransform().Setup(240, 320);
    i32 left = 0, top = 0, right = 239, bottom = 319;
    context.BeginFrameRect(left, top, right, bottom);
    EXPECT_EQ(left, 36);
    EXPECT_EQ(top, 110);
    EXPECT_TRUE(context.skyShown);
    EXPECT_EQ(context.horizonLine, -3);
    EXPECT_EQ(context.GetViewRect(), (ViewRect{0, -3, 239, 319}));
    i32 outLeft = -9;
    context.EndFrameRect(&outLeft, nullptr, nullptr, nullptr);
    EXPECT_EQ(outLeft, 0);
    EXPECT_EQ(context.keptFrame.left, -1);
    f64 minX, minY, maxX, maxY;
    context.Projection().GetPlaneBounds(minX, minY, maxX, maxY);
    EXPECT_EQ(maxY, 319.0);
}

// Where the view's centre pixel lies on the ground; NaN latitude when the view is lost.
GeoPoint CentreOf(jContext& context) {
    GeoPoint centre;
    context.ScreenToGeo(120, 160, centre);
    return centre;
}

TEST_F(DrawContext, TheFirstPerspectiveMovesBeforeAnyFrameKeepTheViewWhole) {
    context.autoZoom = false;
    const GeoPoint vaduz{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};
    context.TogglePerspective();
    IntPoint flatCentre;
    ASSERT_TRUE(PerspectiveUnprojectInt(120, 160, flatCentre.x, flatCentre.y));
    EXPECT_TRUE(context.MoveToGeoPoint(vaduz.latitude + 0.001, vaduz.longitude));
    GeoPoint shown;
    context.ScreenToGeo(flatCentre.x, flatCentre.y, shown);
    EXPECT_NEAR(shown.latitude, vaduz.latitude + 0.001, 1e-6);
    EXPECT_NEAR(shown.longitude, vaduz.longitude, 1e-6);
    EXPECT_TRUE(context.MoveDown());
    EXPECT_TRUE(context.ZoomToScreenRect(60, 150, 180, 270, 1.0));
    EXPECT_FALSE(std::isnan(CentreOf(context).latitude));

    // Following the vehicle in the screen mode that turns the perspective on.
    test::TestWinContext following{power};
    following.SetScreenSize(240, 320);
    following.SetScale(25000);
    following.MoveToGeoPoint(vaduz.latitude, vaduz.longitude);
    GetPerspectiveTransform() = PerspectiveTransform();
    following.screenMode = 2;
    following.gpsState = 1;
    following.navigation.vehiclePositionTaken = 1;
    {
        const test::HeldContextLock position(following.PositionLock());
        following.navigation.position.predicted = {vaduz.latitude - 0.0005, vaduz.longitude};
    }
    following.SetFollowGps(true, 0);
    ASSERT_TRUE(following.IsPerspective());
    EXPECT_FALSE(std::isnan(CentreOf(following).latitude));
}

TEST_F(DrawContext, PerspectiveMovesThatCannotUnprojectLeaveTheViewAlone) {
    context.autoZoom = false;
    context.TogglePerspective();
    // A transform with no geometry unprojects nothing.
    GetPerspectiveTransform() = PerspectiveTransform();
    const GeoPoint before = CentreOf(context);
    const f64 scale = context.GetScale();
    context.followGps = true;
    EXPECT_FALSE(context.MoveToGeoPoint(0.8, 0.16));
    EXPECT_FALSE(context.MoveToScreenPoint(120, 200));
    EXPECT_FALSE(context.MoveLeft());
    EXPECT_FALSE(context.MoveRight());
    EXPECT_FALSE(context.MoveUp());
    EXPECT_FALSE(context.MoveDown());
    EXPECT_FALSE(context.ZoomToScreenRect(60, 150, 180, 270, 1.0));
    EXPECT_EQ(CentreOf(context).latitude, before.latitude);
    EXPECT_EQ(CentreOf(context).longitude, before.longitude);
    EXPECT_EQ(context.GetScale(), scale);
}

TEST_F(DrawContext, AZoomRectangleAboveTheHorizonIsSkipped) {
    context.autoZoom = false;
    ASSERT_TRUE(GetPerspectiveTransform().SetTilt(78.0));
    context.TogglePerspective();
    const GeoPoint before = CentreOf(context);
    const f64 scale = context.GetScale();
    // The horizon lies at y = 63: the middle (120, 20) shows sky.
    EXPECT_FALSE(context.ZoomToScreenRect(100, 0, 140, 40, 1.0));
    EXPECT_EQ(context.GetScale(), scale);
    EXPECT_EQ(CentreOf(context).latitude, before.latitude);
    EXPECT_TRUE(context.ZoomToScreenRect(100, 200, 140, 240, 1.0));
}

TEST(LabelBoxBuffer, KeepsAtMost127Labels) {
    LabelBoxBuffer buffer;
    for (i32 i = 0; i < 130; ++i) {
        const IntPoint label[4] = {{i * 10, 0}, {i * 10 + 5, 0}, {i * 10, 5}, {i * 10 + 5, 5}};
        ASSERT_TRUE(buffer.Fits(label)) << i;
        EXPECT_EQ(buffer.Store(label), i < 127) << i;
    }
    EXPECT_EQ(buffer.Count(), 508u);
    const IntPoint crossing[4] = {{2, -5}, {2, 10}, {500, 500}, {501, 501}};
    EXPECT_FALSE(buffer.Fits(crossing));
}

// A fresh context like the fixture's, in the perspective view set up for 240 x 320.
class PerspectiveView : public ::testing::Test {
protected:
    PerspectiveView() { EXPECT_TRUE(GetPerspectiveTransform().Setup(240, 320)); }
    ~PerspectiveView() override { GetPerspectiveTransform() = PerspectiveTransform(); }

    static void Prepare(test::TestWinContext& context) {
        context.SetScreenSize(240, 320);
        context.SetScale(25000);
        context.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
        context.autoZoom = false;
        context.TogglePerspective();
    }

    // Where the view's centre lies after a move to the screen point (120, y).
    GeoPoint CentreAfterMoveTo(bool sky, i32 y) {
        test::TestWinContext context{power};
        Prepare(context);
        context.skyShown = sky;
        context.horizonLine = -3;
        context.MoveToScreenPoint(120, y);
        GeoPoint centre;
        context.ScreenToGeo(120, 160, centre);
        return centre;
    }

    static IntPoint UnprojectedCentre() {
        IntPoint flat;
        PerspectiveUnprojectInt(120, 160, flat.x, flat.y);
        return flat;
    }

    platform::PowerNotifications power;
};

TEST_F(PerspectiveView, MovesAimBelowTheHorizonWhileSkyShows) {
    const struct {
        bool sky;
        i32 y, otherY;
        bool same;
    } cases[] = {
        {true, -100, 17, true},  // 20 below the horizon line
        {true, 16, 17, true},
        {true, 18, 17, false},
        {false, 5, 17, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "sky " << c.sky << ", y " << c.y);
        const GeoPoint a = CentreAfterMoveTo(c.sky, c.y);
        const GeoPoint b = CentreAfterMoveTo(c.sky, c.otherY);
        EXPECT_EQ(a.latitude == b.latitude && a.longitude == b.longitude, c.same);
    }
}

TEST_F(PerspectiveView, ZoomToScreenRectShowsTheRectanglesMiddleInTheMiddle) {
    test::TestWinContext context{power};
    Prepare(context);
    const f64 scale = context.GetScale();
    IntPoint middle;
    PerspectiveUnprojectInt(120, 210, middle.x, middle.y);
    GeoPoint aimed;
    context.ScreenToGeo(middle.x, middle.y, aimed);
    context.followGps = true;
    ASSERT_TRUE(context.ZoomToScreenRect(180, 270, 60, 150, 1.0));  // corners in any order
    EXPECT_NEAR(context.GetScale(), scale * 0.5, scale * 1e-9);     // 120 of 240 pixels
    IntPoint shown;
    context.GeoToScreen(aimed.latitude, aimed.longitude, shown);
    EXPECT_NEAR(shown.x, UnprojectedCentre().x, 1);
    EXPECT_NEAR(shown.y, UnprojectedCentre().y, 1);
    EXPECT_FALSE(context.followGps);

    context.followGps = true;
    EXPECT_FALSE(context.ZoomToScreenRect(100, 100, 101, 101, 1e-9));  // beyond the scales
    EXPECT_NEAR(context.GetScale(), scale * 0.5, scale * 1e-9);
    EXPECT_TRUE(context.followGps);
}

// The rectangle's projection lies within the view and below the sky, and fills it as far as one
// of the view's sides or the sky allows, whether it is wide or tall.
TEST_F(PerspectiveView, ZoomToGeoRectFitsTheProjectedRectangleBelowTheSky) {
    const struct {
        const char* name;
        GeoPoint corner1, corner2;
    } cases[] = {
        {"wide",
         {47.13 * kRadiansPerDegree, 9.46 * kRadiansPerDegree},
         {47.15 * kRadiansPerDegree, 9.58 * kRadiansPerDegree}},
        {"square",
         {47.16 * kRadiansPerDegree, 9.50 * kRadiansPerDegree},
         {47.12 * kRadiansPerDegree, 9.56 * kRadiansPerDegree}},
        {"tall",
         {47.04 * kRadiansPerDegree, 9.51 * kRadiansPerDegree},
         {47.24 * kRadiansPerDegree, 9.53 * kRadiansPerDegree}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWinContext context{power};
        Prepare(context);
        context.followGps = true;
        ASSERT_TRUE(context.ZoomToGeoRect(c.corner1.latitude, c.corner1.longitude,
                                          c.corner2.latitude, c.corner2.longitude, 1.0));
        EXPECT_FALSE(context.followGps);
        const auto clip = GetPerspectiveTransform().ClipBelowHorizon({0, 0, 239, 319});
        ASSERT_TRUE(clip.has_value());
        f64 minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const GeoPoint& g :
             {c.corner1, c.corner2, GeoPoint{c.corner1.latitude, c.corner2.longitude},
              GeoPoint{c.corner2.latitude, c.corner1.longitude}}) {
            IntPoint flat;
            context.GeoToScreen(g.latitude, g.longitude, flat);
            f64 x = 0.0, y = 0.0;
            ASSERT_TRUE(PerspectiveProject(flat.x, flat.y, x, y));
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        // Whole flat pixels place the view: on the bottom line one of them is ten pixels wide.
        EXPECT_GE(minX, -10.0);
        EXPECT_LE(maxX, 249.0);
        EXPECT_GE(minY, clip->top - 10.0);
        EXPECT_LE(maxY, 319.0);
        EXPECT_TRUE(minX < 10.0 || maxX > 229.0 || minY < clip->top + 10.0)
            << minX << " " << maxX << " " << minY;
    }
}

}  // namespace
}  // namespace mv
