// The GPS context's paint: the smooth turn of a course-up map at the measured frame rate, what a
// frame draws again by its flags, and the frame durations on the injectable clock.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

#include "core/draw/context/scoped_context_lock.h"
#include "core/gps/test_gps_context.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/geometry/angle_units.h"
#include "nmea_replay/nmea_replay.h"
#include "platform/files/program_folder.h"
#include "platform/window/screen.h"
#include "support/bitmap_surface.h"
#include "support/drawn_pixels.h"
#include "support/error_log_capture.h"
#include "support/fake_bluetooth_radio.h"
#include "support/golden_image.h"
#include "support/held_context_lock.h"
#include "support/manual_clock.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {
constexpr i32 kWidth = 240;
constexpr i32 kHeight = 320;
// Where course-up following keeps the vehicle: the middle, 22.5 % of the height above the bottom.
constexpr IntPoint kVehiclePixel{120, 247};

// One vehicle drawing: the view's rotation and whether it belonged to a turn's intermediate frame.
struct FrameSeen {
    i32 degrees = 0;
    bool turning = false;
};

// A GPS context whose frames can be watched: every vehicle drawing (one a frame) is noted, and
// drawing the map layers takes `layerMs` of the manual clock.
class PaintContext final : public tool::ReplayGpsContext {
public:
    explicit PaintContext(test::ManualClock& clock) : clock_(clock) {}

    void DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override {
        ++layerDraws;
        clock_.Advance(layerMs);
        jGPSContext::DrawLayers(dc, left, top, right, bottom);
    }
    void DrawVehicle(HDC dc, i32 left, i32 top, i32 right, i32 bottom) override {
        frames.push_back({Projection().RotationDeg(), rotationStep});
        jGPSContext::DrawVehicle(dc, left, top, right, bottom);
    }
    bool LockView(bool enter) override { return !viewRefused && jGPSContext::LockView(enter); }

    u32 layerMs = 70;
    int layerDraws = 0;
    bool viewRefused = false;
    std::vector<FrameSeen> frames;

private:
    test::ManualClock& clock_;
};

class CourseUpPaint : public ::testing::Test {
protected:
    CourseUpPaint() {
        clock.ticks = 100000;
        PlaceView();
        context.courseUp = true;
        context.followGps = true;
    }

    // 1:5000 over the street.
    void PlaceView() {
        context.SetScreenSize(kWidth, kHeight);
        context.SetScale(5000);
        context.MoveToGeoPoint(kStreet.latitude, kStreet.longitude);
    }

    void Paint() { context.Paint(window.dc(), platform::Rect{0, 0, kWidth, kHeight}); }

    // The receiver runs and the vehicle, shown at `at` with a good fix, has been drawn.
    void VehicleShownAt(GeoPoint at) {
        context.navigation.receiverRunning = true;
        context.navigation.vehiclePositionTaken = 2;
        const test::HeldContextLock position(context.PositionLock());
        context.navigation.position.quality = 1.0;
        context.navigation.position.speed = 10.0;
        context.navigation.position.course = 90.0;
        context.navigation.position.fix = context.navigation.position.displayed =
            context.navigation.position.predicted = at;
    }

    // A turn to `degrees` asked for as the position processing asks, with a new frame.
    void RequestTurn(f64 degrees) {
        context.RequestRotation(kVehiclePixel.x, kVehiclePixel.y, degrees * kRadiansPerDegree);
        context.RequestRedraw(1);
    }

    // On Zollstrasse in Vaduz, which runs east-west.
    static constexpr GeoPoint kStreet{47.13277 * kRadiansPerDegree, 9.52031 * kRadiansPerDegree};

    test::ManualClock clock;
    PaintContext context{clock};
    test::BitmapSurface window{kWidth, kHeight};
};

