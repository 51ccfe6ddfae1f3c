#include "core/draw/portrayal/dash_pattern.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kInf;
using test::kIntMax;
using test::kIntMin;
using test::kNaN;

std::vector<DashPiece> Walk(const std::vector<DoublePoint>& line, const std::vector<f64>& pattern,
                            bool emitEnds) {
    DashStyle style;
    std::vector<DashPiece> pieces;
    WalkDashPattern(line, pattern, emitEnds, style,
                    [&](const DashPiece& piece, const DashStyle& given) {
                        EXPECT_EQ(&given, &style);
                        pieces.push_back(piece);
                    });
    return pieces;
}

// Pieces along the x axis, as start and end x.
struct Span {
    f64 from;
    f64 to;
};

TEST(WalkDashPattern, PiecesAlongALine) {
    struct Case {
        const char* what;
        std::vector<DoublePoint> line;
        std::vector<f64> pattern;
        bool emitEnds;
        std::vector<Span> pieces;
    };
    const std::vector<f64> dash10gap5{10, 5};
    const Case cases[] = {
        {"one long segment",
         {{0, 0}, {100, 0}},
         dash10gap5,
         true,
         {{0, 10}, {15, 25}, {30, 40}, {45, 55}, {60, 70}, {75, 85}, {90, 100}}},
        {"a dash across a vertex",
         {{0, 0}, {5, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 5}, {5, 10}, {15, 25}}},
        {"a dash across a vertex, ends not emitted",
         {{0, 0}, {5, 0}, {30, 0}},
         dash10gap5,
         false,
         {{5, 10}, {15, 25}}},
        {"a dash overrunning a vertex by at most 1 is complete",
         {{0, 0}, {9.5, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 9.5}, {14.5, 24.5}, {29.5, 30}}},
        {"the unfinished last dash is dropped", {{0, 0}, {23, 0}}, dash10gap5, false, {{0, 10}}},
        {"a first segment of 0.2 is skipped",
         {{0, 0}, {0.2, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0.2, 10.2}, {15.2, 25.2}}},
        {"points are clamped into -1000..5000",
         {{-2000, 0}, {6000, 0}},
         {1000, 1000},
         false,
         {{-1000, 0}, {1000, 2000}, {3000, 4000}}},
        {"infinite points are clamped too",
         {{-kInf, 0}, {kInf, 0}},
         {1000, 1000},
         false,
         {{-1000, 0}, {1000, 2000}, {3000, 4000}}},
        {"a gap across a vertex",
         {{0, 0}, {12, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 10}, {15, 25}}},
        {"a repeated point at the start does not complete an element",
         {{0, 0}, {0, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 10}, {15, 25}}},
        {"a repeated point after a completed gap does not complete the next dash",
         {{0, 0}, {15, 0}, {15, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 10}, {15, 25}}},
        {"a repeated point inside a dash gives an empty piece",
         {{0, 0}, {5, 0}, {5, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 5}, {5, 5}, {5, 10}, {15, 25}}},
        {"a NaN point is left out",
         {{0, 0}, {kNaN, 0}, {30, 0}},
         dash10gap5,
         true,
         {{0, 10}, {15, 25}}},
        {"an odd pattern alternates the roles of its lengths",
         {{0, 0}, {60, 0}},
         {10, 5, 3},
         true,
         {{0, 10}, {15, 18}, {28, 33}, {36, 46}, {51, 54}}},
        {"a period of one pixel still draws",
         {{0, 0}, {2.5, 0}},
         {0.5, 0.5},
         true,
         {{0, 0.5}, {1, 1.5}, {2, 2.5}}},
        {"one point", {{0, 0}}, dash10gap5, true, {}},
        {"no points", {}, dash10gap5, true, {}},
        {"only NaN points", {{kNaN, 0}, {0, kNaN}}, dash10gap5, true, {}},
    };
    for (const Case& c : cases) {
        const std::vector<DashPiece> pieces = Walk(c.line, c.pattern, c.emitEnds);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_NEAR(pieces[i].start.x, c.pieces[i].from, 1e-9) << c.what << " " << i;
            EXPECT_NEAR(pieces[i].end.x, c.pieces[i].to, 1e-9) << c.what << " " << i;
            EXPECT_EQ(pieces[i].start.y, 0.0) << c.what << " " << i;
            EXPECT_EQ(pieces[i].end.y, 0.0) << c.what << " " << i;
        }
    }
}

