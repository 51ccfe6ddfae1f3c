// The route, the road edits and the jams drawn over a small routing map: a grid of three by three
// blocks of 100 m with a one-way street, a turn restriction, a slow street and their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/owned_block.h"
#include "core/route/route_calculation.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "support/golden_image.h"
#include "support/held_context_lock.h"
#include "support/route_fixtures.h"
#include "support/routing_context.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr i32 kWidth = 240;
constexpr i32 kHeight = 320;
constexpr std::string_view kRouteCatalog =
    "#title:Grid\n#loctitle:Grid\n#copyright:(c) us\n#codepage:1252\n#version:1\n"
    "#subversion:1\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";

// Lines 1-12: rows y = 0, 1000, 2000 of two segments each would leave no turns, so three by
// three blocks: rows 0..3 of three segments (lines 1-12), then columns 0..3 (lines 13-24).
cellwriter::RoadCell GridCell() {
    cellwriter::RoadCell cell;
    std::vector<u32> rows, columns;
    for (i32 row = 0; row <= 3; ++row) {
        for (i32 i = 0; i < 3; ++i)
            rows.push_back(cell.AddLine({{i * 1000, row * 1000}, {(i + 1) * 1000, row * 1000}}));
    }
    for (i32 column = 0; column <= 3; ++column) {
        for (i32 i = 0; i < 3; ++i) {
            columns.push_back(
                cell.AddLine({{column * 1000, i * 1000}, {column * 1000, (i + 1) * 1000}}));
        }
    }
    const char16_t* rowNames[] = {u"North Street", u"Middle Street (old)", u"South Street",
                                  u"Low Street"};
    const char16_t* columnNames[] = {u"West Lane", u"Mill Lane", u"Church Lane", u"East Lane"};
    for (i32 row = 0; row <= 3; ++row) {
        for (i32 i = 0; i < 3; ++i) {
            // The middle of the second row is one-way along its points.
            const bool oneWay = row == 1 && i == 1;
            cell.AddRoad({test::Along(rows[static_cast<std::size_t>(row * 3 + i)])}, oneWay ? 2 : 1,
                         row == 3 ? 30 : 50, false, rowNames[row]);
        }
    }
    for (i32 column = 0; column <= 3; ++column) {
        for (i32 i = 0; i < 3; ++i) {
            cell.AddRoad({test::Along(columns[static_cast<std::size_t>(column * 3 + i)])}, 1, 50,
                         false, columnNames[column]);
        }
    }
    // No turn from the west end of the north street into Mill Lane.
    cell.AddRestriction({test::Along(rows[0]), test::Along(columns[3])});
    return cell;
}

