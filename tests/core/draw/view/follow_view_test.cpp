#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/zoom_scales.h"
#include "core/map/support/owned_block.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/error_log_capture.h"
#include "support/held_context_lock.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

class FollowView : public ::testing::Test {
protected:
    FollowView() {
        context.SetScreenSize(200, 400);
        context.SetScale(10000);
        context.MoveToGeoPoint(0.823, 0.166);
    }
    // A vehicle position taken from a good fix, at `speed` m/s.
    void Vehicle(f64 speed) {
        context.gpsState = 3;
        context.navigation.vehiclePositionTaken = 1;
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.quality = 1.0;
        context.navigation.position.speed = speed;
    }

    const test::ErrorLogCapture log;
    test::TempDir dir;
    platform::PowerNotifications power;
    test::RoutingContext context{power};
};

TEST_F(FollowView, AutoZoomStepsThroughTheScalesChosenAtRest) {
    context.autoZoom = true;
    context.autoZoomLevel = 4;
    context.autoZoomSpeed = 20.0;
    // 10000 chosen at rest shows as 10000 x (1 + 4 x 20 x 0.0144).
    EXPECT_NEAR(AutoZoomScale(4, 20.0, 0.0, 10000), 21520, 1e-6);
    context.SetScale(21520);
    ASSERT_TRUE(context.ZoomIn());
    f64 below = 10000;
    ASSERT_TRUE(NextSmallerScale(below));
    EXPECT_NEAR(context.GetScale(), below * 2.152, 1e-6);
    ASSERT_TRUE(context.ZoomOut());
    EXPECT_NEAR(context.GetScale(), 21520, 1e-6);
}

TEST_F(FollowView, SwitchingAutoZoomOnTakesTheSpeedDrivenNow) {
    struct Case {
        bool gps;
        f64 speed;
        bool on;
        f64 recorded;
    };
    const Case cases[] = {
        {true, 0.4, true, 0.0},
        {true, 0.5, true, 0.0},
        {true, 0.6, true, 0.6},
        {true, 20.0, true, 20.0},
        {true, 20.0, false, 0.0},
        // Without the GPS only the switch changes.
        {false, 20.0, true, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << (c.on ? " on" : " off"));
        Vehicle(c.speed);
        context.gpsState = c.gps ? 3 : 0;
        context.autoZoom = !c.on;
        context.autoZoomSpeed = 7.0;
        context.SetScale(10000);
        context.SetAutoZoom(c.on);
        EXPECT_EQ(context.autoZoom, c.on);
        EXPECT_EQ(context.autoZoomSpeed, c.recorded);
        EXPECT_EQ(context.GetScale(), 10000);
    }
    // Recorded at rest, faster driving makes the scale coarser than the current one.
    Vehicle(0.0);
    context.autoZoom = false;
    context.SetAutoZoom(true);
    EXPECT_GT(AutoZoomScale(4, 10.0, context.autoZoomSpeed, 10000), 10000);
}

TEST_F(FollowView, ThePerspectiveDoublesTheScaleWithoutItsSpeedFactor) {
    for (const bool autoZoom : {false, true}) {
        SCOPED_TRACE(autoZoom);
        context.autoZoom = autoZoom;
        context.autoZoomSpeed = 20.0;
        const f64 shown = autoZoom ? 21520 : 10000;
        context.SetScale(shown);
        context.TogglePerspective();
        EXPECT_TRUE(context.IsPerspective());
        EXPECT_NEAR(context.GetScale(), 2 * shown, 1e-6);
        context.TogglePerspective();
        EXPECT_FALSE(context.IsPerspective());
        EXPECT_NEAR(context.GetScale(), shown, 1e-6);
    }
}

TEST_F(FollowView, TheVehicleSitsAtTheCentreOrLowInCourseUp) {
    const GeoPoint vehicle{0.8231, 0.1661};
    struct Case {
        bool courseUp;
        IntPoint at;
    };
    // 400 pixels high: 90 of them (22.5 %) below the vehicle in course-up.
    for (const Case c : {Case{false, {100, 200}}, Case{true, {100, 309}}}) {
        context.courseUp = c.courseUp;
        const auto history = context.History();
        EXPECT_TRUE(context.CenterOnVehicle(vehicle));
        EXPECT_FALSE(context.CenterOnVehicle(vehicle));
        IntPoint screen;
        context.GeoToScreen(vehicle.latitude, vehicle.longitude, screen);
        EXPECT_EQ(screen.x, c.at.x);
        EXPECT_EQ(screen.y, c.at.y);
        EXPECT_EQ(std::memcmp(&history, &context.History(), sizeof history), 0);
    }
    // Following switched on centres on the predicted position.
    context.courseUp = false;
    context.navigation.vehiclePositionTaken = 1;
    {
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.predicted = {0.8232, 0.1662};
    }
    context.redrawRequests = 0;
    context.SetFollowGps(true, 0);
    IntPoint screen;
    context.GeoToScreen(0.8232, 0.1662, screen);
    EXPECT_EQ(screen.x, 100);
    EXPECT_EQ(screen.y, 200);
    EXPECT_EQ(context.redrawRequests, 1);
    context.StopFollowGps();
    EXPECT_FALSE(context.followGps);
}

