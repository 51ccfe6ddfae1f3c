#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "core/draw/overlays/navigation_panel.h"
#include "core/draw/overlays/overlay_fixture.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_records.h"
#include "core/route/route_view.h"
#include "support/held_context_lock.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kNaN;
constexpr i32 kMaxI32 = std::numeric_limits<i32>::max();

void SetStreet(std::array<char16_t, jContext::kStreetNameSize>& street, std::u16string_view name) {
    street.fill(0);
    std::copy(name.begin(), name.end(), street.begin());
}

TEST(PanelTexts, DistancesTimesAndSpeeds) {
    const struct {
        i32 metres;
        std::u16string text;
    } distances[] = {{999, u"999"},  {1000, u"1.0"}, {1999, u"1.9"},
                     {9999, u"9.9"}, {10000, u"10"}, {12345, u"12"}};
    for (const auto& d : distances)
        EXPECT_EQ(PanelDistanceText(d.metres), d.text) << d.metres;
    const PanelTexts& english = PanelTextsFor(1252);
    const PanelTexts& russian = PanelTextsFor(1251);
    EXPECT_EQ(PanelFinishText(850, english), u"850 m");
    EXPECT_EQ(PanelFinishText(2500, english), u"2.5 km");
    EXPECT_EQ(PanelFinishText(850, russian), u"850 м");
    EXPECT_EQ(PanelFinishText(2500, russian), u"2.5 км");
    EXPECT_EQ(PanelTimeText(0, true), u"--:--'");
    EXPECT_EQ(PanelTimeText(0, false), u"--:--");
    EXPECT_EQ(PanelTimeText(3725, true), u"1:02'");
    EXPECT_EQ(PanelTimeText(3725, false), u"1:02");
    EXPECT_EQ(PanelSpeedText(10), u"36");
    EXPECT_EQ(PanelSpeed(9.4), 9);
    EXPECT_EQ(PanelSpeed(9.5), 10);
    // A speed that is not a number shows 0; a huge one saturates.
    EXPECT_EQ(PanelSpeed(kNaN), 0);
    EXPECT_EQ(PanelSpeed(1e300), kMaxI32);
    EXPECT_EQ(PanelClamp(0xFFFFFFFFu), kMaxI32);
    EXPECT_EQ(PanelClamp(850), 850);
}

TEST(PanelLayout, OnlyAViewWiderThanHighIsLandscape) {
    const struct {
        ViewRect view;
        bool landscape;
    } cases[] = {
        {{0, 0, 319, 239}, true},  {{0, 0, 240, 239}, true},  {{0, 0, 239, 239}, false},
        {{0, 0, 239, 319}, false}, {{0, 0, 239, 240}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.right + 1 << "x" << c.view.bottom + 1);
        EXPECT_EQ(PanelIsLandscape(c.view), c.landscape);
    }
}

TEST(PanelWithoutRouting, NothingIsShown) {
    platform::PowerNotifications power;
    test::OverlayContext context(power);
    const test::HeldContextLock view(context.ViewLock());
    context.navigation.routeStart = {0.8, 0.16};
    context.navigation.routeFinish = {0.8, 0.17};
    EXPECT_EQ(context.NavigationPanelFor(), std::nullopt);
}

class PanelRequest : public ::testing::Test {
protected:
    test::OverlayScene scene{240, 320};
};