class RouteDrawing : public ::testing::Test {
protected:
    RouteDrawing() {
        const std::vector<u8> roads = cellwriter::WriteCell(GridCell().Contents());
        const std::vector<u8> catalog(kRouteCatalog.begin(), kRouteCatalog.end());
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            dir.path() / "grid.qmf", {{"Catalog", catalog, false}, {"roads", roads, true}}));
        context = std::make_unique<test::RoutingContext>(power);
        EXPECT_EQ(context->OpenDocument(platform::Utf8ToUtf16((dir.path() / "grid.qmf").string())),
                  0);
        chart = context->LoadRoutingChart();
        EXPECT_NE(chart, nullptr);
        context->SetScreenSize(kWidth, kHeight);
        context->SetScale(10000);
        const GeoPoint middle = Geo({1500, 1500});
        context->MoveToGeoPoint(middle.latitude, middle.longitude);
        EXPECT_TRUE(context->PrepareBuffers(nullptr, kWidth, kHeight));
    }

    GeoPoint Geo(IntPoint plane) const {
        GeoPoint geo;
        EXPECT_TRUE(chart->Geo()->Inverse(plane.x, plane.y, geo));
        return geo;
    }
    jRouter& Router() { return *context->GetChartRouter(*chart); }
    jPresInform& Presentation() { return dynamic_cast<jPresInform&>(*chart->presentation); }

    // From the west end of the south street to the east end of the north street.
    bool Route() {
        return CalculateRouteOnChart(*context, *chart, Geo({0, 2000}), Geo({3000, 0}), kNoHeading);
    }

    // Draws the routing cell with its overlays; how many pixels have the colour.
    std::size_t Pixels(i32 red, i32 green, i32 blue) {
        RasterCanvas* map = context->mapSurface;
        CanvasClear(map, platform::RgbColour(255, 255, 255));
        // The routing cell alone, as the frame draws it over the map.
        context->perspectiveFrame = context->IsPerspective() ? 3 : 0;
        Presentation().Draw(context->MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        context->DrawRoadEditLayer(context->MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        CanvasClear(probe(), context->MakeColour(red, green, blue));
        const u16 wanted = probe()->pixels[0];
        return static_cast<std::size_t>(std::count(
            map->pixels.data(), map->pixels.data() + std::size_t{kWidth} * kHeight, wanted));
    }
    RasterCanvas* probe() {
        if (probe_ == nullptr) probe_.reset(CanvasCreate(nullptr, 1, 1));
        return probe_.get();
    }

    test::TempDir dir;
    platform::PowerNotifications power;
    std::unique_ptr<test::RoutingContext> context;
    jCtxChart* chart = nullptr;
    OwnedCanvas probe_;
};

TEST_F(RouteDrawing, TheRouteShowsAsAYellowBandWithTurnArrowsInPlanPerspectiveAndNight) {
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(Pixels(255, 255, 0), 0u) << "no route, no band";
    ASSERT_TRUE(Route());
    EXPECT_GT(Pixels(255, 255, 0), 1000u);
    EXPECT_GT(Pixels(0, 255, 0), 20u) << "a turn arrow";
    context->SetNightMode(true);
    EXPECT_EQ(Pixels(255, 255, 0), 0u);
    EXPECT_GT(Pixels(128, 128, 0), 1000u);
    context->SetNightMode(false);
    context->TogglePerspective();
    EXPECT_GT(Pixels(255, 255, 0), 20u) << "a thinner band, far off";
}

TEST_F(RouteDrawing, TheMovingSchemeLabelsTheSideStreetsButNotTheRoadsOfTheRoute) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    context->displayMode = 2;
    EXPECT_GT(Pixels(128, 128, 128), 100u) << "side roads";
    EXPECT_GT(Pixels(255, 255, 0), 100u) << "the route over them";
    std::vector<RouteStreetLabel> records(128);
    const i32 count = Presentation().CollectSideStreets(context->MapDC(), records);
    ASSERT_GT(count, 0);
    for (i32 i = 0; i < count; ++i)
        EXPECT_FALSE(records[static_cast<std::size_t>(i)].text.empty());
}

TEST_F(RouteDrawing, ARouteAlongOneLineIsTheCutBetweenItsEndsAndHasNoSideStreets) {
    ASSERT_NE(chart, nullptr);
    // Along the one-way middle of the second row.
    ASSERT_TRUE(
        CalculateRouteOnChart(*context, *chart, Geo({1200, 1000}), Geo({1800, 1000}), kNoHeading));
    ASSERT_EQ(Router().RouteStepCount(), 2);
    i32 count = 0;
    const OwnedBlock<IntPoint> points = Presentation().GetRoutePolyline(count);
    ASSERT_NE(points.data(), nullptr);
    const std::vector<IntPoint> route(points.begin(), points.end());
    ASSERT_EQ(route.size(), 2u);
    EXPECT_NEAR(route[0].x, 1800, 1) << "from the finish";
    EXPECT_NEAR(route[1].x, 1200, 1) << "to the start";
    // Its steps carry edge 0, which enters no line of this route: no junction, no side roads.
    context->displayMode = 2;
    std::vector<RouteStreetLabel> records(128);
    EXPECT_EQ(Presentation().CollectSideStreets(context->MapDC(), records), 0);
    EXPECT_EQ(Pixels(128, 128, 128), 0u);
}

