#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/draw/overlays/navigation_panel.h"
#include "core/draw/overlays/overlay_fixture.h"
#include "core/draw/overlays/scale_text.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/font_set.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_state.h"
#include "core/map/geometry/angle_units.h"
#include "support/held_context_lock.h"
#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kNaN;

TEST(FixState, QualityDecidesBetweenFixNoFixAndNoSignal) {
    test::OverlayScene scene(240, 320);
    const struct {
        f64 quality;
        i32 state;
    } cases[] = {{0.0, 0},
                 {2.5, 0},
                 {-0.5, 1},
                 {-1.0, 1},
                 {-1.0000001, 2},
                 {-1.5, 2},
                 {-3.0, 2},
                 // Not a number is no measurement: no fix, never a perfect one.
                 {kNaN, 1}};
    const test::HeldContextLock position(scene.context.PositionLock());
    for (const auto& c : cases) {
        scene.context.navigation.position.quality = c.quality;
        EXPECT_EQ(scene.context.GetFixState(), c.state) << c.quality;
    }
}

TEST(ScaleText, DistancesAndNumericScales) {
    const struct {
        f64 metres;
        std::u16string text;
    } distances[] = {{0.4, u"0.4 m"},     {1.0, u"1.0 m"},     {999.4, u"999 m"},
                     {999.6, u"1000 m"},  {1000.0, u"1.0 km"}, {9999.0, u"10.0 km"},
                     {10000.0, u"10 km"}, {12600.0, u"13 km"}};
    for (const auto& d : distances)
        EXPECT_EQ(ScaleDistanceText(d.metres), d.text) << d.metres;
    const struct {
        f64 scale;
        std::u16string text;
    } scales[] = {{1234567.0, u"1 : 1 234 567"},
                  {500000.0, u"1 : 500 000"},
                  {1000.0, u"1 : 1 000"},
                  {999.0, u"1 : 999"},
                  {99999.4, u"1 : 99 999"}};
    for (const auto& s : scales)
        EXPECT_EQ(NumericScaleText(s.scale), s.text) << s.scale;
    EXPECT_EQ(ScaleBarLength(ViewRect{0, 0, 239, 319}), 60);
    // One arc minute of latitude is 1852 m.
    EXPECT_NEAR(GroundDistance({0.8, 0.16}, {0.8 + kRadiansPerArcMinute, 0.16}), 1852.0, 1e-6);
}

TEST(ScaleBar, ABarAQuarterOfTheViewWideWithItsTicksInBlackOrRedWithAutoZoom) {
    test::OverlayScene scene(240, 320);
    for (const bool autoZoom : {false, true}) {
        scene.context.autoZoom = autoZoom;
        RasterCanvas* canvas = scene.PaintMap();
        const i32 r = autoZoom ? 192 : 0;
        // The bar runs from x = 7 to 69 on y = 315; the ticks stand at x = 8 and 68.
        for (const i32 x : {8, 38, 68})
            EXPECT_TRUE(test::PixelIs(canvas, x, 315, r, 0, 0)) << x;
        for (const i32 x : {5, 71})
            EXPECT_FALSE(test::PixelIs(canvas, x, 315, r, 0, 0)) << x;
        for (const i32 x : {8, 68})
            EXPECT_TRUE(test::PixelIs(canvas, x, 311, r, 0, 0)) << x;
        EXPECT_FALSE(test::PixelIs(canvas, 30, 311, r, 0, 0));
    }
    const std::optional<std::u16string> text = scene.context.ScaleBarText();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->ends_with(u" m") || text->ends_with(u" km"));
    scene.context.showScale = 2;
    EXPECT_EQ(scene.context.ScaleBarText(), NumericScaleText(scene.context.GetScale()));
    scene.context.showScale = 0;
    EXPECT_EQ(scene.context.ScaleBarText(), std::nullopt);
    const std::vector<u16> before = test::Pixels(scene.PaintMap());
    scene.context.DrawScaleBar(scene.Overlay());
    EXPECT_EQ(test::Pixels(scene.context.overlaySurface), before);
}