TEST_F(CourseUpPaint, TheMapTurnsNinetyDegreesASecondAtTheMeasuredFrameRate) {
    const struct {
        i32 from, to;
        u32 frameMs;
        i32 intermediate;
    } cases[] = {
        {0, 46, 100, 5},     // 46 / (90 / 10 fps)
        {0, 3, 100, 0},      // too little to show: set at once
        {0, -46, 100, 5},    // to the left
        {350, 36, 100, 5},   // across north, the short way
        {10, 200, 100, 18},  // 170 degrees to the left is the short way
        {0, 46, 30, 10},     // frames faster than 50 ms count as 20 fps
        {0, 46, 0, 10},      // no frame measured yet
        {0, 46, 50, 10},     // 50 ms is still 20 fps
        {0, 46, 60, 8},      // 16.7 fps
        {0, 91, 1000, 1},    // one frame a second: one intermediate frame
        {0, 89, 2000, 0},    // slower frames than the turn: none
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.from << " to " << c.to << " at " << c.frameMs << " ms");
        context.SetRotation(kWidth / 2, kHeight / 2, c.from * kRadiansPerDegree);
        const ViewHistoryEntry newest = context.History()[0];
        context.frames.clear();
        context.lastRedrawTime = c.frameMs;
        RequestTurn(c.to);
        Paint();

        const i32 target = ((c.to % 360) + 360) % 360;
        ASSERT_EQ(context.frames.size(), static_cast<std::size_t>(c.intermediate) + 1);
        const f64 turn = std::remainder(c.to - c.from, 360.0);
        f64 turned = 0.0;
        for (i32 i = 0; i < c.intermediate; ++i) {
            EXPECT_TRUE(context.frames[i].turning);
            // Each frame a little further, never past the target.
            const f64 now = std::remainder(context.frames[i].degrees - c.from, 360.0);
            EXPECT_GT(now * turn, turned * turn) << "frame " << i;
            EXPECT_LT(std::abs(now), std::abs(turn)) << "frame " << i;
            turned = now;
        }
        EXPECT_FALSE(context.frames.back().turning);
        EXPECT_EQ(context.frames.back().degrees, target);
        EXPECT_EQ(context.Projection().RotationDeg(), target);
        EXPECT_FALSE(context.rotationStep);
        EXPECT_FALSE(context.rotationPending);
        // Only the last frame counts into the duration; the turn is not recorded as a view.
        EXPECT_EQ(context.lastRedrawTime, context.layerMs);
        EXPECT_EQ(context.History()[0].scale, newest.scale);
        EXPECT_EQ(context.History()[0].point.latitude, newest.point.latitude);
        EXPECT_EQ(context.History()[0].point.longitude, newest.point.longitude);
        EXPECT_TRUE(context.recordHistory);
    }
}

// Course-up, the compass stands in the top left corner, and the message line below it.
TEST_F(CourseUpPaint, NoPixelOfTheCompassLiesWhereTheMessageIsWritten) {
    const ColourRef background = platform::RgbColour(255, 0, 255);
    Paint();
    RasterCanvas* canvas = context.overlaySurface;
    ASSERT_NE(canvas, nullptr);
    const std::optional<platform::Rect> message = test::MessageLineBox(
        context, context.OverlayDC(), *canvas, background, u"<< CANNOT READ FILE >>");
    ASSERT_TRUE(message);

    CanvasClear(canvas, background);
    context.DrawCompass(context.OverlayDC());
    ASSERT_TRUE(test::DrawnBox(*canvas, background));
    EXPECT_FALSE(test::DrawnWithin(*canvas, background, *message));
}

TEST_F(CourseUpPaint, AtCourseNinetyTheRoadEastPointsUp) {
    VehicleShownAt(kStreet);
    Paint();
    RequestTurn(90.0);
    Paint();

    IntPoint vehicle, east, north;
    ASSERT_TRUE(context.GeoToScreen(kStreet.latitude, kStreet.longitude, vehicle));
    EXPECT_EQ(vehicle, kVehiclePixel) << "turned about the vehicle, kept where course-up keeps it";
    // 100 m east and 100 m north of the vehicle.
    const f64 step = 100.0 / 111120.0 * kRadiansPerDegree;
    ASSERT_TRUE(context.GeoToScreen(kStreet.latitude,
                                    kStreet.longitude + step / std::cos(kStreet.latitude), east));
    ASSERT_TRUE(context.GeoToScreen(kStreet.latitude + step, kStreet.longitude, north));
    EXPECT_NEAR(east.x, vehicle.x, 1);
    EXPECT_LT(east.y, vehicle.y - 10);
    EXPECT_NEAR(north.y, vehicle.y, 1);
    EXPECT_LT(north.x, vehicle.x - 10) << "north lies to the left";
}

