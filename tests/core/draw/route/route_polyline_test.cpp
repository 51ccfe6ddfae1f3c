#include <gtest/gtest.h>

#include <vector>

#include "core/route/route_shape.h"

namespace mv {
namespace {

struct CutCase {
    const char* what;
    f64 d1, d2;
    std::vector<IntPoint> expected;
};

TEST(CutPolylineByDistance, PiecesBetweenTwoDistances) {
    // 100 east, then a segment of no length, then 50 south.
    const std::vector<IntPoint> line = {{0, 0}, {100, 0}, {100, 0}, {100, 50}};
    const CutCase cases[] = {
        {"whole", 0, kToLineEnd, {{0, 0}, {100, 0}, {100, 50}}},
        {"inside the first segment", 10, 40.4, {{10, 0}, {40, 0}}},
        {"across the corner", 90, 120, {{90, 0}, {100, 0}, {100, 20}}},
        {"from the corner", 100, 150, {{100, 0}, {100, 50}}},
        {"one point", 30, 30, {{30, 0}}},
        {"half away from zero", 10.5, 20.5, {{11, 0}, {21, 0}}},
        {"beyond the end", 150.5, kToLineEnd, {}},
    };
    for (const CutCase& c : cases) {
        std::vector<IntPoint> out(line.size() + 1);
        out.resize(static_cast<std::size_t>(CutPolylineByDistance(line, c.d1, c.d2, out)));
        EXPECT_EQ(out, c.expected) << c.what;
    }
    // No room, or no line: nothing.
    std::vector<IntPoint> none;
    EXPECT_EQ(CutPolylineByDistance(line, 0, 10, none), 0);
    std::vector<IntPoint> room(4);
    EXPECT_EQ(CutPolylineByDistance(std::vector<IntPoint>{{1, 1}}, 0, 10, room), 0);
}

}  // namespace
}  // namespace mv