TEST(Compass, TheRoseTurnsWithTheViewInWholeDegrees) {
    const struct {
        f64 degrees;
        f64 angle;
    } cases[] = {{0.0, 0.0}, {-0.5, 359.0}, {30.0, 30.0}, {359.6, 0.0}};
    for (const auto& c : cases) {
        test::OverlayScene scene(240, 320);
        scene.context.SetRotation(120, 160, c.degrees * kRadiansPerDegree);
        RasterCanvas* canvas = scene.PaintMap();
        scene.context.DrawCompass(scene.Overlay());
        EXPECT_EQ(canvas->text.angle, c.angle) << c.degrees;
    }
}

TEST(RouteFlags, FinishThenStartWithinFiftyPixelsAndFromTheRoutingCellWithARoute) {
    test::OverlayScene scene(240, 320);
    const test::HeldContextLock view(scene.context.ViewLock());
    // Each end 49 pixels outside one side of the painted rectangle (0, 0)-(240, 320) is drawn;
    // 50 pixels outside is not.
    const struct {
        IntPoint start, finish;
        bool drawn;
    } cases[] = {{{-49, 100}, {289, 100}, true},
                 {{100, -49}, {100, 369}, true},
                 {{-50, 100}, {290, 100}, false},
                 {{100, -50}, {100, 370}, false}};
    for (const auto& c : cases) {
        const GeoPoint start = scene.ScreenPoint(c.start.x, c.start.y);
        const GeoPoint finish = scene.ScreenPoint(c.finish.x, c.finish.y);
        scene.context.navigation.routeStart = start;
        scene.context.navigation.routeFinish = finish;
        scene.context.flags.clear();
        scene.PaintMap();
        if (c.drawn) {
            EXPECT_EQ(scene.context.flags,
                      (std::vector<std::string>{
                          "F " + std::to_string(c.finish.x) + " " + std::to_string(c.finish.y),
                          "S " + std::to_string(c.start.x) + " " + std::to_string(c.start.y)}));
        } else {
            EXPECT_TRUE(scene.context.flags.empty());
        }
    }
    ASSERT_TRUE(scene.CalculateRoute());
    scene.context.navigation.routeStart = scene.ScreenPoint(100, 100);
    scene.context.navigation.routeFinish = scene.ScreenPoint(120, 100);
    scene.context.flags.clear();
    scene.PaintMap();
    // With a route the routing cell draws them, once each, the start first.
    EXPECT_EQ(scene.context.flags, (std::vector<std::string>{"S 100 100", "F 120 100"}));
}

class VehicleMarker : public ::testing::Test {
protected:
    VehicleMarker() {
        scene.context.navigation.vehiclePositionTaken = 1;
        const test::HeldContextLock position(scene.context.PositionLock());
        scene.context.navigation.position.quality = 1.0;
        scene.context.navigation.position.course = 90.0;
        scene.context.navigation.position.speed = 10.0;
    }
    void PlaceAt(i32 x, i32 y) {
        const GeoPoint at = scene.ScreenPoint(x, y);
        const test::HeldContextLock position(scene.context.PositionLock());
        scene.context.navigation.position.fix = at;
        scene.context.navigation.position.displayed = at;
        scene.context.navigation.position.predicted = at;
    }
    RasterCanvas* Draw() {
        RasterCanvas* canvas = scene.PaintMap();
        scene.context.DrawVehicle(scene.Overlay(), 0, 0, 239, 319);
        return canvas;
    }

    test::OverlayScene scene{240, 320};
};

TEST_F(VehicleMarker, DrawnWithinFiftyPixelsOfTheWindowOnEachSide) {
    const struct {
        IntPoint at;
        bool drawn;
    } cases[] = {{{-49, 160}, true}, {{-50, 160}, false}, {{288, 160}, true}, {{289, 160}, false},
                 {{120, -49}, true}, {{120, -50}, false}, {{120, 368}, true}, {{120, 369}, false}};
    for (const auto& c : cases) {
        PlaceAt(c.at.x, c.at.y);
        scene.context.navigation.vehiclePositionTaken = 1;
        Draw();
        EXPECT_EQ(scene.context.vehicleDrawnAt.has_value(), c.drawn) << c.at.x << " " << c.at.y;
        EXPECT_EQ(scene.context.navigation.vehiclePositionTaken, 2);
        EXPECT_EQ(scene.context.vehicleScreenPoint, c.at);
    }
}