TEST_F(FollowView, CourseUpOffTurnsTheMapNorthUp) {
    context.courseUp = true;
    const IntPoint centre{100, 200};
    context.SetRotation(centre.x, centre.y, 0.5);
    context.redraw = false;
    context.SetCourseUp(true);
    EXPECT_FALSE(context.redraw);
    context.SetCourseUp(false);
    EXPECT_TRUE(context.redraw);
    EXPECT_FALSE(context.courseUp);
    EXPECT_EQ(context.Projection().RotationDeg(), 0);
}

TEST_F(FollowView, TheScreenModeSwitchesThePerspective) {
    context.autoZoom = false;
    struct Case {
        i32 mode;
        bool following;
        bool perspective;
        i8 stored;
    };
    const Case cases[] = {
        {1, false, true, 1},
        // Mode 2 while not following leaves the map in plan view.
        {2, false, false, 2},
        {0, false, false, 0},
        {2, true, true, 2},
        {0, true, false, 0},
        // Unknown modes change nothing.
        {3, false, false, 0},
        {-1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        context.followGps = c.following;
        context.SetScreenMode(c.mode);
        EXPECT_EQ(context.IsPerspective(), c.perspective);
        EXPECT_EQ(context.screenMode, c.stored);
    }
    // The current mode again changes nothing.
    context.TogglePerspective();
    context.SetScreenMode(0);
    EXPECT_TRUE(context.IsPerspective());
}

TEST_F(FollowView, TheWholeRoute) {
    EXPECT_FALSE(context.ShowWholeRoute());
    const auto map =
        test::WriteRoadArchive(dir.path(), test::LadderCell(test::LadderVariant::OneWay));
    ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
    jCtxChart* routing = context.LoadRoutingChart();
    ASSERT_NE(routing, nullptr);
    const auto at = [&](f64 x, f64 y) {
        GeoPoint geo;
        routing->Geo()->Inverse(x, y, geo);
        return geo;
    };
    const GeoPoint start = at(500, 0), finish = at(3500, 0), detour = at(1000, 1000);

    // One end: the map is moved to it.
    context.SetRouteFinish(finish.latitude, finish.longitude);
    EXPECT_TRUE(context.ShowWholeRoute());
    IntPoint screen;
    context.GeoToScreen(finish.latitude, finish.longitude, screen);
    EXPECT_EQ(screen.x, 100);
    EXPECT_EQ(screen.y, 200);

    // Both ends without a route: their rectangle, as it is (the base fit depends a little on the
    // view it starts from).
    context.SetScreenSize(400, 100);
    context.SetRouteStart(start.latitude, start.longitude, kNoHeading);
    context.ShowWholeRoute();
    const f64 endsOnly = context.GetScale();
    context.ZoomToGeoRect(start.latitude, start.longitude, finish.latitude, finish.longitude, 1.0);
    EXPECT_NEAR(context.GetScale(), endsOnly, 0.02 * endsOnly);

    // With the route over the detour south of both ends, its box and a tenth more, beside the
    // navigation panel: in a wide view the detour's height sets the scale.
    ASSERT_TRUE(context.CalculateRouteToFinish(false));
    context.ShowWholeRoute();
    const f64 whole = context.GetScale();
    const ViewRect area = context.MapAreaBesidePanel();
    EXPECT_LT(area.bottom - area.top, 99);
    context.FitGeoRect(detour.latitude, start.longitude, finish.latitude, finish.longitude, 1.0,
                       area);
    EXPECT_NEAR(whole, context.GetScale() * 1.1, 0.02 * whole);
    EXPECT_GT(whole, endsOnly * 1.4);
}

// The sample map's longest route, Balzers to Ruggell, with its ends set and calculated.
class SampleWholeRoute : public ::testing::Test {
protected:
    void SetUp() override {
        const auto map = platform::ProgramFolder() / "liechtenstein.qmf";
        ASSERT_EQ(context.OpenDocument(platform::Utf8ToUtf16(map.string())), 0);
        routing = context.LoadRoutingChart();
        ASSERT_NE(routing, nullptr);
        context.SetRouteStart(47.0660 * kRadiansPerDegree, 9.5030 * kRadiansPerDegree, kNoHeading);
        context.SetRouteFinish(47.2380 * kRadiansPerDegree, 9.5270 * kRadiansPerDegree);
        ASSERT_TRUE(context.CalculateRouteToFinish(false));
    }

    // The route's points as the view shows them: window pixels, through the perspective in the
    // perspective view.
    std::vector<DoublePoint> RouteOnScreen() {
        auto* presentation = dynamic_cast<jPresInform*>(routing->presentation.get());
        i32 count = 0;
        const OwnedBlock<IntPoint> points = presentation != nullptr
                                                ? presentation->GetRoutePolyline(count)
                                                : OwnedBlock<IntPoint>();
        std::vector<DoublePoint> shown;
        for (i32 i = 0; i < count; ++i) {
            GeoPoint at;
            routing->Geo()->Inverse(points[i].x, points[i].y, at);
            IntPoint flat;
            EXPECT_TRUE(context.GeoToScreen(at.latitude, at.longitude, flat));
            DoublePoint window{static_cast<f64>(flat.x), static_cast<f64>(flat.y)};
            if (context.IsPerspective()) {
                EXPECT_TRUE(PerspectiveProject(flat.x, flat.y, window.x, window.y)) << i;
            }
            shown.push_back(window);
        }
        return shown;
    }

    // A screen of the size and the panel layout (1 top band, 2 column).
    struct Screen {
        i32 width, height;
        i8 style;
    };
    void Show(const Screen& screen) {
        context.SetScreenSize(screen.width, screen.height);
        context.panelStyle = screen.style;
    }

    platform::PowerNotifications power;
    test::RoutingContext context{power};
    jCtxChart* routing = nullptr;
};

// The navigation panel covers the top band of a portrait or a landscape view, or the headline,
// the right-hand column and the street in the column layout.
TEST_F(SampleWholeRoute, TheMapAreaIsWhatThePanelLeaves) {
    const struct {
        Screen screen;
        ViewRect area;
    } cases[] = {
        {{480, 640, 1}, {0, 129, 479, 639}},  // 48 units of 480 / 180 pixels
        {{640, 480, 1}, {0, 137, 639, 479}},  // 51 units of 480 / 180 pixels
        {{480, 640, 2}, {0, 60, 350, 639}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height << " style "
                                        << int{c.screen.style});
        Show(c.screen);
        EXPECT_EQ(context.MapAreaBesidePanel(), c.area);
    }
    // Without a route end the panel shows nothing while the map does not follow the vehicle.
    context.ClearRoute();
    ASSERT_FALSE(context.NavigationPanelFor().has_value());
    EXPECT_EQ(context.MapAreaBesidePanel(), context.GetViewRect());
}

// The whole route lies beside the panel and, in the perspective view, below the sky, and fills
// that area as far as its height or width allows, in plan and perspective, portrait and
// landscape, with either panel layout.
TEST_F(SampleWholeRoute, TheWholeRouteShowsBesideThePanel) {
    const struct {
        Screen screen;
        bool perspective;
    } cases[] = {
        {{480, 640, 1}, false}, {{480, 640, 1}, true},  {{640, 480, 1}, false},
        {{640, 480, 1}, true},  {{480, 640, 2}, false}, {{480, 640, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.width << "x" << c.screen.height << " style " << int{c.screen.style}
                     << (c.perspective ? " perspective" : " plan"));
        Show(c.screen);
        context.SetScale(10000);
        if (context.IsPerspective() != c.perspective) context.TogglePerspective();
        ASSERT_TRUE(context.ShowWholeRoute());
        ViewRect area = context.MapAreaBesidePanel();
        if (c.perspective) {
            const auto clip = GetPerspectiveTransform().ClipBelowHorizon(
                {0, 0, c.screen.width - 1.0, c.screen.height - 1.0});
            ASSERT_TRUE(clip.has_value());
            area.top = std::max(area.top, static_cast<i32>(std::ceil(clip->top)));
        }
        const std::vector<DoublePoint> route = RouteOnScreen();
        ASSERT_GT(route.size(), 100u);
        f64 minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
        for (const DoublePoint& p : route) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        EXPECT_GE(minX, area.left);
        EXPECT_LE(maxX, area.right);
        EXPECT_GE(minY, area.top);
        EXPECT_LE(maxY, area.bottom);
        // A tenth more than the route's box: the route spans most of the area's height (it runs
        // north to south) or, in the perspective view, most of its near width.
        const f64 height = area.bottom - area.top, width = area.right - area.left;
        EXPECT_TRUE(maxY - minY > 0.8 * height || maxX - minX > 0.5 * width)
            << minX << " " << maxX << " " << minY << " " << maxY;
    }
}

}  // namespace
}  // namespace mv
