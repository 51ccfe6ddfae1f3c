#include <gtest/gtest.h>

#include <string>

#include "core/draw/overlays/navigation_panel.h"
#include "core/draw/overlays/overlay_fixture.h"
#include "core/draw/portrayal_fixture.h"
#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_records.h"
#include "support/contact_sheet.h"
#include "support/golden_image.h"
#include "support/held_context_lock.h"

namespace mv {
namespace {

// The fixed overlays of a frame as the GPS context's paint adds them to the finished map (the
// panel has sheets of its own).
void DrawFrameOverlays(test::OverlayScene& scene) {
    HDC dc = scene.Overlay();
    scene.context.DrawCompass(dc);
    scene.context.DrawGpsStatus(dc, -7, -5);
    scene.context.DrawVehicle(dc, 0, 0, 239, 319);
    scene.context.DrawMessageLine(dc);
}

// Compass at 30 degrees, the scale bar, both route flags, the vehicle with its fix dot and the
// "?" marker, by day and at night, in plan and in perspective; the numeric scale with auto-zoom.
TEST(OverlayGolden, FixedOverlays) {
    test::ContactSheet sheet(240, 320, 5, 1);
    const struct {
        bool perspective, night;
        i8 scale;
        bool autoZoom;
    } tiles[] = {{false, false, 1, false},
                 {false, true, 1, false},
                 {true, false, 1, false},
                 {true, true, 1, false},
                 {false, false, 2, true}};
    for (i32 i = 0; i < 5; ++i) {
        test::OverlayScene scene(240, 320);
        test::OverlayContext& context = scene.context;
        context.SetRotation(120, 160, 30.0 * kRadiansPerDegree);
        context.SetNightMode(tiles[i].night);
        context.showScale = tiles[i].scale;
        if (tiles[i].perspective) context.TogglePerspective();
        context.autoZoom = tiles[i].autoZoom;
        const test::HeldContextLock view(context.ViewLock());
        context.navigation.routeStart = scene.ScreenPoint(60, 250);
        context.navigation.routeFinish = scene.ScreenPoint(190, 120);
        context.navigation.vehiclePositionTaken = 1;
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.quality = 3.0;
        context.navigation.position.course = 45.0;
        context.navigation.position.speed = 12.0;
        context.navigation.position.displayed = scene.ScreenPoint(120, 200);
        context.navigation.position.predicted = context.navigation.position.displayed;
        context.navigation.position.fix = scene.ScreenPoint(100, 185);
        RasterCanvas* canvas = scene.PaintMap();
        DrawFrameOverlays(scene);
        context.DrawVehicleNoFix(scene.Overlay(), 60, 120);
        sheet.Put(i, 0, canvas);
        GetPerspectiveTransform() = PerspectiveTransform();
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, "overlays_fixed"));
}

// The receiver bars for q = 0, 3, 9.99, 10, -1 and -1.5, at 96 and at 192 dots per inch,
// by day and at night: the bottom right corner of each view.
TEST(OverlayGolden, ReceiverBars) {
    const f64 qualities[] = {0.0, 3.0, 9.99, 10.0, -1.0, -1.5};
    test::ContactSheet sheet(80, 60, 6, 4);
    i32 row = 0;
    for (const char* dpi : {"96", "192"}) {
        for (const bool night : {false, true}) {
            for (i32 i = 0; i < 6; ++i) {
                test::OverlayScene scene(80, 60, dpi);
                scene.context.showScale = 0;
                scene.context.SetNightMode(night);
                const test::HeldContextLock position(scene.context.PositionLock());
                scene.context.navigation.position.quality = qualities[i];
                RasterCanvas* canvas = scene.PaintMap();
                scene.context.DrawGpsStatus(scene.Overlay(), -7, -5);
                sheet.Put(i, row, canvas);
            }
            ++row;
        }
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, "overlays_bars"));
}

// A right turn with open and closed side branches.
Maneuver TurnRecord() {
    Maneuver record;
    record.routeAngle = 90;
    record.AddOpenBranch(0);
    record.AddOpenBranch(-60);
    record.AddClosedBranch(-120);
    record.AddClosedBranch(180);
    return record;
}

NavigationPanelRequest Request(i32 kind, const Maneuver* record, std::u16string headline,
                               i32 toManeuver, i32 speed) {
    NavigationPanelRequest request;
    request.headlineText = std::move(headline);
    request.distanceToManeuver = toManeuver;
    request.distanceToFinish = 2500;
    request.timeToFinish = toManeuver > 0 ? 3725 : 0;
    request.speed = speed;
    request.maneuverKind = kind;
    request.maneuver = record;
    if (toManeuver > 0) request.streetText = u"Landstrasse";
    return request;
}

