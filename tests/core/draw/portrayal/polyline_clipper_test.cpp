#include "core/draw/portrayal/polyline_clipper.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using Piece = std::vector<DoublePoint>;
using test::kInf;
using test::kNaN;

std::vector<Piece> Clip(const std::vector<DoublePoint>& line, const ClipRect& rect) {
    std::vector<Piece> pieces;
    ClipPolyline(line, rect, [&](std::span<const DoublePoint> piece) {
        pieces.emplace_back(piece.begin(), piece.end());
    });
    return pieces;
}

TEST(ClipPolyline, Pieces) {
    const ClipRect r{0, 0, 200, 100};
    struct Case {
        const char* what;
        std::vector<DoublePoint> line;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"in from the left and out to the right",
         {{-10, 50}, {50, 50}, {300, 50}},
         {{{0, 50}, {50, 50}, {200, 50}}}},
        {"wholly left of the rectangle", {{-10, 10}, {-20, 50}, {-5, 90}}, {}},
        {"wholly below, crossing under it", {{-10, 150}, {300, 120}}, {}},
        {"entry on the top edge, exit on the right edge",
         {{-10, -10}, {300, 150}},
         {{{9.375, 0}, {200, 98.387097}}}},
        {"wholly inside", {{10, 10}, {20, 20}, {30, 10}}, {{{10, 10}, {20, 20}, {30, 10}}}},
        {"a single point inside", {{10, 10}}, {{{10, 10}}}},
        {"a single point outside", {{-10, 10}}, {}},
        {"no points", {}, {}},
        {"points on the border are inside", {{0, 0}, {200, 100}}, {{{0, 0}, {200, 100}}}},
        {"out through the bottom and back in through the top of a second pass",
         {{50, 50}, {50, 150}, {150, 150}, {150, -50}, {180, 50}},
         {{{50, 50}, {50, 100}}, {{150, 100}, {150, 0}}, {{165, 0}, {180, 50}}}},
        {"leaving and coming back on the same side gives two pieces",
         {{50, 50}, {250, 50}, {250, 80}, {150, 80}},
         {{{50, 50}, {200, 50}}, {{200, 80}, {150, 80}}}},
        // Both ends outside on different sides, each replaced by its crossing.
        {"cutting across a corner", {{-20, 50}, {50, -50}}, {{{0, 21.428571}, {15, 0}}}},
        // Missing the rectangle: the left end moves onto the left edge's line, while the top end,
        // whose crossing of the top edge lies outside the width, stays where it is.
        {"missing the top-left corner", {{-100, 10}, {10, -100}}, {{{0, -90}, {10, -100}}}},
    };
    for (const Case& c : cases) {
        const std::vector<Piece> pieces = Clip(c.line, r);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ASSERT_EQ(pieces[i].size(), c.pieces[i].size()) << c.what << " piece " << i;
            for (std::size_t j = 0; j < pieces[i].size(); ++j) {
                EXPECT_NEAR(pieces[i][j].x, c.pieces[i][j].x, 1e-6) << c.what << " " << i << j;
                EXPECT_NEAR(pieces[i][j].y, c.pieces[i][j].y, 1e-6) << c.what << " " << i << j;
            }
        }
    }
}

TEST(ClipPolyline, NonFinitePointsBreakTheLine) {
    const ClipRect r{0, 0, 200, 100};
    struct Case {
        const char* what;
        std::vector<DoublePoint> line;
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"NaN in the middle",
         {{10, 10}, {20, 20}, {kNaN, 30}, {40, 40}, {50, 50}},
         {{{10, 10}, {20, 20}}, {{40, 40}, {50, 50}}}},
        {"infinity at the start", {{-kInf, 10}, {20, 20}, {30, 30}}, {{{20, 20}, {30, 30}}}},
        {"only NaN", {{kNaN, kNaN}, {kNaN, 0}}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Piece> pieces = Clip(c.line, r);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            EXPECT_EQ(pieces[i], c.pieces[i]) << c.what << " piece " << i;
    }
}

}  // namespace
}  // namespace mv
