#include "core/draw/portrayal/dash_piece_polygons.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kNaN;

PerspectiveTransform Perspective240x320() {
    PerspectiveTransform transform;
    EXPECT_TRUE(transform.Setup(240, 320));
    return transform;
}

DashStyle Style(f64 halfWidth, bool hollow, bool perspective) {
    DashStyle style;
    style.Init(1, halfWidth, hollow, {0, 0}, {239, 319}, perspective, nullptr);
    return style;
}

std::vector<DoublePoint> Projected(const PerspectiveTransform& transform,
                                   std::vector<DoublePoint> points) {
    for (DoublePoint& p : points)
        EXPECT_TRUE(transform.Project(p.x, p.y, p.x, p.y)) << p.x << "," << p.y;
    return points;
}

void ExpectPoints(std::span<const DoublePoint> actual, const std::vector<DoublePoint>& expected,
                  const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << what << " " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << what << " " << i;
    }
}

TEST(ArrowPiecePolygon, PlanView) {
    const PerspectiveTransform unused;
    const DashPiece piece{{10, 10}, {30, 10}};
    // FastSqrt(3 x 3 + 20 x 20) = 20.2: the inner tip lies 20.2 / 3 along, the inner base half
    // width is 3 - 23.2 / 20.
    const f64 innerTip = 10 + 20.2 / 3;
    struct Case {
        const char* what;
        bool hollow;
        std::vector<DoublePoint> points;
    };
    const Case cases[] = {
        {"solid", false, {{10, 10}, {30, 7}, {30, 13}, {10, 10}}},
        {"hollow",
         true,
         {{10, 10},
          {30, 7},
          {30, 13},
          {10, 10},
          {innerTip, 10},
          {29, 8.16},
          {29, 11.84},
          {innerTip, 10}}},
    };
    for (const Case& c : cases) {
        ExpectPoints(ArrowPiecePolygon(piece, Style(3, c.hollow, false), unused).Points(), c.points,
                     c.what);
    }
}

TEST(ArrowPiecePolygon, PerspectiveViewProjectsAndClips) {
    const PerspectiveTransform transform = Perspective240x320();
    // The hollow outline is 0.15 wide here: inner tip 20.2 / 3 x 0.15 along, inner base half
    // width 3 - 23.2 / 20 x 0.15.
    const f64 tip = 110 + 20.2 / 3 * 0.15;
    const f64 base = 3 - 23.2 / 20 * 0.15;
    ExpectPoints(
        ArrowPiecePolygon({{110, 300}, {130, 300}}, Style(3, false, true), transform).Points(),
        Projected(transform, {{110, 300}, {130, 297}, {130, 303}, {110, 300}}), "solid");
    ExpectPoints(
        ArrowPiecePolygon({{110, 300}, {130, 300}}, Style(3, true, true), transform).Points(),
        Projected(transform, {{110, 300},
                              {130, 297},
                              {130, 303},
                              {110, 300},
                              {tip, 300},
                              {129.85, 300 - base},
                              {129.85, 300 + base},
                              {tip, 300}}),
        "hollow");

    struct Case {
        const char* what;
        DashPiece piece;
    };
    // The clip rectangle is (-100, 20, 339, 419) in window pixels.
    for (const Case& c : {Case{"projected above the clip top", {{110, 0}, {130, 0}}},
                          Case{"projected left of the clip", {{-100, 300}, {-80, 300}}},
                          Case{"projected right of the clip", {{320, 300}, {340, 300}}},
                          Case{"projected below the clip bottom", {{110, 350}, {130, 350}}},
                          Case{"behind the eye", {{110, 400}, {130, 400}}}}) {
        EXPECT_TRUE(ArrowPiecePolygon(c.piece, Style(3, true, true), transform).empty()) << c.what;
    }
}

TEST(ArrowPiecePolygon, NothingForDegeneratePieces) {
    const PerspectiveTransform unused;
    struct Case {
        const char* what;
        DashPiece piece;
        f64 halfWidth;
    };
    for (const Case& c : {Case{"equal ends", {{10, 10}, {10, 10}}, 3},
                          Case{"shorter than the root's resolution", {{10, 10}, {10.01, 10}}, 3},
                          Case{"NaN end", {{10, 10}, {kNaN, 10}}, 3},
                          Case{"a length that overflows", {{0, 0}, {1e308, 1e308}}, 3},
                          Case{"zero half width", {{10, 10}, {30, 10}}, 0},
                          Case{"negative half width", {{10, 10}, {30, 10}}, -3},
                          Case{"NaN half width", {{10, 10}, {30, 10}}, kNaN}}) {
        EXPECT_TRUE(ArrowPiecePolygon(c.piece, Style(c.halfWidth, true, false), unused).empty())
            << c.what;
    }
}

TEST(BandPiecePolygon, CornersInTheOrderB1B0A0A1) {
    const PerspectiveTransform transform = Perspective240x320();
    const std::optional<std::array<DoublePoint, 4>> band =
        BandPiecePolygon({{100, 300}, {120, 300}}, Style(2, false, true), transform);
    ASSERT_TRUE(band);
    // A is the + side, to the right of the direction of travel (y down), B the - side.
    ExpectPoints(*band, Projected(transform, {{120, 298}, {100, 298}, {100, 302}, {120, 302}}),
                 "band");
}

TEST(BandPiecePolygon, NothingOutsideTheClipOrInThePlanView) {
    const PerspectiveTransform transform = Perspective240x320();
    struct Case {
        const char* what;
        DashPiece piece;
        bool perspective;
    };
    for (const Case& c : {Case{"plan view", {{100, 300}, {120, 300}}, false},
                          Case{"equal ends", {{100, 300}, {100, 300}}, true},
                          Case{"NaN end", {{100, 300}, {120, kNaN}}, true},
                          Case{"projected above the clip top", {{100, 0}, {120, 0}}, true},
                          Case{"projected left of the clip", {{-100, 300}, {-80, 300}}, true},
                          Case{"projected right of the clip", {{320, 300}, {340, 300}}, true},
                          Case{"projected below the clip bottom", {{100, 350}, {120, 350}}, true},
                          Case{"behind the eye", {{100, 400}, {120, 400}}, true}}) {
        EXPECT_FALSE(BandPiecePolygon(c.piece, Style(2, false, c.perspective), transform))
            << c.what;
    }
}

}  // namespace
}  // namespace mv