TEST_F(PanelRequest, NotFollowingTheStateDecidesTheKindAndTheHeadline) {
    const test::HeldContextLock view(scene.context.ViewLock());
    const test::HeldContextLock position(scene.context.PositionLock());
    EXPECT_EQ(scene.context.NavigationPanelFor(), std::nullopt);
    scene.context.navigation.routeStart = scene.CellPoint(100, 0);
    EXPECT_EQ(scene.context.NavigationPanelFor(), std::nullopt);
    scene.context.navigation.routeFinish = scene.CellPoint(3900, 0);
    const struct {
        f64 quality;
        u32 failureTick;
        u32 codePage;
        i32 kind;
        std::u16string headline;
    } cases[] = {{1.0, 0, 1252, kPanelOffRoute, u"<Off route>"},
                 {1.0, 500, 1252, kPanelOffRoute, u"<Route not found>"},
                 {-1.0, 0, 1252, kPanelNoFix, u"<No fix>"},
                 {kNaN, 0, 1252, kPanelNoFix, u"<No fix>"},
                 {-1.5, 0, 1252, kPanelNoSignal, u"<No GPS signal>"},
                 {1.0, 0, 1251, kPanelOffRoute, u"<Вне маршрута>"},
                 {1.0, 500, 1251, kPanelOffRoute, u"<Маршрут не найден>"},
                 {-1.0, 0, 1251, kPanelNoFix, u"<Нет позиции GPS>"},
                 {-1.5, 0, 1251, kPanelNoSignal, u"<Нет сигнала GPS>"}};
    for (const auto& c : cases) {
        scene.context.navigation.position.quality = c.quality;
        scene.context.navigation.position.speed = 10.0;
        // 0 none.
        scene.context.navigation.routeFailureTick.reset();
        if (c.failureTick != 0) scene.context.navigation.routeFailureTick = c.failureTick;
        scene.context.displayCodePage = c.codePage;
        const std::optional<NavigationPanelRequest> request = scene.context.NavigationPanelFor();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->maneuverKind, c.kind);
        EXPECT_EQ(request->headlineText, c.headline);
        EXPECT_EQ(request->speed, c.kind == kPanelOffRoute ? 10 : -1);
        EXPECT_EQ(request->maneuver, nullptr);
        EXPECT_EQ(request->streetText, std::nullopt);
        EXPECT_EQ(request->distanceToManeuver, 0);
        EXPECT_EQ(request->timeToFinish, 0);
    }
    // The finish distance from the route polyline's length.
    jRouter* router = scene.context.GetChartRouter(*scene.routing);
    ASSERT_NE(router, nullptr);
    router->SetRouteLength(3800.0);
    const f64 metres =
        3800.0 / (scene.routing->GetGeoParameter() * 1000.0) * scene.routing->GetScale();
    EXPECT_EQ(scene.context.NavigationPanelFor()->distanceToFinish, RoundToInt(metres));
}

TEST_F(PanelRequest, FollowingTheGuidanceGivesTheStreetsDistancesAndTheManoeuvre) {
    const test::HeldContextLock viewLock(scene.context.ViewLock());
    const test::HeldContextLock positionLock(scene.context.PositionLock());
    ASSERT_TRUE(scene.CalculateRoute());
    jRouter* router = scene.context.GetChartRouter(*scene.routing);
    GuidanceState& guidance = router->Guidance();
    const RouteView view(*router);
    ASSERT_GE(view.Junctions().size(), 1u);
    scene.context.navigation.position.quality = 1.0;
    scene.context.navigation.position.speed = kNaN;
    scene.context.navigation.prompt.maneuverDistance = 0xFFFFFFFFu;
    guidance.distanceToFinish = 3800;
    guidance.timeToFinish = 300;
    guidance.nextKind = 4;
    guidance.maneuverStep = guidance.currentStep;
    SetStreet(scene.context.currentStreet, u"Start Road");
    SetStreet(scene.context.nextStreet, u"");
    std::optional<NavigationPanelRequest> request = scene.context.NavigationPanelFor();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->distanceToManeuver, kMaxI32);
    EXPECT_EQ(request->distanceToFinish, 3800);
    EXPECT_EQ(request->timeToFinish, 300);
    EXPECT_EQ(request->maneuverKind, 4);
    EXPECT_EQ(request->speed, 0);
    EXPECT_EQ(request->headlineText, u"<no name street>");
    EXPECT_EQ(request->streetText, u"Start Road");
    EXPECT_EQ(request->maneuver, &view.Junctions()[0]);

    // The record index beyond the list, or before it, names no record.
    for (const i32 offset : {static_cast<i32>(view.Junctions().size()), -1}) {
        guidance.maneuverStep = guidance.currentStep - offset;
        EXPECT_EQ(scene.context.NavigationPanelFor()->maneuver, nullptr) << offset;
    }
    guidance.maneuverStep = -1;
    EXPECT_EQ(scene.context.NavigationPanelFor()->maneuver, nullptr);

    // Without a fix the street is not shown; Russian names a nameless street in Russian.
    scene.context.navigation.position.quality = -1.0;
    scene.context.displayCodePage = 1251;
    SetStreet(scene.context.nextStreet, u"");
    request = scene.context.NavigationPanelFor();
    EXPECT_EQ(request->streetText, std::nullopt);
    EXPECT_EQ(request->speed, -1);
    EXPECT_EQ(request->headlineText, u"улица без названия");
}