TEST_F(CourseUpPaint, WithoutACompositionBufferTheTurnIsSkipped) {
    const int attempts = [] {
        const test::ScriptedHeap counting(0, false);
        CanvasDestroy(CanvasCreate(nullptr, kWidth, kHeight));
        return counting.attempts;
    }();
    {
        // The map buffer is made, the composition buffer is refused.
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false, attempts);
        ASSERT_TRUE(context.PrepareBuffers(window.dc(), kWidth, kHeight));
    }
    ASSERT_NE(context.MapDC(), nullptr);
    ASSERT_EQ(context.OverlayDC(), nullptr);
    context.lastRedrawTime = 100;
    RequestTurn(46.0);
    Paint();
    ASSERT_EQ(context.frames.size(), 1u);
    EXPECT_FALSE(context.frames[0].turning);
    EXPECT_EQ(context.Projection().RotationDeg(), 46);
}

TEST_F(CourseUpPaint, NorthUpStandsAtOnceAndLaterRequestsOfZeroChangeNothing) {
    context.SetRotation(kWidth / 2, kHeight / 2, 120.0 * kRadiansPerDegree);
    context.SetCourseUp(false);
    EXPECT_EQ(context.Projection().RotationDeg(), 0);

    GeoPoint centre;
    context.ScreenToGeo(kWidth / 2, kHeight / 2, centre);
    for (int i = 0; i < 3; ++i) {
        context.lastRedrawTime = 100;
        RequestTurn(0.0);
        Paint();
    }
    EXPECT_EQ(context.Projection().RotationDeg(), 0);
    EXPECT_EQ(context.frames.size(), 3u);
    for (const FrameSeen& frame : context.frames)
        EXPECT_FALSE(frame.turning);
    IntPoint shown;
    ASSERT_TRUE(context.GeoToScreen(centre.latitude, centre.longitude, shown));
    EXPECT_EQ(shown, (IntPoint{kWidth / 2, kHeight / 2})) << "the view has not moved";
}

TEST_F(CourseUpPaint, NothingIsPaintedWhileTheStylusDragsOrTheViewIsHeld) {
    for (const bool drag : {true, false}) {
        SCOPED_TRACE(drag ? "stylus drag" : "view lock refused");
        context.dragActive = drag;
        context.viewRefused = !drag;
        window.FillWithPattern();
        const std::vector<u16> shown = window.pixels();
        context.lastRedrawTime = 123;
        context.lastBlitTime = 45;
        context.navigation.routeRedraw = true;
        RequestTurn(90.0);
        Paint();
        EXPECT_EQ(window.pixels(), shown);
        EXPECT_EQ(context.lastRedrawTime, 123u);
        EXPECT_EQ(context.lastBlitTime, 45u);
        EXPECT_TRUE(context.redraw);
        EXPECT_TRUE(context.navigation.routeRedraw);
        EXPECT_TRUE(context.rotationPending);
        EXPECT_EQ(context.layerDraws, 0);
        EXPECT_TRUE(context.frames.empty());
        EXPECT_EQ(context.Projection().RotationDeg(), 0);
    }
}

TEST_F(CourseUpPaint, TheFlagsDecideWhatAFrameDrawsAgain) {
    Paint();  // the buffers and a first frame
    const struct {
        const char* name;
        bool redraw, route;
        int layerDraws, vehicleDraws;
        u32 redrawMs;
    } cases[] = {
        {"nothing new: the last frame copied", false, false, 0, 0, 999},
        {"a route put back: the overlays again", false, true, 0, 1, 999},
        {"the map marked: all of it, measured", true, false, 1, 1, 70},
        {"both", true, true, 1, 1, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        context.layerDraws = 0;
        context.frames.clear();
        context.lastRedrawTime = 999;
        context.redraw = c.redraw;
        context.navigation.routeRedraw = c.route;
        window.Fill(platform::RgbColour(0, 0, 0));
        Paint();
        EXPECT_EQ(context.layerDraws, c.layerDraws);
        EXPECT_EQ(context.frames.size(), static_cast<std::size_t>(c.vehicleDraws));
        EXPECT_EQ(context.lastRedrawTime, c.redrawMs);
        EXPECT_FALSE(context.redraw);
        EXPECT_FALSE(context.navigation.routeRedraw);
        // Whatever was drawn again, the window shows the composition buffer.
        const RasterCanvas* frame = context.overlaySurface;
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(
            std::equal(window.pixels().begin(), window.pixels().end(), frame->pixels.data()));
    }
}

TEST_F(CourseUpPaint, ARequestIsDroppedWhenTheMapDoesNotFollow) {
    context.followGps = false;
    context.lastRedrawTime = 100;
    RequestTurn(46.0);
    Paint();
    EXPECT_FALSE(context.rotationPending);
    EXPECT_EQ(context.Projection().RotationDeg(), 0);
    ASSERT_EQ(context.frames.size(), 1u);

    // A course that is no number turns nothing.
    context.followGps = true;
    RequestTurn(std::nan(""));
    Paint();
    EXPECT_EQ(context.Projection().RotationDeg(), 0);
}

TEST_F(CourseUpPaint, TheLayersTakeTheVehicleBackUntilItIsDrawnOverThem) {
    VehicleShownAt(kStreet);
    context.redraw = true;
    context.PrepareBuffers(window.dc(), kWidth, kHeight);
    context.DrawLayers(context.MapDC(), 0, 0, kWidth, kHeight);
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 1);
    context.navigation.vehiclePositionTaken = 0;
    context.DrawLayers(context.MapDC(), 0, 0, kWidth, kHeight);
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 0) << "a position not taken stays so";

    context.navigation.vehiclePositionTaken = 2;
    context.redraw = true;
    Paint();
    EXPECT_EQ(context.navigation.vehiclePositionTaken, 2) << "drawn again over the new picture";
}

