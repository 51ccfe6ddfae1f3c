#include "core/window/portrayal/road_label_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "core/window/portrayal/label_box.h"

namespace mv {
namespace {

// The enlarged view rectangle of a 240 x 240 view.
constexpr ViewRect kBorder{-25, -25, 265, 290};

TEST(RoadLabelLayout, RoomIsFourSeventhsOfTheSizePerCharacter) {
    EXPECT_EQ(RoadLabelRoom(7, 14.0), 56);
    EXPECT_EQ(RoadLabelRoom(3, 10.0), 17);  // 17.14
    EXPECT_EQ(RoadLabelRoom(0, 10.0), 0);
    EXPECT_EQ(RoadLabelRoom(1000, 1e300), INT32_MAX);
}

TEST(RoadLabelLayout, OnlyLevelAndUprightSegmentsOnTheRectangleRunAlongItsBorder) {
    struct Case {
        IntPoint a, b;
        bool along;
    };
    const Case cases[] = {
        {{-25, 10}, {-25, 90}, true},   {{265, 90}, {265, 10}, true},
        {{10, -25}, {90, -25}, true},   {{90, 290}, {10, 290}, true},
        {{-25, 10}, {-24, 90}, false},  {{-25, 10}, {40, -25}, false},
        {{10, -24}, {90, -24}, false},  {{0, 10}, {0, 90}, false},
        {{-25, -25}, {-25, -25}, true}, {{10, 100}, {200, 100}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunsAlongBorder(c.a, c.b, kBorder), c.along)
            << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
    }
}

TEST(RoadLabelLayout, EveryStretchLongerThanTheRoomGetsOneLabelInItsMiddle) {
    using Labels = std::vector<std::pair<std::size_t, f64>>;
    struct Case {
        const char* what;
        std::vector<IntPoint> points;
        i32 room;
        Labels labels;
    };
    const Case cases[] = {
        {"no points", {}, 0, {}},
        {"one point", {{10, 10}}, 0, {}},
        {"a short road", {{10, 10}, {40, 10}}, 40, {}},
        {"a road just as long as the room", {{10, 10}, {50, 10}}, 40, {}},
        {"a road a pixel longer", {{10, 10}, {51, 10}}, 40, {{0, 20.5}}},
        {"a bent road", {{0, 0}, {100, 0}, {100, 100}}, 40, {{0, 100.0}}},
        {"a road cut once by the rectangle's top",
         {{0, 0}, {100, 0}, {100, -25}, {150, -25}, {150, 0}, {250, 0}},
         40,
         {{0, 62.5}, {3, 62.5}}},
        {"a road cut twice, three stretches",
         {{0, 100}, {0, -25}, {60, -25}, {60, 100}, {120, 100}, {120, 290}, {200, 290}, {200, 100}},
         40,
         {{0, 62.5}, {2, 187.5}, {6, 95.0}}},
        {"a stretch too short between two long ones",
         {{-25, 0}, {-25, 50}, {-10, 50}, {-10, 60}, {-25, 60}, {-25, 100}, {100, 100}},
         40,
         {{5, 62.5}}},
        {"a road along the border only", {{-25, 0}, {-25, 100}, {0, 100}}, 40, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Labels labels;
        ForEachLabelStretch(c.points, kBorder, c.room, [&](std::size_t first, f64 distance) {
            labels.emplace_back(first, distance);
        });
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(RoadLabelLayout, LabelsReadFromLeftToRightBesideTheRoad) {
    struct Case {
        const char* what;
        std::vector<IntPoint> points;
        f64 distance;
        bool horizontal;
        IntPoint anchor;
        i32 degrees;  // the label's angle in whole degrees
        bool atVertex;
    };
    // Texts of 13 pixels: moved by 5 pixels across the road, or lifted 8 above it.
    const Case cases[] = {
        {"a road to the right", {{0, 0}, {100, 0}}, 50.0, false, {50, 5}, 0, false},
        {"a road to the left", {{100, 0}, {0, 0}}, 50.0, false, {50, 5}, 0, false},
        {"a road down the screen", {{0, 0}, {0, 100}}, 50.0, false, {-5, 50}, 270, false},
        {"a road up the screen", {{0, 100}, {0, 0}}, 50.0, false, {5, 50}, 90, false},
        {"a road up to the left", {{100, 100}, {0, 0}}, 70.71, false, {46, 54}, 315, false},
        {"on the second segment", {{0, 0}, {40, 0}, {40, 100}}, 90.0, false, {35, 50}, 270, false},
        {"exactly on a vertex", {{0, 0}, {50, 0}, {50, 50}}, 50.0, false, {50, 0}, 0, true},
        {"level, above a diagonal road", {{0, 0}, {100, 100}}, 70.71, true, {50, 42}, 0, false},
        // Rounding can leave the distance past the end: the walk stops at the last segment.
        {"past the end of one segment", {{0, 0}, {100, 0}}, 150.0, false, {100, 5}, 0, false},
        {"past the end of the last",
         {{0, 0}, {40, 0}, {40, 40}},
         100.0,
         false,
         {35, 40},
         270,
         false},
        {"before the start", {{0, 0}, {100, 0}}, -20.0, false, {0, 5}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<RoadLabelSpot> spot =
            PlaceOnLine(c.points, c.distance, 13.0, c.horizontal);
        ASSERT_TRUE(spot.has_value());
        EXPECT_EQ(spot->anchor, c.anchor);
        EXPECT_EQ(TenthsToDegrees(spot->angle), c.degrees);
        EXPECT_TRUE(spot->angle >= 0 && (spot->angle <= 900 || spot->angle >= 2700)) << spot->angle;
        EXPECT_EQ(spot->atVertex, c.atVertex);
    }
}

TEST(RoadLabelLayout, NoLabelWithoutASegmentOrADistance) {
    const std::vector<IntPoint> line{{0, 0}, {100, 0}};
    EXPECT_FALSE(PlaceOnLine({}, 0.0, 13.0, false).has_value());
    EXPECT_FALSE(PlaceOnLine(std::span(line).first(1), 0.0, 13.0, false).has_value());
    EXPECT_FALSE(PlaceOnLine(line, std::nan(""), 13.0, false).has_value());
    // Two equal points: the label stands on them.
    const std::vector<IntPoint> dot{{7, 7}, {7, 7}};
    const std::optional<RoadLabelSpot> spot = PlaceOnLine(dot, 0.0, 13.0, false);
    ASSERT_TRUE(spot.has_value());
    EXPECT_TRUE(spot->atVertex);
    EXPECT_EQ(spot->anchor, (IntPoint{7, 7}));
}

}  // namespace
}  // namespace mv