TEST_F(VehicleMarker, TurnedOnlyAboveHalfAMetreASecondWithAKnownCourse) {
    const test::HeldContextLock position(scene.context.PositionLock());
    PlaceAt(120, 160);
    const struct {
        f64 speed, course;
        bool turned;
    } cases[] = {
        {10.0, 90.0, true}, {0.5, 90.0, false}, {0.51, 90.0, true}, {10.0, kNoHeading, false}};
    for (const auto& c : cases) {
        scene.context.navigation.position.speed = c.speed;
        scene.context.navigation.position.course = c.course;
        RasterCanvas* canvas = Draw();
        // Plan view, map north up: the heading is minus the course.
        EXPECT_EQ(canvas->text.angle != 0.0, c.turned) << c.speed << " " << c.course;
    }
}

TEST_F(VehicleMarker, TheFixDotOnlyWhereTheFixAndTheMarkerDiffer) {
    const test::HeldContextLock position(scene.context.PositionLock());
    PlaceAt(120, 160);
    const std::vector<u16> alone = test::Pixels(Draw());
    // A fix a hair away from the displayed position falls on the same pixel: no dot.
    scene.context.navigation.position.fix.latitude += 1e-12;
    EXPECT_EQ(test::Pixels(Draw()), alone);
    scene.context.navigation.position.fix = scene.ScreenPoint(150, 200);
    EXPECT_NE(test::Pixels(Draw()), alone);
}

TEST_F(VehicleMarker, NothingWithoutTheReceiverOrAPositionAndAQuestionMarkWithoutAFix) {
    const test::HeldContextLock position(scene.context.PositionLock());
    PlaceAt(120, 160);
    const std::vector<u16> blank = test::Pixels(scene.PaintMap());
    scene.context.navigation.receiverRunning = false;
    EXPECT_EQ(test::Pixels(Draw()), blank);
    scene.context.navigation.receiverRunning = true;
    scene.context.navigation.vehiclePositionTaken = 0;
    EXPECT_EQ(test::Pixels(Draw()), blank);
    EXPECT_EQ(scene.context.navigation.vehiclePositionTaken, 0);
    scene.context.navigation.vehiclePositionTaken = 1;
    for (const f64 quality : {-1.0, -1.5, kNaN}) {
        scene.context.navigation.position.quality = quality;
        const std::vector<u16> marker = test::Pixels(Draw());
        RasterCanvas* canvas = scene.PaintMap();
        scene.context.DrawVehicleNoFix(scene.Overlay(), 120, 160);
        EXPECT_EQ(test::Pixels(canvas), marker) << quality;
    }
}

// The bars at one point per pixel: u = 4, r = 1, the rightmost bar from right - 7 to right - 4
// and from bottom - 13 to bottom - 2 with the offsets (-7, -5).
class ReceiverBars : public ::testing::Test {
protected:
    // The bars filled, from the leftmost (shortest) to the rightmost, as a string of 'F'
    // (filled in the colour), 'H' (hollow) and '.' (neither).
    std::string Bars(f64 quality, i32 r, i32 g, i32 b) {
        const test::HeldContextLock position(scene.context.PositionLock());
        scene.context.navigation.position.quality = quality;
        RasterCanvas* canvas = scene.PaintMap();
        scene.context.DrawGpsStatus(scene.Overlay(), -7, -5);
        std::string bars;
        for (i32 k = 4; k >= 0; --k) {
            const i32 left = 232 - k * 5;
            // Every bar reaches at least 3 pixels above the bottom (317).
            const bool edge = test::PixelIs(canvas, left, 315, r, g, b);
            const bool inside = test::PixelIs(canvas, left + 1, 315, r, g, b);
            bars += edge && inside ? 'F' : edge ? 'H' : '.';
        }
        return bars;
    }

