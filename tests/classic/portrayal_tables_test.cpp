// The edge cases of the older edition's portrayal that need a real cell or the frame's state:
// the classic reading of scaled attributes, arcs and their radii, the culling of point symbols,
// the 127 boxes the frame keeps, and which of two crossing names is written.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "classic/draw/arc_polyline.h"
#include "classic/draw/area_fill.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/fonts/text_box.h"
#include "classic_portrayal_fixture.h"
#include "core/window/portrayal/frame_reach.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "grid_chart.h"

namespace mv {
namespace {

using test::FloatAttribute;
using test::IntAttribute;

TEST(ClassicScaledAttribute, ScalesFloatsHalfAwayFromZeroAndTakesIntegersAsPixels) {
    test::PixelCell cell(4.0);
    const struct {
        std::string name;
        cellwriter::CellAttribute attribute;
        f64 factor;
        i32 expected;
    } cases[] = {
        {"an f32 times the factor", FloatAttribute(127, 20.0f), 0.04, 1},
        {"a half rounds away from zero", FloatAttribute(127, 12.5f), 1.0, 13},
        {"a negative half too", FloatAttribute(127, -12.5f), 1.0, -13},
        {"an f64 of the pool", cell.Double(127, 2.5), 1.0, 3},
        {"an integer is pixels already", IntAttribute(127, 20), 0.04, 20},
        {"a negative integer too", IntAttribute(127, -7), 100.0, -7},
        {"beyond 32 bits saturates", FloatAttribute(127, 1e30f), 1.0, 2147483647},
    };
    for (const auto& c : cases) {
        cell.Object(1657, {c.attribute});
    }
    jChart chart;
    ASSERT_EQ(test::ReadCell(chart, cell.contents), kChartLoaded);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const ChartObject object = chart.GetObject(static_cast<u32>(i));
        const auto attribute = FindAttribute(object, 127);
        ASSERT_TRUE(attribute) << cases[i].name;
        EXPECT_EQ(classic::GetScaledAttribute(chart, *attribute, cases[i].factor),
                  cases[i].expected)
            << cases[i].name;
    }
}

TEST(ClassicArcPolyline, RunsClockwiseFromTheStartBearingWithinOneTurn) {
    const DoublePoint centre{100.0, 100.0};
    const struct {
        std::string name;
        i32 start, end, rotation;
        std::size_t count;
        IntPoint first, last;
    } cases[] = {
        {"bearings 0 and 900: three quarters from up through right to the left",
         0,
         900,
         0,
         136,
         {100, -100},
         {-100, 100}},
        {"equal bearings: one point", 450, 450, 0, 1, {-41, -41}, {-41, -41}},
        {"0 to 3600 point the same way: one point", 0, 3600, 0, 1, {100, -100}, {100, -100}},
        {"3600 to 0: the whole circle", 3600, 0, 0, 181, {100, -100}, {100, -100}},
        {"the view's rotation turns both", 0, 900, 900, 136, {-100, 100}, {100, 300}},
        {"bearings turns apart are folded wholly: still within one turn",
         7000,
         -7000,
         0,
         161,
         {168, -88},
         {32, -88}},
    };
    for (const auto& c : cases) {
        const std::vector<IntPoint> arc =
            classic::ArcPolyline(centre, 200.0, c.start, c.end, c.rotation);
        EXPECT_EQ(arc.size(), c.count) << c.name;
        EXPECT_LE(arc.size(), 182u) << c.name;
        ASSERT_FALSE(arc.empty()) << c.name;
        EXPECT_EQ(arc.front(), c.first) << c.name;
        EXPECT_EQ(arc.back(), c.last) << c.name;
    }
}

TEST(ClassicPointCulling, KeepsFiftyPixelsAroundAndLeavesTheTopSixthOut) {
    const ViewRect rect{0, 0, 240, 300};
    const struct {
        std::string name;
        IntPoint at;
        bool shown;
    } cases[] = {
        {"49 pixels left", {-49, 150}, true},   {"50 pixels left", {-50, 150}, true},
        {"51 pixels left", {-51, 150}, false},  {"51 pixels right", {291, 150}, false},
        {"50 pixels below", {100, 350}, true},  {"51 pixels below", {100, 351}, false},
        {"in the top sixth", {100, 49}, false}, {"on its lower edge", {100, 50}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InPerspectivePointBox(AsDouble(c.at), rect), c.shown) << c.name;
}

TEST(ClassicTextBoxes, AfterTheHundredAndTwentySeventhTextsAreTestedButNotKept) {
    LabelBoxBuffer& placed = GetLabelBoxBuffer();
    placed.Clear();
    const auto box = [](i32 column, i32 row) {
        return classic::ClassicTextBox({column * 30, row * 20}, 2, 10, 0, 0);
    };
    // 127 texts in a grid, none over another.
    for (i32 i = 0; i < 127; ++i)
        ASSERT_TRUE(classic::ClaimTextBox(true, box(i % 10, i / 10))) << i;
    EXPECT_EQ(placed.Count(), 508u);
    EXPECT_FALSE(classic::ClaimTextBox(true, box(3, 4))) << "over a kept one";
    EXPECT_TRUE(classic::ClaimTextBox(true, box(20, 20))) << "free: drawn";
    EXPECT_TRUE(classic::ClaimTextBox(true, box(20, 20))) << "the one before was not kept";
    EXPECT_EQ(placed.Count(), 508u);
    EXPECT_TRUE(classic::ClaimTextBox(false, box(3, 4))) << "without collision anything goes";
    placed.Clear();
}

TEST(ClassicAreaFill, IsLeftOutWhenItsFirstPartIsProjectedBeyondTheLimits) {
    const struct {
        std::string name;
        std::vector<platform::Point> outline;
        std::size_t firstPart;
        bool filled;
    } cases[] = {
        {"on the limits", {{-32000, 0}, {32000, 32000}, {0, -90000}}, 3, true},
        {"beyond on the right", {{0, 0}, {32001, 0}, {0, 10}}, 3, false},
        {"beyond on the left", {{-32001, 0}, {0, 0}, {0, 10}}, 3, false},
        {"beyond below", {{0, 0}, {10, 32001}, {0, 10}}, 3, false},
        {"a later part may reach beyond", {{0, 0}, {10, 0}, {0, 10}, {99999, 0}}, 3, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classic::WithinPolygonLimits(c.outline, c.firstPart), c.filled) << c.name;
}

class ClassicLineNames : public test::ClassicPortrayalFixture {};

TEST_F(ClassicLineNames, OfTwoCrossingNamesTheFirstInFeatureOrderIsWritten) {
    const struct {
        std::string name;
        bool collision;
        bool horizontal;
        u32 labels;
    } cases[] = {
        {"crossing boxes: the second name is left out", true, false, 1},
        {"without label collision both are written", false, false, 2},
        {"level texts cross too", true, true, 1},
    };
    for (const auto& c : cases) {
        test::PixelCell cell = NewCell();
        // Both centred on their middles, where the lines cross.
        cell.AddLineObject(1654, {{20, 120}, {220, 120}},
                           {cell.Text(1668, u"Landstrasse"), IntAttribute(1666, 6),
                            IntAttribute(1667, 24), IntAttribute(16560, 0x00FF0000)});
        cell.AddLineObject(1654, {{120, 20}, {120, 220}},
                           {cell.Text(1668, u"Herrengasse"), IntAttribute(1666, 6),
                            IntAttribute(1667, 24), IntAttribute(16560, 0x000000FF)});
        Attach(cell);
        context.labelCollision = c.collision;
        context.horizontalTexts = c.horizontal;
        Draw();
        EXPECT_EQ(Presentation().LastFrame().labels, c.labels) << c.name;
        EXPECT_GT(Count(0x00FF0000), 0u) << c.name << ": the first keeps its name";
        EXPECT_EQ(Count(0x000000FF) > 0, c.labels == 2) << c.name;
    }
}

TEST_F(ClassicLineNames, ARunGetsItsNameOnlyWhenLongerThanTheEstimate) {
    // "Abc" of 14 pixels needs round(3 x 14 x 4/7) = 24 pixels.
    const struct {
        i32 length;
        u32 labels;
    } cases[] = {{24, 0}, {25, 1}, {48, 1}};
    for (const auto& c : cases) {
        test::PixelCell cell = NewCell();
        cell.AddLineObject(1654, {{100, 120}, {100 + c.length, 120}},
                           {cell.Text(1668, u"Abc"), IntAttribute(1661, 14)});
        Attach(cell);
        Draw();
        EXPECT_EQ(Presentation().LastFrame().labels, c.labels) << c.length;
    }
}

}  // namespace
}  // namespace mv
