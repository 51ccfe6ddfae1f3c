#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/draw/test_contexts.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/geometry/angle_units.h"
#include "platform/window/window.h"

namespace mv {
namespace {

// A window context on a headless screen of 240 x 320 (or as given), showing Vaduz at 1:10,000
// with the map buffer painted once.
class Stylus : public ::testing::Test {
protected:
    explicit Stylus(platform::Size size = {240, 320})
        : display(platform::MakeHeadlessBackend(), size), context(power) {
        context.SetScreenSize(size.cx, size.cy);
        context.SetScale(10000);
        context.MoveToGeoPoint(47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree);
        context.ClearHistory();
        Paint();
    }

    HWND Window() { return &display.MainWindow(); }
    void Paint() {
        const auto dc = Window()->GetDC();
        context.Paint(dc.get(), Window()->ClientRect());
    }
    GeoPoint Under(i32 x, i32 y) {
        GeoPoint geo;
        context.ScreenToGeo(x, y, geo);
        return geo;
    }
    // Down, one move and up: a stroke as the view hands it over.
    bool Stroke(i32 x0, i32 y0, i32 x1, i32 y1) {
        context.OnStylusDown(Window(), x0, y0);
        context.OnStylusMove(Window(), x1, y1);
        return context.OnStylusUp(Window(), x1, y1);
    }
    u16 ScreenPixel(i32 x, i32 y) {
        const platform::Bitmap16& screen = display.GetScreen().Pixels();
        return screen.pixels[y * screen.width + x];
    }
    RasterCanvas* Map() { return context.GetSurface(context.MapDC()); }