// Panels drawn on the overlay buffer of a 240 x 320 view.
class PanelDrawing : public ::testing::Test {
protected:
    std::vector<u16> Draw(const NavigationPanelRequest& request) {
        scene.PaintMap();
        scene.context.DrawNavigationPanel(scene.Overlay(), request);
        return test::Pixels(scene.context.overlaySurface);
    }
    static NavigationPanelRequest Turn(const Maneuver* record, i32 kind) {
        NavigationPanelRequest request;
        request.headlineText = u"Main";
        request.distanceToManeuver = 250;
        request.distanceToFinish = 2500;
        request.timeToFinish = 300;
        request.speed = 10;
        request.maneuverKind = kind;
        request.maneuver = record;
        return request;
    }

    test::OverlayScene scene{240, 320};
};

TEST_F(PanelDrawing, TheOffRouteSignBlinksPerLayout) {
    NavigationPanelRequest request;
    request.headlineText = u"<Off route>";
    request.maneuverKind = kPanelOffRoute;
    for (const i8 style : {1, 2}) {
        scene.context.panelStyle = style;
        const std::vector<u16> first = Draw(request);
        const std::vector<u16> second = Draw(request);
        const std::vector<u16> third = Draw(request);
        EXPECT_NE(first, second);
        EXPECT_EQ(first, third);
    }
    EXPECT_EQ(scene.context.panelBlinks[0], 3u);
    EXPECT_EQ(scene.context.panelBlinks[1], 3u);
}

TEST_F(PanelDrawing, TurnSymbolsByKindAndRecord) {
    Maneuver record;
    record.routeAngle = -90;
    // Kinds 0 and 2 have no symbol of their own: upright at the centre with a record, nothing
    // without; an unknown kind without a record draws nothing either.
    EXPECT_EQ(Draw(Turn(&record, 0)), Draw(Turn(&record, 2)));
    EXPECT_EQ(Draw(Turn(nullptr, 0)), Draw(Turn(nullptr, 2)));
    EXPECT_EQ(Draw(Turn(nullptr, 0)), Draw(Turn(nullptr, 42)));
    EXPECT_NE(Draw(Turn(&record, 0)), Draw(Turn(nullptr, 0)));
    // The road of arrival (180) is not drawn; -90 is 270.
    const std::vector<u16> plain = Draw(Turn(&record, 3));
    Maneuver arrival = record;
    arrival.AddOpenBranch(180);
    arrival.AddClosedBranch(-180);
    EXPECT_EQ(Draw(Turn(&arrival, 3)), plain);
    Maneuver left = record, west = record;
    left.AddOpenBranch(-90);
    west.AddOpenBranch(270);
    EXPECT_EQ(Draw(Turn(&left, 3)), Draw(Turn(&west, 3)));
    EXPECT_NE(Draw(Turn(&left, 3)), plain);
}

TEST_F(PanelDrawing, NothingWithoutACanvas) {
    test::BitmapSurface window(240, 320, platform::RgbColour(1, 2, 3));
    const std::vector<u16> before = window.pixels();
    scene.context.DrawNavigationPanel(window.dc(), Turn(nullptr, kPanelNoFix));
    EXPECT_EQ(window.pixels(), before);
}

}  // namespace
}  // namespace mv