    test::OverlayScene scene{240, 320, "72"};
};

TEST_F(ReceiverBars, FilledByPrecisionHollowRedWithoutAFix) {
    ASSERT_NEAR(scene.context.GetPixelsPerPoint(), 1.0, 1e-4);
    EXPECT_EQ(Bars(0.0, 0, 200, 0), "FFFFF");
    EXPECT_EQ(Bars(1.99, 0, 200, 0), "FFFFF");
    EXPECT_EQ(Bars(2.0, 0, 200, 0), "FFFFH");
    EXPECT_EQ(Bars(3.0, 0, 200, 0), "FFFFH");
    EXPECT_EQ(Bars(9.99, 0, 200, 0), "FHHHH");
    EXPECT_EQ(Bars(10.0, 0, 200, 0), "HHHHH");
    EXPECT_EQ(Bars(-1.0, 255, 0, 0), "HHHHH");
    // Not a number is no fix.
    EXPECT_EQ(Bars(kNaN, 255, 0, 0), "HHHHH");
    EXPECT_EQ(Bars(-1.5, 255, 0, 0), ".....");
}

TEST_F(ReceiverBars, TheRightmostBarSpansItsPinnedPixels) {
    Bars(0.0, 0, 200, 0);
    RasterCanvas* canvas = scene.context.overlaySurface;
    for (const IntPoint p :
         {IntPoint{232, 306}, IntPoint{235, 306}, IntPoint{232, 317}, IntPoint{235, 317}}) {
        EXPECT_TRUE(test::PixelIs(canvas, p.x, p.y, 0, 200, 0)) << p.x << " " << p.y;
    }
    for (const IntPoint p : {IntPoint{236, 310}, IntPoint{233, 305}, IntPoint{233, 318}})
        EXPECT_FALSE(test::PixelIs(canvas, p.x, p.y, 0, 200, 0)) << p.x << " " << p.y;
}