TEST_F(RouteDrawing, TheRoutePolylineRunsFromTheFinishToTheStartWhateverTheLinesOrder) {
    ASSERT_NE(chart, nullptr);
    struct Case {
        const char* what;
        IntPoint from, to;
        std::vector<IntPoint> expected;
    };
    const Case cases[] = {
        {"two lines, along their points", {500, 0}, {1500, 0}, {{1500, 0}, {1000, 0}, {500, 0}}},
        // The same steps as the route before: only the start's place on its line tells them apart.
        {"the same lines, the start moved", {700, 0}, {1500, 0}, {{1500, 0}, {1000, 0}, {700, 0}}},
        {"two lines, against them", {1500, 0}, {500, 0}, {{500, 0}, {1000, 0}, {1500, 0}}},
        {"with a middle line", {500, 0}, {2500, 0}, {{2500, 0}, {2000, 0}, {1000, 0}, {500, 0}}},
        {"with middle lines against their points",
         {2500, 3000},
         {500, 3000},
         {{500, 3000}, {1000, 3000}, {2000, 3000}, {2500, 3000}}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CalculateRouteOnChart(*context, *chart, Geo(c.from), Geo(c.to), kNoHeading))
            << c.what;
        i32 count = 0;
        const OwnedBlock<IntPoint> points = Presentation().GetRoutePolyline(count);
        ASSERT_NE(points.data(), nullptr) << c.what;
        std::vector<IntPoint> route(points.begin(), points.end());
        // A middle line's ends repeat the pieces' ends; the drawing drops such repeats.
        route.erase(std::unique(route.begin(), route.end()), route.end());
        ASSERT_EQ(route.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < route.size(); ++i) {
            EXPECT_NEAR(route[i].x, c.expected[i].x, 1) << c.what << " point " << i;
            EXPECT_NEAR(route[i].y, c.expected[i].y, 1) << c.what << " point " << i;
        }
    }
}