// One layout of the panel: a turn, the finish, off route in both blink phases, route not
// found, no fix, no signal and the turn in Russian, by day (top row) and at night.
void PanelSheet(i32 width, i32 height, const char* dpi, i8 style, bool showSpeed,
                const std::string& golden) {
    const Maneuver turn = TurnRecord();
    const Maneuver finish;
    const NavigationPanelRequest requests[] = {
        Request(4, &turn, u"Aeulestrasse", 850, 14),
        Request(1, &finish, u"Staedtle", 1999, 8),
        Request(kPanelOffRoute, nullptr, u"<Off route>", 0, 11),
        Request(kPanelOffRoute, nullptr, u"<Off route>", 0, 11),
        Request(kPanelOffRoute, nullptr, u"<Route not found>", 0, 0),
        Request(kPanelNoFix, nullptr, u"<No fix>", 0, -1),
        Request(kPanelNoSignal, nullptr, u"<No GPS signal>", 0, -1),
        Request(4, &turn, u"улица без названия", 12345, 25)};
    test::ContactSheet sheet(width, height, 8, 2);
    for (i32 row = 0; row < 2; ++row) {
        test::OverlayScene scene(width, height, dpi);
        scene.context.showScale = 0;
        scene.context.panelStyle = style;
        scene.context.showSpeed = showSpeed;
        scene.context.SetNightMode(row == 1);
        for (i32 i = 0; i < 8; ++i) {
            scene.context.displayCodePage = i == 7 ? 1251 : 1252;
            const test::HeldContextLock position(scene.context.PositionLock());
            scene.context.navigation.position.quality = i == 6 ? -1.5 : i == 5 ? -1.0 : 1.0;
            RasterCanvas* canvas = scene.PaintMap();
            scene.context.DrawNavigationPanel(scene.Overlay(), requests[i]);
            sheet.Put(i, row, canvas);
        }
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, golden));
}

TEST(OverlayGolden, PanelTopBand) {
    PanelSheet(240, 320, "96", 1, false, "panel_top_portrait");
    PanelSheet(320, 240, "96", 1, false, "panel_top_landscape");
    PanelSheet(240, 320, "96", 1, true, "panel_top_portrait_speed");
    PanelSheet(320, 240, "96", 1, true, "panel_top_landscape_speed");
}

TEST(OverlayGolden, PanelColumn) {
    PanelSheet(240, 320, "96", 2, true, "panel_column");
    PanelSheet(480, 640, "192", 2, true, "panel_column_192dpi");
}

// Marks over a small cell: the default star, a symbol mark, object marks of a line, an area and
// a list, and the message line; by day and at night.
class MarkGolden : public test::PortrayalFixture {};

TEST_F(MarkGolden, MarksAndTheMessageLine) {
    test::PixelCell cell = NewCell();
    cell.AddArea({{10, 140}, {230, 140}, {230, 230}, {10, 230}, {10, 140}},
                 {cell.Style(u"#rCCDDAA")});
    const u32 line = cell.Line({{20, 40}, {120, 70}, {220, 50}});
    cell.Feature(cell.Object(kClassLine, {}), cellwriter::GeoRef(line, cellwriter::kRefLine));
    const u32 ring = cell.Line({{140, 150}, {220, 150}, {220, 220}, {140, 220}, {140, 150}});
    cell.contents.areas->push_back({cellwriter::GeoRef(ring, cellwriter::kRefLine)});
    const u32 area = static_cast<u32>(cell.contents.areas->size());
    const u32 tail = cell.Line({{20, 220}, {120, 180}});
    cell.contents.refLists->push_back({cellwriter::GeoRef(area, cellwriter::kRefArea),
                                       cellwriter::GeoRef(tail, cellwriter::kRefLine)});
    const u32 list = static_cast<u32>(cell.contents.refLists->size());
    test::ContactSheet sheet(kWidth, kHeight, 2, 1);
    for (const bool night : {false, true}) {
        context.SetNightMode(night);
        RasterCanvas* map = DrawFrame(cell, context.Palette().background);
        jCtxChart* chart = context.attachedCharts;
        GeoPoint at;
        context.ScreenToGeo(40, 100, at);
        context.AddMark(at.latitude, at.longitude, u"Home");
        context.ScreenToGeo(150, 100, at);
        context.AddMark(at.latitude, at.longitude, u"S52-C:60:90|Fuel");
        for (const u32 reference : {cellwriter::GeoRef(line, cellwriter::kRefLine),
                                    cellwriter::GeoRef(area, cellwriter::kRefArea),
                                    cellwriter::GeoRef(list, cellwriter::kRefList)}) {
            MarkNode* mark = context.AddMark(0.0, 0.0, kObjectMarkName);
            mark->chart = chart;
            mark->geoRef = reference;
        }
        context.SetMessageLine(u"<< NO MEMORY >>");
        context.DrawMarks(context.MapDC());
        context.DrawMessageLine(context.MapDC());
        sheet.Put(night ? 1 : 0, 0, map);
        context.marks.clear();
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, "overlays_marks"));
}

}  // namespace
}  // namespace mv