TEST_F(ReceiverBars, NothingAfterAResetAndTheSymbolWhenTheSignalIsLost) {
    const test::HeldContextLock position(scene.context.PositionLock());
    scene.context.navigation.position.quality = -3.0;
    const std::vector<u16> blank = test::Pixels(scene.PaintMap());
    scene.context.DrawGpsStatus(scene.Overlay(), -7, -5);
    EXPECT_EQ(test::Pixels(scene.context.overlaySurface), blank);
    scene.context.navigation.position.quality = -1.5;
    scene.context.DrawGpsStatus(scene.Overlay(), -7, -5);
    EXPECT_NE(test::Pixels(scene.context.overlaySurface), blank);
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// Every symbol the overlays and the panel draw exists in the font that its name selects, and
// the text font has every character of the panel's texts.
TEST(OverlayGlyphs, EveryNamedSymbolAndTextCharacterIsInItsFont) {
    test::OverlayScene scene(240, 320);
    RasterCanvas* canvas = scene.PaintMap();
    const auto has = [&](const char16_t* font, char16_t code) {
        if (CanvasFindFont(canvas, font, 0, 0, 0, 0) == 0) return false;
        const Font* selected = canvas->text.font;
        return code < selected->record.mapLength && selected->charMap[code] != 0;
    };
    const struct {
        const char16_t* font;
        std::u16string_view glyphs;
    } symbols[] = {
        {u"S52-C", u",23>.\"4z"}, {u"S52-4", u",>"}, {u"S52-1", u"!"}, {u"S52-6", u"vjY!>"}};
    for (const auto& s : symbols) {
        for (const char16_t glyph : s.glyphs) {
            EXPECT_TRUE(has(s.font, glyph)) << static_cast<int>(glyph);
        }
    }
    for (const u32 codePage : {1252u, 1251u}) {
        const PanelTexts& texts = PanelTextsFor(codePage);
        for (const std::u16string_view text :
             {texts.distanceUnit, texts.speedUnit, texts.timeUnit, texts.noNameStreet,
              texts.offRoute, texts.routeNotFound, texts.noFix, texts.noSignal,
              std::u16string_view(u"?SF0123456789.:-' ")}) {
            for (const char16_t c : text)
                EXPECT_TRUE(has(u"Tahoma", c)) << static_cast<int>(c);
        }
    }
}

// In perspective the marker turns to the projected course: east is a quarter turn clockwise
// (-90 counter-clockwise) as in plan, since the perspective keeps the rows level.
TEST(VehicleHeading, ThePerspectiveHeadingFollowsTheProjectedCourse) {
    for (const bool perspective : {false, true}) {
        test::OverlayScene scene(240, 320);
        if (perspective) scene.context.TogglePerspective();
        scene.context.navigation.vehiclePositionTaken = 1;
        const test::HeldContextLock position(scene.context.PositionLock());
        scene.context.navigation.position.quality = 1.0;
        scene.context.navigation.position.speed = 10.0;
        const GeoPoint at = scene.ScreenPoint(120, 240);
        scene.context.navigation.position.fix = at;
        scene.context.navigation.position.displayed = at;
        scene.context.navigation.position.predicted = at;
        for (const auto& [course, angle] : {std::pair{90.0, -90.0}, std::pair{0.0, 0.0}}) {
            scene.context.navigation.position.course = course;
            RasterCanvas* canvas = scene.PaintMap();
            scene.context.DrawVehicle(scene.Overlay(), 0, 0, 240, 320);
            ASSERT_TRUE(scene.context.vehicleDrawnAt);
            EXPECT_NEAR(canvas->text.angle == 270.0 ? -90.0 : canvas->text.angle, angle, 1.0)
                << perspective << " " << course;
        }
        GetPerspectiveTransform() = PerspectiveTransform();
    }
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// At 10 dots per inch the flags' 13-point caption is below the font engine's smallest size: the
// caption is left out, not drawn in the symbol font still selected (where "S" and "F" are
// symbols of their own), so both flags look alike.
TEST(RouteFlagCaption, ARefusedSizeLeavesTheCaptionOut) {
    test::OverlayScene scene(240, 320, "10");
    RasterCanvas* canvas = scene.PaintMap();
    scene.context.DrawRouteStartFlag(scene.Overlay(), 120, 160);
    const std::vector<u16> start = test::Pixels(canvas);
    scene.PaintMap();
    scene.context.DrawRouteFinishFlag(scene.Overlay(), 120, 160);
    EXPECT_EQ(test::Pixels(canvas), start);
    // At 96 dpi the captions tell them apart.
    test::OverlayScene readable(240, 320);
    canvas = readable.PaintMap();
    readable.context.DrawRouteStartFlag(readable.Overlay(), 120, 160);
    const std::vector<u16> s = test::Pixels(canvas);
    readable.PaintMap();
    readable.context.DrawRouteFinishFlag(readable.Overlay(), 120, 160);
    EXPECT_NE(test::Pixels(canvas), s);
}

TEST(VehicleUnplaceable, APositionTheViewCannotPlaceIsNotDrawnAndKeepsItsPixel) {
    test::OverlayScene scene(240, 320);
    scene.context.navigation.vehiclePositionTaken = 1;
    const test::HeldContextLock position(scene.context.PositionLock());
    scene.context.navigation.position.quality = 1.0;
    scene.context.vehicleScreenPoint = {7, 8};
    scene.context.predictedScreenPoint = {9, 10};
    const GeoPoint nowhere{std::numeric_limits<f64>::quiet_NaN(), 0.0};
    scene.context.navigation.position.fix = nowhere;
    scene.context.navigation.position.displayed = nowhere;
    scene.context.navigation.position.predicted = nowhere;
    const std::vector<u16> blank = test::Pixels(scene.PaintMap());
    scene.context.DrawVehicle(scene.Overlay(), 0, 0, 240, 320);
    EXPECT_EQ(test::Pixels(scene.context.overlaySurface), blank);
    EXPECT_EQ(scene.context.vehicleScreenPoint, (IntPoint{7, 8}));
    EXPECT_EQ(scene.context.predictedScreenPoint, (IntPoint{9, 10}));
    EXPECT_FALSE(scene.context.vehicleDrawnAt);
}

}  // namespace
}  // namespace mv
