// Road names through Draw: one label on every long enough stretch of the visible road, kept clear
// of the labels before it, level with a mark on the road in the horizontal mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "core/window/portrayal/label_box_buffer.h"

namespace mv {
namespace {

using test::IntAttribute;

constexpr ColourRef kLabelBackground = 0xFFFFFF;

class RoadLabels : public test::PortrayalFixture {
protected:
    // A road's name of 10 points centred on the road, in red.
    void AddRoadName(test::PixelCell& cell, std::vector<IntPoint> points,
                     std::u16string_view text) {
        cell.AddLineObject(kClassSymbol, std::move(points),
                           {cell.Text(1668, text), IntAttribute(1666, 6), IntAttribute(1667, 24),
                            IntAttribute(16560, 0x0000FF)});
    }
    // The pixels one frame of the cell inks.
    std::vector<IntPoint> Inked(const test::PixelCell& cell) {
        const RasterCanvas* map = DrawFrame(cell, kLabelBackground);
        const u16 background = ColourTo16(map, kLabelBackground);
        std::vector<IntPoint> inked;
        for (i32 y = 0; y < map->height; ++y) {
            for (i32 x = 0; x < map->width; ++x) {
                if (map->pixels[y * map->width + x] != background) inked.push_back({x, y});
            }
        }
        delete context.attachedCharts;
        return inked;
    }
    std::size_t InkedPixels(const test::PixelCell& cell) { return Inked(cell).size(); }
    std::size_t StoredLabels() const { return GetLabelBoxBuffer().Count() / 4; }
    std::span<const IntPoint> StoredBoxes() const { return GetLabelBoxBuffer().Points(); }
};

TEST_F(RoadLabels, EachLongEnoughStretchOfTheVisibleRoadGetsOneLabel) {
    struct Case {
        const char* what;
        std::vector<IntPoint> road;
        std::size_t labels;
    };
    // "Road" at 10 points needs 30 pixels.
    const Case cases[] = {
        {"a short road", {{100, 100}, {125, 100}}, 0},
        {"a road just long enough", {{100, 100}, {132, 100}}, 1},
        {"a long road inside the view", {{20, 100}, {220, 100}}, 1},
        {"a bent road", {{20, 100}, {120, 100}, {120, 220}}, 1},
        // Leaving the view at its top and coming back: two stretches, one either side.
        {"a road cut once",
         {{20, 100}, {60, 100}, {60, -400}, {180, -400}, {180, 100}, {220, 100}},
         2},
        // Out at the top and out at the left: three stretches.
        {"a road cut twice",
         {{20, 200},
          {60, 200},
          {60, -400},
          {120, -400},
          {120, 150},
          {-400, 150},
          {-400, 40},
          {220, 40}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PixelCell cell = NewCell();
        AddRoadName(cell, c.road, u"Road");
        const std::size_t inked = InkedPixels(cell);
        EXPECT_EQ(StoredLabels(), c.labels);
        EXPECT_EQ(inked > 0, c.labels > 0);
    }
}

TEST_F(RoadLabels, TheSecondOfTwoCrossingRoadsLosesItsLabel) {
    test::PixelCell cell = NewCell();
    AddRoadName(cell, {{20, 120}, {220, 120}}, u"Lettstrasse");
    AddRoadName(cell, {{120, 20}, {120, 220}}, u"Giessenstrasse");
    AddRoadName(cell, {{20, 20}, {220, 20}}, u"Postgass");
    InkedPixels(cell);
    EXPECT_EQ(StoredLabels(), 2u);
}

TEST_F(RoadLabels, AHorizontalLabelIsLevelAndMarksItsRoadPoint) {
    // Spaces ink nothing: whatever is inked is the mark.
    test::PixelCell cell = NewCell();
    AddRoadName(cell, {{20, 20}, {220, 220}}, u"      ");
    EXPECT_EQ(InkedPixels(cell), 0u);
    EXPECT_EQ(StoredLabels(), 1u);
    EXPECT_NE(StoredBoxes()[0].y, StoredBoxes()[2].y);

    context.horizontalText = true;
    const std::vector<IntPoint> mark = Inked(cell);
    ASSERT_FALSE(mark.empty());
    ASSERT_EQ(StoredLabels(), 1u);
    // Level: the base line's two ends share their row, above the road's middle at (120, 120).
    const i32 baseline = StoredBoxes()[0].y;
    EXPECT_EQ(baseline, StoredBoxes()[2].y);
    EXPECT_LT(baseline, 120);
    // The mark is a small glyph on the road's middle, wholly below the text's base line.
    const auto [left, right] = std::minmax_element(
        mark.begin(), mark.end(), [](IntPoint a, IntPoint b) { return a.x < b.x; });
    const auto [top, bottom] = std::minmax_element(
        mark.begin(), mark.end(), [](IntPoint a, IntPoint b) { return a.y < b.y; });
    EXPECT_NEAR((left->x + right->x) / 2.0, 120.0, 1.0);
    EXPECT_NEAR((top->y + bottom->y) / 2.0, 120.0, 1.0);
    EXPECT_LE(right->x - left->x, 6);
    EXPECT_GT(top->y, baseline);
}

TEST_F(RoadLabels, ALabelOnTheMiddleVertexStandsLevelAndClaimsNoRoom) {
    test::PixelCell cell = NewCell();
    AddRoadName(cell, {{20, 100}, {120, 100}, {120, 200}}, u"Road");
    EXPECT_GT(InkedPixels(cell), 0u);
    EXPECT_EQ(StoredLabels(), 0u);
}

TEST_F(RoadLabels, ARoadLabelWithoutTextOrBeyondItsScalesShowsNothing) {
    for (const bool limited : {false, true}) {
        test::PixelCell cell = NewCell();
        if (limited) {
            cell.AddLineObject(kClassSymbol, {{20, 100}, {220, 100}},
                               {cell.Text(1668, u"Road"), IntAttribute(133, 1)});
        } else {
            cell.AddLineObject(kClassSymbol, {{20, 100}, {220, 100}}, {});
        }
        EXPECT_EQ(InkedPixels(cell), 0u);
        EXPECT_EQ(StoredLabels(), 0u);
    }
}

TEST_F(RoadLabels, AVisiblePieceOfManyPointsIsLabelled) {
    // A point on every row up the middle: the visible piece has more points than a piece keeps
    // on the stack.
    std::vector<IntPoint> road;
    for (i32 y = 238; y > 38; --y)
        road.push_back({120, y});
    test::PixelCell cell = NewCell();
    AddRoadName(cell, road, u"Road");
    context.perspective = 1.0;
    EXPECT_GT(InkedPixels(cell), 0u);
    EXPECT_EQ(StoredLabels(), 1u);
}

TEST_F(RoadLabels, PerspectiveLabelsTheVisiblePartOfTheRoad) {
    test::PixelCell cell = NewCell();
    AddRoadName(cell, {{100, 236}, {140, 236}}, u"Road");
    AddRoadName(cell, {{120, 230}, {120, -400}}, u"Street");
    context.perspective = 1.0;
    EXPECT_GT(InkedPixels(cell), 0u);
    EXPECT_EQ(StoredLabels(), 2u);
}

}  // namespace
}  // namespace mv