TEST(WalkDashPattern, DiagonalSegmentsUseTheFastRoot) {
    // FastSqrt(2500) = 50 exactly: the unit vector is (0.6, 0.8).
    const std::vector<DashPiece> pieces = Walk({{0, 0}, {30, 40}}, {10, 5}, true);
    const DashPiece expected[] = {
        {{0, 0}, {6, 8}}, {{9, 12}, {15, 20}}, {{18, 24}, {24, 32}}, {{27, 36}, {30, 40}}};
    ASSERT_EQ(pieces.size(), std::size(expected));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_NEAR(pieces[i].start.x, expected[i].start.x, 1e-9) << i;
        EXPECT_NEAR(pieces[i].start.y, expected[i].start.y, 1e-9) << i;
        EXPECT_NEAR(pieces[i].end.x, expected[i].end.x, 1e-9) << i;
        EXPECT_NEAR(pieces[i].end.y, expected[i].end.y, 1e-9) << i;
    }
}

TEST(WalkDashPattern, PatternsThatCannotBeWalkedDrawNothing) {
    const std::vector<DoublePoint> line{{0, 0}, {100, 0}};
    const std::vector<std::vector<f64>> patterns{
        {}, {0, 0}, {10, 0}, {10, -5}, {kNaN, 5}, {10, kInf}, {0.4, 0.4}, {1e-300, 1e-300}};
    for (const std::vector<f64>& pattern : patterns) {
        EXPECT_TRUE(Walk(line, pattern, true).empty()) << pattern.size();
    }
}

TEST(DashStyle, InitSetsTheClipRectangleOnlyInPerspective) {
    struct Case {
        const char* what;
        IntPoint viewMin, viewMax;
        bool perspective;
        std::optional<ClipRect> clip;
    };
    const Case cases[] = {
        {"plan view", {0, 0}, {239, 319}, false, std::nullopt},
        {"perspective view", {0, 0}, {239, 319}, true, ClipRect{-100, 20, 339, 419}},
        {"a view at the ends of the i32 range does not overflow",
         {kIntMin, kIntMin},
         {kIntMax, kIntMax},
         true,
         ClipRect{-2147483748.0, -2147483628.0, 2147483747.0, 2147483747.0}},
    };
    const int context = 0;
    for (const Case& c : cases) {
        DashStyle style;
        style.Init(7, 2.5, true, c.viewMin, c.viewMax, c.perspective, &context);
        EXPECT_EQ(style.dc, 7) << c.what;
        EXPECT_EQ(style.halfWidth, 2.5) << c.what;
        EXPECT_TRUE(style.hollow) << c.what;
        EXPECT_EQ(style.context, &context) << c.what;
        EXPECT_EQ(style.perspective, c.perspective) << c.what;
        ASSERT_EQ(style.clip.has_value(), c.clip.has_value()) << c.what;
        if (!c.clip) continue;
        EXPECT_EQ(style.clip->left, c.clip->left) << c.what;
        EXPECT_EQ(style.clip->top, c.clip->top) << c.what;
        EXPECT_EQ(style.clip->right, c.clip->right) << c.what;
        EXPECT_EQ(style.clip->bottom, c.clip->bottom) << c.what;
    }
}

TEST(DashStyle, InitForThePlanViewForgetsAnEarlierClipRectangle) {
    DashStyle style;
    style.Init(1, 3.0, false, {0, 0}, {239, 319}, true, nullptr);
    ASSERT_TRUE(style.clip);
    style.Init(1, 3.0, false, {0, 0}, {239, 319}, false, nullptr);
    EXPECT_FALSE(style.clip);
}

}  // namespace
}  // namespace mv
