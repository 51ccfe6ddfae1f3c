// The older edition's road edits and traffic jams over a small routing map: a start line, a
// direct line and a detour of three lines to the finish line (the ladder of the route fixtures).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classic/draw/classic_turn_glyphs.h"
#include "classic/draw/pres_inform.h"
#include "classic/draw/road_signs.h"
#include "classic/draw/screen_context.h"
#include "classic/fonts/symbol_fonts.h"
#include "classic/window/view_state.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/road_edits.h"
#include "platform/device/power_notifications.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/classic_routing_screen.h"
#include "support/error_log_capture.h"
#include "support/golden_image.h"
#include "support/road_archive.h"
#include "support/route_fixtures.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

TEST(ClassicJamColour, RunsFromRedThroughYellowToGreen) {
    const struct {
        i32 value;
        platform::ColourRef colour;
        const char16_t* text;
    } cases[] = {
        {0, platform::RgbColour(255, 0, 0), u"0"},
        // 5.1 x 25 = 127.5, rounded up.
        {25, platform::RgbColour(255, 128, 0), u"25"},
        {50, platform::RgbColour(255, 255, 0), u"50"},
        {75, platform::RgbColour(128, 255, 0), u"75"},
        {100, platform::RgbColour(0, 255, 0), u"100"},
        {150, platform::RgbColour(0, 255, 0), u"150"},
    };
    for (const auto& c : cases) {
        const classic::JamLook look = classic::JamColour(c.value);
        EXPECT_EQ(look.colour, c.colour) << c.value;
        EXPECT_EQ(look.text, c.text) << c.value;
    }
}

TEST(ClassicTurnGlyphs, TellSharpFromSlightTurnsEitherWay) {
    const struct {
        f64 degrees;
        const char16_t* glyphs;
    } cases[] = {{30.0, u"lmn"}, {-30.0, u"opq"}, {10.0, u"rmn"},  {-10.0, u"spq"},
                 {0.0, u"rmn"},  {20.0, u"rmn"},  {-20.0, u"spq"}, {180.0, u"lmn"}};
    for (const auto& c : cases) {
        EXPECT_EQ(classic::ClassicTurnGlyphs(c.degrees * kRadiansPerDegree), c.glyphs) << c.degrees;
    }
}

// The ladder with no turn from the start line onto the direct line.
class ClassicRoadEdits : public test::ClassicRoutingScreen {
protected:
    ClassicRoadEdits() : ClassicRoutingScreen(test::LadderCell(test::LadderVariant::NoTurn)) {}

    // Jams on the direct line both ways alike (25), on the first detour line one way (75) and
    // on the second the other (0).
    void ApplyJams() {
        const u32 roads[] = {2, 3, 4};
        const i32 forward[] = {25, 75, -1};
        const i32 reverse[] = {25, -1, 0};
        EXPECT_EQ(context.ApplyTrafficJams(roads, forward, reverse), 3);
    }
};

TEST_F(ClassicRoadEdits, JamEntriesKeepTheirWaysAndSkipRoadsBeyondEighteenBits) {
    ASSERT_NE(chart, nullptr);
    const test::ErrorLogCapture log;
    // 262146 would be written as road 2 in the entry's 18 bits.
    const u32 roads[] = {2, 3, 4, 262146, 0, 99};
    const i32 forward[] = {25, 75, -1, 10, 10, 10};
    const i32 reverse[] = {25, -1, 0, 10, 10, 10};
    ASSERT_EQ(context.ApplyTrafficJams(roads, forward, reverse), 3);
    const std::vector<u32> entries(context.GetTrafficJams().begin(),
                                   context.GetTrafficJams().end());
    EXPECT_EQ(entries, (std::vector<u32>{(2u << 8) | 25u,
                                         (3u << 8) | 75u | classic::jWinContext::kJamFirstWay,
                                         (4u << 8) | classic::jWinContext::kJamSecondWay}));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("262146"), std::string::npos);
    context.ClearTrafficJams();
    EXPECT_TRUE(context.GetTrafficJams().empty());
}

