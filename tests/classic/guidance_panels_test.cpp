// The older edition's guidance panels: their texts, the metric scale bar, the receiver's status
// bars, what a panel leaves in the context, and the panels as golden images at both densities.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "classic/fonts/symbol_fonts.h"
#include "classic/panels/panel_texts.h"
#include "classic/window/view_state.h"
#include "classic_gps_fixture.h"
#include "core/map/geometry/angle_units.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/gdi_draw.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/contact_sheet.h"
#include "support/golden_image.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

using classic::StatusBars;

std::string Utf8(const std::u16string& text) {
    return platform::Utf16ToUtf8(text);
}

TEST(ClassicPanelTexts, DistancesTimesAndLengths) {
    const struct {
        std::u16string (*format)(i32);
        i32 value;
        const char* text;
    } distances[] = {
        {classic::ManeuverDistanceText, 1000, "1000 м"},
        {classic::ManeuverDistanceText, 1001, "1.0 км"},
        {classic::ManeuverDistanceText, 10000, "10.0 км"},
        {classic::ManeuverDistanceText, 10001, "10 км"},
        {classic::FinishDistanceText, 1000, "1000 м"},
        {classic::FinishDistanceText, 99999, "100.0 км"},
        {classic::FinishDistanceText, 100000, "100 км"},
        {classic::FinishDistanceText, 100600, "101 км"},
    };
    for (const auto& row : distances)
        EXPECT_EQ(Utf8(row.format(row.value)), row.text) << row.value;

    const struct {
        u32 seconds;
        const char* text;
    } times[] = {{59, "59\""},  {5, "05\""},    {60, ":01"},
                 {3599, ":59"}, {3661, "1:01"}, {36000, "10:00"}};
    for (const auto& row : times)
        EXPECT_EQ(Utf8(classic::FinishTimeText(row.seconds)), row.text) << row.seconds;

    const struct {
        f64 kilometres;
        const char* text;
    } lengths[] = {{1.0, "1000 м"},    {0.2504, "250 м"}, {1.04, "1.0 км"},
                   {99.94, "99.9 км"}, {100.0, "100 км"}, {123.5, "124 км"}};
    for (const auto& row : lengths)
        EXPECT_EQ(Utf8(classic::RouteLengthText(row.kilometres)), row.text) << row.kilometres;
}

TEST(ClassicPanelTexts, MetricScaleBarRoundsDownToItsSteps) {
    const struct {
        f64 span;
        f64 bar;
        const char* label;
    } rows[] = {
        {0.5, 0.5, "0.5 m"},      {7.9, 7.0, "7 m"},       {100.0, 100.0, "100 m"},
        {499.0, 450.0, "450 m"},  {740.0, 700.0, "700 m"}, {3200.0, 3000.0, "3.0 km"},
        {7400.0, 7000.0, "7 km"},
    };
    for (const auto& row : rows) {
        const std::optional<classic::MetricScale> scale = classic::MetricScaleFor(row.span);
        ASSERT_TRUE(scale) << row.span;
        EXPECT_EQ(scale->metres, row.bar) << row.span;
        EXPECT_EQ(Utf8(scale->label), row.label) << row.span;
    }
    // The bar's pixels are the quarter's scaled by bar / span: a span of no length divided by 0.
    for (const f64 span :
         {0.0, -3.0, std::numeric_limits<f64>::quiet_NaN(), std::numeric_limits<f64>::infinity()}) {
        EXPECT_FALSE(classic::MetricScaleFor(span)) << span;
    }
}

TEST(ClassicPanelTexts, StatusBarsByQuality) {
    constexpr platform::ColourRef kGreen = 0x0000C800;
    constexpr platform::ColourRef kRed = 0x000000FF;
    const struct {
        f32 quality;
        StatusBars::Kind kind;
        platform::ColourRef colour;
        i32 outlined;
    } rows[] = {
        {1.5f, StatusBars::Kind::kBars, kGreen, 0},
        {2.0f, StatusBars::Kind::kBars, kGreen, 1},
        {9.9f, StatusBars::Kind::kBars, kGreen, 4},
        {12.0f, StatusBars::Kind::kBars, kGreen, 5},
        {-1.0f, StatusBars::Kind::kBars, kRed, 5},
        {-1.5f, StatusBars::Kind::kNoSignal, 0, 0},
        {-3.0f, StatusBars::Kind::kNone, 0, 0},
        {std::numeric_limits<f32>::quiet_NaN(), StatusBars::Kind::kNone, 0, 0},
    };
    for (const auto& row : rows) {
        const StatusBars bars = classic::StatusBarsFor(row.quality, false);
        EXPECT_EQ(bars.kind, row.kind) << row.quality;
        EXPECT_EQ(bars.colour, row.colour) << row.quality;
        EXPECT_EQ(bars.outlined, row.outlined) << row.quality;
    }
    EXPECT_EQ(classic::StatusBarsFor(5.0f, true).colour, 0x00008000u);
    EXPECT_EQ(classic::StatusBarsFor(-0.5f, true).colour, 0x00000080u);
}