    platform::Display display;
    platform::PowerNotifications power;
    test::TestWinContext context;
};

// Within a tenth of a pixel at 1:10,000 (a pixel there is about 4e-7 radians).
void ExpectSameGeo(const GeoPoint& a, const GeoPoint& b) {
    EXPECT_NEAR(a.latitude, b.latitude, 4e-8);
    EXPECT_NEAR(a.longitude, b.longitude, 4e-8);
}

TEST_F(Stylus, ADragMovesTheMapWithTheStylusAndSmallOnesDoNothing) {
    const GeoPoint centre = Under(120, 160);
    const GeoPoint left4 = Under(116, 160);
    EXPECT_FALSE(Stroke(50, 50, 52, 53));  // (2, 3): within the minimum size
    ExpectSameGeo(Under(120, 160), centre);
    const int requests = context.redrawRequests;
    EXPECT_TRUE(Stroke(50, 50, 54, 50));  // (4, 0): the map follows the stylus
    ExpectSameGeo(Under(120, 160), left4);
    // Every drag asks for the window again, so that no shifted preview stays on it.
    EXPECT_EQ(context.redrawRequests, requests + 1);
    EXPECT_FALSE(context.dragActive);
    EXPECT_EQ(platform::GetCapture(), nullptr);
}

TEST_F(Stylus, TheThreePixelThresholdHoldsOnlyWhileTheBandExists) {
    context.rubberBand.reset();
    const GeoPoint target = Under(120 - 2, 160 - 3);
    EXPECT_TRUE(Stroke(50, 50, 52, 53));
    ExpectSameGeo(Under(120, 160), target);
}

TEST_F(Stylus, InPerspectiveADragHoldsTheGroundBelowTheHorizon) {
    context.autoZoom = false;
    context.TogglePerspective();
    Paint();
    const i32 h = context.horizonLine + 20;
    ASSERT_GT(h, 10);
    ASSERT_LT(h + 40, 320);
    // Started 10 above the line (horizon + 20), the start moves to it and the end up by 10,
    // then to the line too: a stroke of 15 down counts as none.
    EXPECT_FALSE(Stroke(120, h - 10, 121, h + 5));
    EXPECT_TRUE(Stroke(120, h, 120, h + 30));
}

TEST_F(Stylus, TheDragPreviewShiftsTheMapBufferAndFillsTheUncoveredStrip) {
    Map()->pixels[0] = 0x1234;
    context.OnStylusDown(Window(), 100, 100);
    EXPECT_EQ(platform::GetCapture(), Window());
    context.OnStylusMove(Window(), 130, 100);
    EXPECT_EQ(ScreenPixel(30, 0), 0x1234);
    const u16 background = ColourTo16(Map(), context.Palette().background);
    for (i32 x = 0; x < 30; ++x)
        EXPECT_EQ(ScreenPixel(x, 200), background) << x;
    context.OnStylusUp(Window(), 130, 100);
}

TEST_F(Stylus, TheBandKeepsTheWindowsProportions) {
    RubberBand band;
    band.Begin(Window(), 10, 10);
    IntPoint p{110, 30};
    band.ClampToWindow(p);
    EXPECT_EQ(p, (IntPoint{110, 143}));  // the height follows the width
    p = {400, 30};                       // past the right edge
    band.ClampToWindow(p);
    EXPECT_EQ(p, (IntPoint{239, 10 + static_cast<i32>(229 / 0.75)}));
}

TEST_F(Stylus, ABandWithNoEndInTheWindowsProportionsIsNoBand) {
    RubberBand band;
    band.Begin(Window(), 100, 319);  // on the bottom row
    IntPoint p{50, 330};
    band.ClampToWindow(p);
    EXPECT_EQ(p, (IntPoint{100, 319}));
    // An empty client rectangle (no window) has no proportions at all.
    RubberBand loose;
    loose.Begin(nullptr, 5, 6);
    p = {50, 60};
    loose.ClampToWindow(p);
    EXPECT_EQ(p, (IntPoint{5, 6}));
}

class LandscapeStylus : public Stylus {
protected:
    LandscapeStylus() : Stylus({320, 240}) {}
};

TEST_F(LandscapeStylus, ABandFromTheRightmostColumnDraggedUpIsNoBand) {
    RubberBand band;
    band.Begin(Window(), 319, 100);
    IntPoint p{319, 50};
    band.ClampToWindow(p);
    EXPECT_EQ(p, (IntPoint{319, 100}));
}

TEST_F(Stylus, ABandZoomsToItsRectangleAndASmallOneIsATap) {
    context.SetStylusPan(false);
    const f64 scale = context.GetScale();
    const std::vector<u16> before(display.GetScreen().Pixels().pixels,
                                  display.GetScreen().Pixels().pixels + 240 * 320);
    context.OnStylusDown(Window(), 10, 10);
    context.OnStylusMove(Window(), 110, 30);
    EXPECT_EQ(platform::GetCapture(), Window());
    // The inverted frame is on the screen, (10, 10)-(110, 143).
    EXPECT_NE(ScreenPixel(60, 10), before[10 * 240 + 60]);
    EXPECT_NE(ScreenPixel(10, 100), before[100 * 240 + 10]);
    EXPECT_TRUE(context.OnStylusUp(Window(), 110, 30));
    EXPECT_LT(context.GetScale(), scale);
    EXPECT_EQ(platform::GetCapture(), nullptr);

    // 3 x 3 (made 3 x 4): the map centres where the stylus was lifted.
    Paint();
    const GeoPoint lifted = Under(53, 53);
    context.OnStylusDown(Window(), 50, 50);
    context.OnStylusMove(Window(), 53, 53);
    context.OnStylusUp(Window(), 53, 53);
    ExpectSameGeo(Under(120, 160), lifted);

    // Ended without a move, so never captured: a tap.
    const GeoPoint tapped = Under(30, 40);
    context.OnStylusDown(Window(), 30, 40);
    EXPECT_TRUE(context.OnStylusUp(Window(), 30, 40));
    ExpectSameGeo(Under(120, 160), tapped);
}

TEST_F(Stylus, WithoutARubberBandTheZoomRectangleModeDoesNothing) {
    context.SetStylusPan(false);
    context.rubberBand.reset();
    const GeoPoint centre = Under(120, 160);
    EXPECT_FALSE(Stroke(10, 10, 110, 30));
    ExpectSameGeo(Under(120, 160), centre);
}

TEST_F(Stylus, TheZoomPreviewStretchesTheCentreOrTheBottomAndRefusesBadFactors) {
    const auto dc = Window()->GetDC();
    for (f64 factor : {21.0, 0.04, std::numeric_limits<f64>::quiet_NaN(),
                       std::numeric_limits<f64>::infinity()}) {
        EXPECT_FALSE(context.PreviewZoom(dc.get(), factor)) << factor;
    }
    context.SetScale(context.minScale);
    EXPECT_FALSE(context.PreviewZoom(dc.get(), 2.0));  // beyond the smallest scale
    context.SetScale(10000);

    RasterCanvas* map = Map();
    // Zoom in by 2: the centre 120 x 160 pixels, from (60, 80), fill the view.
    map->pixels[80 * map->width + 60] = 0x1111;
    EXPECT_TRUE(context.PreviewZoom(dc.get(), 2.0));
    EXPECT_EQ(ScreenPixel(0, 0), 0x1111);
    // In perspective the part stretched is the bottom centre, from (60, 160).
    context.perspective = 1.0;
    map->pixels[160 * map->width + 60] = 0x2222;
    EXPECT_TRUE(context.PreviewZoom(dc.get(), 2.0));
    EXPECT_EQ(ScreenPixel(0, 0), 0x2222);

    // Zoom out by 2: half size, bordered on all four sides in plan, on three in perspective.
    const u16 background = ColourTo16(map, context.Palette().background);
    for (i32 y : {318, 319}) {
        for (i32 x : {120, 121})
            map->pixels[y * map->width + x] = 0x3333;
    }
    EXPECT_TRUE(context.PreviewZoom(dc.get(), 0.5));
    EXPECT_EQ(ScreenPixel(120, 319), 0x3333);
    EXPECT_EQ(ScreenPixel(0, 319), background);
    context.perspective = 0.0;
    EXPECT_TRUE(context.PreviewZoom(dc.get(), 0.5));
    EXPECT_EQ(ScreenPixel(120, 319), background);
    EXPECT_EQ(ScreenPixel(120, 239), 0x3333);
}

// A headless backend that notes the cursor it is asked to show.
class CursorBackend final : public platform::VideoBackend {
public:
    explicit CursorBackend(std::vector<bool>& shown) : shown_(shown) {}
    void Poll(std::vector<platform::Message>&, u32) override {}
    void Present(const platform::Bitmap16&) override {}
    void Wake() override {}
    void SetWaitCursor(bool on) override { shown_.push_back(on); }

private:
    std::vector<bool>& shown_;
};

TEST(WaitCursor, ShowsOnTheDisplayWhileAScopeLasts) {
    std::vector<bool> shown;
    platform::Display display(std::make_unique<CursorBackend>(shown), {16, 16});
    WaitCursorScope::Enable(true);
    {
        WaitCursorScope outer;
        WaitCursorScope inner;
        EXPECT_TRUE(WaitCursorScope::Shown());
    }
    WaitCursorScope::Enable(false);
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false}));
}

TEST(StylusWithoutBuffers, PreviewsDrawNothingWithoutAMapBuffer) {
    platform::Display display(platform::MakeHeadlessBackend(), {16, 16});
    platform::PowerNotifications power;
    test::TestWinContext context(power);
    context.SetScreenSize(16, 16);
    const auto dc = display.MainWindow().GetDC();
    const std::vector<u16> before(display.GetScreen().Pixels().pixels,
                                  display.GetScreen().Pixels().pixels + 256);
    EXPECT_FALSE(context.PreviewZoom(dc.get(), 2.0));
    context.PaintScrolled(dc.get(), 3, 3);
    EXPECT_EQ(std::vector<u16>(display.GetScreen().Pixels().pixels,
                               display.GetScreen().Pixels().pixels + 256),
              before);
}

}  // namespace
}  // namespace mv