TEST_F(ClassicRoadEdits, OneWayArrowsPointTheWayOneMayDrive) {
    ASSERT_NE(chart, nullptr);
    // Line 2 runs from (1000,0) to (3000,0).
    const IntPoint first = Screen({1000, 0}), last = Screen({3000, 0});
    const struct {
        i32 code;
        std::optional<IntPoint> start;
    } cases[] = {{1, first}, {2, last}, {0, std::nullopt}, {3, std::nullopt}};
    context.roadEditBits = 1;
    for (const auto& c : cases) {
        SetRoadOneWay(context, 2, c.code);
        std::vector<classic::DrawnGlyph> glyphs;
        Presentation().SetGlyphObserver(
            [&](const classic::DrawnGlyph& glyph) { glyphs.push_back(glyph); });
        Paint();
        if (!c.start) {
            EXPECT_TRUE(glyphs.empty()) << c.code;
            continue;
        }
        ASSERT_GE(glyphs.size(), 2u) << c.code;
        EXPECT_EQ(glyphs.front().code, u'j');
        EXPECT_NEAR(glyphs.front().at.x, c.start->x, 1) << c.code;
        // Every 10 points along the road, written the way of driving.
        const i32 step = glyphs[1].at.x - glyphs[0].at.x;
        EXPECT_NEAR(std::abs(step), 10 * context.PixelsPerPoint(), 1) << c.code;
        EXPECT_EQ(step > 0, c.code == 1) << c.code;
    }
}

TEST_F(ClassicRoadEdits, JamsFarOffAreColouredRoadsAndNearerSigns) {
    ASSERT_NE(chart, nullptr);
    ApplyJams();
    const platform::ColourRef orange = platform::RgbColour(255, 128, 0);
    // Five times the reference scale of 10000 and beyond: the roads in their colours.
    Place(60000.0);
    Paint();
    EXPECT_GT(Pixels(orange), 0u);
    const std::size_t far = Pixels(orange);
    Place(40000.0);
    Paint();
    // A disk of the value instead: far fewer pixels in the road's colour.
    EXPECT_GT(Pixels(orange), 0u);
    EXPECT_NE(Pixels(orange), far);
}

TEST_F(ClassicRoadEdits, EditsAndJamsMatchTheirGoldenImages) {
    ASSERT_NE(chart, nullptr);
    SetRoadOneWay(context, 2, 1);
    SetRoadOneWay(context, 4, 2);
    SetRoadSpeedClasses(context, 5, 25, 75);
    ApplyJams();
    context.roadEditBits = 7;
    const char* golden = MARAVEL_GOLDEN_DIR;
    Paint();
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_road_edits_plan"));
    // Placed so that the jammed roads lie in the tilted view, which shows jams only.
    Place(40000.0, {2000, -8000});
    context.SetPerspective(0.2f);
    Paint();
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_jams_tilted"));
    context.SetPerspective(0.0f);
    Place(20000.0);
    context.SetNightPalette(true);
    Paint();
    EXPECT_TRUE(test::MatchesGolden(screen->Pixels(), golden, "classic_road_edits_night"));
}

// One one-way road of 400 points, far more than a work buffer of a few points per displayed
// road would hold.
cellwriter::RoadCell LongOneWayCell() {
    cellwriter::RoadCell cell;
    std::vector<IntPoint> points;
    for (i32 i = 0; i < 400; ++i)
        points.push_back({i * 10, (i % 2) * 4});
    cell.AddRoad({test::Along(cell.AddLine(points))}, 2, 50);
    return cell;
}

class ClassicLongRoad : public test::ClassicRoutingScreen {
protected:
    ClassicLongRoad() : ClassicRoutingScreen(LongOneWayCell()) {}
};

TEST_F(ClassicLongRoad, ArrowsRunAlongTheWholeOfARoadLongerThanAFewPoints) {
    ASSERT_NE(chart, nullptr);
    std::vector<classic::DrawnGlyph> glyphs;
    Presentation().SetGlyphObserver(
        [&](const classic::DrawnGlyph& glyph) { glyphs.push_back(glyph); });
    context.roadEditBits = 1;
    Paint();
    ASSERT_FALSE(glyphs.empty());
    const IntPoint first = Screen({0, 0}), last = Screen({3990, 4});
    EXPECT_NEAR(glyphs.front().at.x, first.x, 1);
    // The last arrow lies within one advance of the road's end.
    EXPECT_NEAR(glyphs.back().at.x, last.x, 10 * context.PixelsPerPoint() + 1);
}

}  // namespace
}  // namespace mv