// A GPS context over a view of Liechtenstein with no map, its receiver taken as running, and a
// window bitmap that its paints are copied to.
class PanelScene {
public:
    static constexpr GeoPoint kCentre{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree};

    PanelScene(i32 width, i32 height)
        : width_(width),
          height_(height),
          window_(platform::CreateCompatibleBitmap(nullptr, width, height)) {
        fonts_.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
        dc_->SelectBitmap(window_->Get());
        classic::PlaceView(context, {width, height, kCentre, 5000.0, 0.0});
        context.courseUp = false;
        context.running = true;
        context.positionState = 1;
        context.quality = 5.0f;
        context.speed = 12.0;
        context.course = 30.0;
        context.follow = true;
        context.shownPosition = ScreenPoint(width / 2, height * 2 / 3);
        context.predictedPosition = ScreenPoint(width / 2 + 6, height * 2 / 3 - 10);
        const platform::LockGuard lock(context.PositionLock());
        context.position = ScreenPoint(width / 2 - 14, height * 2 / 3 + 12);
    }
    ~PanelScene() { context.running = false; }

    GeoPoint ScreenPoint(i32 x, i32 y) const {
        GeoPoint geo;
        context.ScreenToGeo(x, y, geo);
        return geo;
    }
    // The next manoeuvre as a guidance step leaves it.
    void Maneuver(i16 turn, i32 toManeuver) {
        const i16 sides[] = {-90, 45};
        context.SetManeuverState(15400, toManeuver, turn, 0, 2, sides, 754);
    }
    void Paint() {
        context.redraw = true;
        context.Paint(dc_.get(), platform::Rect{0, 0, width_, height_});
    }
    const platform::Bitmap16& Pixels() const { return window_->Pixels(); }

    test::RecordingGpsContext context;

private:
    i32 width_;
    i32 height_;
    classic::SymbolFonts fonts_;
    std::optional<platform::MemoryBitmap> window_;
    std::unique_ptr<platform::DeviceContext> dc_ = platform::CreateCompatibleDC(nullptr);
};

TEST(ClassicGuidancePanel, APaintShowsTheManeuverOnceAndMarksTheVehicleDrawn) {
    PanelScene scene(240, 320);
    scene.Maneuver(90, 350);
    scene.Paint();
    EXPECT_TRUE(scene.context.panelShown);
    EXPECT_EQ(scene.context.distanceToManeuver, 0);
    EXPECT_EQ(scene.context.positionState, 2);
    EXPECT_EQ(scene.context.markerPoint.load(), (IntPoint{120, 213}));
    // A quarter of 240 pixels at 96 dpi and 1:5000 spans 79 m.
    EXPECT_EQ(Utf8(scene.context.overlayTexts.scale), "50 m");
    // Without a new step the next paint has no manoeuvre, and without a route no length.
    scene.Paint();
    EXPECT_FALSE(scene.context.panelShown);
}

TEST(ClassicGuidancePanel, ScaleBarBySetting) {
    PanelScene scene(240, 320);
    scene.context.showScale = 0;
    scene.Paint();
    EXPECT_EQ(Utf8(scene.context.overlayTexts.scale), "");
    scene.context.showScale = 2;
    scene.Paint();
    EXPECT_EQ(Utf8(scene.context.overlayTexts.scale), "1 : 5 000");
}

// The panels of one screen in a contact sheet: the four panel styles, the finish, the markers
// with a fix (moving) and without one.
void ComparePanels(const char* dpi, i32 width, i32 height, const std::string& golden) {
    const test::ScopedEnv density("MARAVEL_DPI", std::string(dpi));
    test::ContactSheet sheet(width, height, 4, 2);
    const struct {
        const char* what;
        u8 style;
        i16 turn;
        f32 quality;
    } tiles[] = {
        {"style 0", 0, 90, 5.0f},        {"style 1: big", 1, -45, 9.9f},
        {"style 2: disc", 2, 135, 1.5f}, {"style 3: big on a disc", 3, 0, 12.0f},
        {"finish", 0, -7200, 5.0f},      {"no fix", 0, 90, -0.5f},
        {"no signal", 0, 90, -1.5f},     {"night", 3, -90, 5.0f},
    };
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        SCOPED_TRACE(tiles[i].what);
        PanelScene scene(width, height);
        scene.context.panelStyle = tiles[i].style;
        scene.context.quality = tiles[i].quality;
        if (i == 7) scene.context.SetNightPalette(true);
        scene.Maneuver(tiles[i].turn, 350);
        scene.Paint();
        sheet.Put(static_cast<i32>(i % 4), static_cast<i32>(i / 4), scene.Pixels());
    }
    EXPECT_TRUE(test::MatchesGolden(sheet.Bitmap(), MARAVEL_GOLDEN_DIR, golden));
}

TEST(ClassicGuidancePanelGolden, StylesFinishAndMarkersAt96Dpi) {
    ComparePanels("96", 240, 320, "classic_panels_240x320");
}

TEST(ClassicGuidancePanelGolden, StylesFinishAndMarkersAt192Dpi) {
    ComparePanels("192", 480, 640, "classic_panels_480x640_192dpi");
}

}  // namespace
}  // namespace mv