TEST_F(RouteDrawing, StreetLabelsThatWouldOverlapAnEarlierOneAreLeftOut) {
    ASSERT_NE(chart, nullptr);
    const auto kept = [&](std::vector<IntPoint> anchors) {
        std::vector<RouteStreetLabel> labels;
        for (const IntPoint a : anchors)
            labels.push_back({u"Church Lane (old)", {a, a, a, a}});
        Presentation().DrawRouteStreetLabels(context->MapDC(), labels);
        std::vector<bool> shown;
        for (const RouteStreetLabel& l : labels)
            shown.push_back(l.corners[0].x != kLabelLeftOut);
        return shown;
    };
    EXPECT_EQ(kept({{60, 100}, {180, 100}}), (std::vector<bool>{true, true}));
    EXPECT_EQ(kept({{60, 100}, {61, 101}}), (std::vector<bool>{true, false}));
    // Boxes that overlap only at their ends.
    EXPECT_EQ(kept({{60, 100}, {110, 100}}), (std::vector<bool>{true, false}));
    // In plan a line apart vertically is too close; a label left out keeps no room.
    EXPECT_EQ(kept({{60, 100}, {60, 120}, {60, 140}}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(kept({{60, 100}, {60, 100}, {200, 100}}), (std::vector<bool>{true, false, true}));
}

TEST(RoadEdgeLine, ARouteStepNamesTheLineWithTheOppositeSignOfTheEdge) {
    std::array<u8, kRoadEdgeSize> bytes{};
    const RoadEdge edge{bytes.data()};
    edge.SetLink(3, 7, true);
    EXPECT_EQ(edge.SignedLine(), -7) << "against the point order";
    EXPECT_EQ(edge.RouteStepLine(), 7);
    edge.SetLink(3, 7, false);
    EXPECT_EQ(edge.SignedLine(), 7);
    EXPECT_EQ(edge.RouteStepLine(), -7);
}

TEST_F(RouteDrawing, TrafficJamsAddOneEntryForEqualValuesTwoForDifferentOnesNoneOutOfRange) {
    ASSERT_NE(chart, nullptr);
    const u32 roads[] = {5};
    EXPECT_EQ(context->ApplyTrafficJams(roads, std::vector<i32>{3}, std::vector<i32>{3}), 1);
    EXPECT_EQ(context->trafficJams.back(), (5u << 8) | 3u);
    const u32 other[] = {8};
    EXPECT_EQ(context->ApplyTrafficJams(other, std::vector<i32>{3}, std::vector<i32>{5}), 2);
    const std::size_t n = context->trafficJams.size();
    EXPECT_EQ(context->trafficJams[n - 2], (8u << 8) | 5u | (1u << 30)) << "reverse first";
    EXPECT_EQ(context->trafficJams[n - 1], (8u << 8) | 3u | (1u << 31));
    const u32 more[] = {9, 10, 100000};
    EXPECT_EQ(
        context->ApplyTrafficJams(more, std::vector<i32>{128, 7, 7}, std::vector<i32>{7, -128, 7}),
        0)
        << "128 in either direction, and a road beyond the lines, are ignored";
    EXPECT_EQ(context->trafficJams.size(), 3u) << "the list grows until cleared";
    EXPECT_EQ(Router().ForwardSpeedClass(5), 3u);
    context->jamsShown = true;
    context->jamsDisplayMode = 1;
    EXPECT_GT(Pixels(255, 15, 0), 50u) << "bands of value 3";
    context->ClearTrafficJams();
    EXPECT_TRUE(context->trafficJams.empty());
    EXPECT_FALSE(context->jamsShown);
}

// The frame's own choice of cells draws the routing cell, flagged "*@", while the router keeps
// it loaded: the same band as its presentation draws alone.
TEST_F(RouteDrawing, TheFrameDrawsTheLoadedRoutingCell) {
    ASSERT_TRUE(Route());
    const std::size_t alone = Pixels(255, 255, 0);
    RasterCanvas* map = context->mapSurface;
    CanvasClear(map, platform::RgbColour(255, 255, 255));
    EXPECT_EQ(context->DrawCells(context->MapDC(), 0, 0, kWidth - 1, kHeight - 1), 1u);
    const u16 yellow = ColourTo16(map, context->MakeColour(255, 255, 0));
    EXPECT_EQ(static_cast<std::size_t>(std::count(
                  map->pixels.data(), map->pixels.data() + std::size_t{kWidth} * kHeight, yellow)),
              alone);
}

TEST_F(RouteDrawing, RoadEditsShowOneWayArrowsTurnGlyphsAndSpeedSigns) {
    ASSERT_NE(chart, nullptr);
    context->roadEditBits = 1;
    EXPECT_GT(Pixels(0, 255, 0), 20u) << "one-way arrows";
    context->roadEditBits = 2;
    EXPECT_GT(Pixels(255, 0, 0), 5u) << "the restriction's red slash";
    context->roadEditBits = 4;
    EXPECT_GT(Pixels(255, 255, 0), 100u) << "signs of 50 km/h";
    context->TogglePerspective();
    EXPECT_EQ(Pixels(255, 255, 0), 0u) << "edits show in plan only";
}

TEST_F(RouteDrawing, RouterRecordsFromAFuzzedSetDrawClean) {
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(Route());
    jRouter& router = Router();
    std::mt19937 random(22);
    std::uniform_int_distribution<u32> any;
    for (i32 round = 0; round < 20; ++round) {
        for (u32 e = 0; e < router.EdgeCount(); ++e) {
            if (any(random) % 4 != 0) continue;
            router.Edge(e).SetLink(any(random), any(random), (any(random) & 1) != 0);
            router.Edge(e).SetCostWord(any(random));
        }
        for (u32 i = 0; i < router.NodeCount(); ++i) {
            if (any(random) % 4 == 0) router.Node(i).SetFirstEdge(any(random));
            if (any(random) % 4 == 0) router.Node(i).SetEdgeCount(any(random));
        }
        context->displayMode = round % 2 == 0 ? 2 : 0;
        context->roadEditBits = 7;
        context->jamsShown = true;
        Pixels(0, 0, 0);
    }
}

// The pictures of the grid: the route with its flags in plan, perspective and at night, the moving
// scheme with its side streets, every road edit, and jams as bands and as signs.
TEST_F(RouteDrawing, GoldenPictures) {
    ASSERT_NE(chart, nullptr);
    const u32 roads[] = {2, 14, 20, 9};
    ASSERT_GT(context->ApplyTrafficJams(roads, std::vector<i32>{10, 25, 75, 0},
                                        std::vector<i32>{10, -1, 40, 0}),
              0);
    ASSERT_TRUE(Route());
    const test::HeldContextLock view(context->ViewLock());
    context->navigation.routeStart = Geo({0, 2000});
    context->navigation.routeFinish = Geo({3000, 0});
    const auto golden = [&](const std::string& name) {
        Pixels(0, 0, 0);
        return test::MatchesGolden(context->mapSurface->bitmap, MARAVEL_GOLDEN_DIR, name);
    };
    EXPECT_TRUE(golden("route_plan"));
    context->SetNightMode(true);
    EXPECT_TRUE(golden("route_night"));
    context->SetNightMode(false);
    context->TogglePerspective();
    EXPECT_TRUE(golden("route_tilted"));
    context->TogglePerspective();
    context->displayMode = 2;
    EXPECT_TRUE(golden("route_moving"));
    context->displayMode = 0;
    Router().FreeRouteSteps();
    context->roadEditBits = 7;
    EXPECT_TRUE(golden("route_edits"));
    context->roadEditBits = 0;
    context->jamsShown = true;
    context->jamsDisplayMode = 1;
    EXPECT_TRUE(golden("route_jams_bands"));
    context->jamsDisplayMode = 2;
    EXPECT_TRUE(golden("route_jams_signs"));
}

// A tilted route through points chosen on the canvas leaves it to the left, to the right and
// below, turns out there and comes back: leaving out the parts that cannot reach the canvas
// changes none of its pixels, nor the edges of the band beside them.
TEST_F(RouteDrawing, GoldenTiltedRouteRunningOffTheCanvas) {
    context->TogglePerspective();
    ASSERT_TRUE(context->PrepareBuffers(nullptr, kWidth, kHeight));
    context->perspectiveFrame = 3;
    const DoublePoint onCanvas[] = {{40, 470},   {120, 520}, {220, 420}, {160, 300}, {-80, 280},
                                    {-100, 260}, {-95, 240}, {-70, 225}, {200, 200}, {290, 170},
                                    {320, 150},  {330, 130}, {300, 120}, {60, 90},   {-80, 60},
                                    {-110, 50},  {-120, 40}, {-100, 35}, {130, 30},  {180, 45}};
    std::vector<DoublePoint> points;
    for (const DoublePoint& p : onCanvas) {
        DoublePoint flat;
        ASSERT_TRUE(GetPerspectiveTransform().Unproject(p.x, p.y, flat.x, flat.y));
        points.push_back(flat);
    }
    RasterCanvas* map = context->mapSurface;
    CanvasClear(map, platform::RgbColour(255, 255, 255));
    context->DrawRouteLine(context->MapDC(), points);
    EXPECT_TRUE(test::MatchesGolden(map->bitmap, MARAVEL_GOLDEN_DIR, "route_tilted_off_canvas"));
}

}  // namespace
}  // namespace mv