// The sample map over Vaduz turned to course 90 about the vehicle on Zollstrasse: the street
// runs up the screen, the compass points left, the vehicle points up. One intermediate frame
// at 45 degrees comes first at 900 ms a frame.
TEST_F(CourseUpPaint, GoldenFrameOnZollstrasseAtCourseNinety) {
    context.layerMs = 0;
    const std::u16string sample = (platform::ProgramFolder() / "liechtenstein.qmf").u16string();
    ASSERT_EQ(context.OpenDocument(sample), 0);
    PlaceView();
    VehicleShownAt(kStreet);

    platform::Screen screen(platform::Size{kWidth, kHeight});
    const std::unique_ptr<platform::DeviceContext> dc = screen.GetDC();
    context.lastRedrawTime = 900;
    RequestTurn(90.0);
    context.Paint(dc.get(), platform::Rect{0, 0, kWidth, kHeight});

    ASSERT_EQ(context.frames.size(), 2u);
    EXPECT_EQ(context.frames[0].degrees, 45);
    EXPECT_EQ(context.frames[1].degrees, 90);
    EXPECT_TRUE(test::MatchesGolden(screen.Pixels(), MARAVEL_GOLDEN_DIR, "course_up_90"));
}

// Frames painted on this thread while the GPS thread processes fixes and asks for turns under
// the view lock, and the COM-port thread paces dead reckoning by the frame duration: what the
// threads share crosses safely (the suite runs under ThreadSanitizer).
TEST(CourseUpPaintThreads, FramesTurnWhileFixesArrive) {
    test::ErrorLogCapture log;
    test::ManualClock clock;
    test::FakeBluetoothRadio radio;
    test::TestGpsContext context;
    context.comPort = 1;
    context.baudIndex = 0;
    context.radio = &radio;
    context.SetScreenSize(kWidth, kHeight);
    context.SetScale(5000);
    context.courseUp = true;
    context.followGps = true;
    std::atomic<int> turns = 0;
    context.redrawHook = [&] {
        const ScopedLock view(context.ViewLock());
        context.RequestRotation(kVehiclePixel.x, kVehiclePixel.y,
                                (turns++ % 4) * 50.0 * kRadiansPerDegree);
    };
    ASSERT_TRUE(context.GpsOn());
    test::BitmapSurface window(kWidth, kHeight);
    context.SetFixQuality(1.0);
    for (int i = 0; i < 30; ++i) {
        context.SetFix(0.8227 + i * 1e-6, 0.1662, 10.0, 90.0);
        context.dataEvent.Set();
        clock.Advance(100);
        context.Paint(window.dc(), platform::Rect{0, 0, kWidth, kHeight});
    }
    clock.WaitUntil([&] { return context.navigation.fix.Flag() == NewFix::kNone; });
    context.RequestRedraw(1);
    context.Paint(window.dc(), platform::Rect{0, 0, kWidth, kHeight});
    EXPECT_GT(turns, 0);
    auto off = std::async(std::launch::async, [&] { context.GpsOff(0); });
    clock.WaitUntil([&] {
        clock.Advance(100);
        return off.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    });
    off.get();
}

}  // namespace
}  // namespace mv
