#include "core/draw/route/band_thinning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mv {
namespace {

std::vector<DoublePoint> Thinned(const std::vector<DoublePoint>& line) {
    std::vector<ShownPoint> shown;
    // Shown at twice their size, so that distances count on the screen, not on the map.
    for (const DoublePoint& p : line)
        shown.push_back({p, {2.0 * p.x, 2.0 * p.y}});
    EngineVector<DoublePoint> kept{MV_ALLOC_TAG};
    EXPECT_TRUE(ThinBandPoints(shown, kept));
    return {kept.begin(), kept.end()};
}

TEST(BandThinning, KeepsTheCornersAndEndsOfWhatShows) {
    struct Case {
        std::string name;
        std::vector<DoublePoint> line;
        std::vector<DoublePoint> kept;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {}},
        {"one point", {{1, 1}}, {{1, 1}}},
        {"straight with points between", {{0, 0}, {5, 0}, {10, 0}, {20, 0}}, {{0, 0}, {20, 0}}},
        {"a tenth off the straight line, a fifth shown",
         {{0, 0}, {10, 0.1}, {20, 0}},
         {{0, 0}, {20, 0}}},
        {"more than a quarter pixel off",
         {{0, 0}, {10, 0.2}, {20, 0}},
         {{0, 0}, {10, 0.2}, {20, 0}}},
        {"right angle", {{0, 0}, {10, 0}, {10, 10}}, {{0, 0}, {10, 0}, {10, 10}}},
        {"back on itself", {{0, 0}, {10, 0}, {5, 0}}, {{0, 0}, {10, 0}, {5, 0}}},
        {"within half a map unit, a pixel shown", {{0, 0}, {0.3, 0.3}, {5, 3}}, {{0, 0}, {5, 3}}},
        {"the last point however close", {{0, 0}, {10, 0}, {10.1, 0}}, {{0, 0}, {10.1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Thinned(c.line), c.kept);
    }
}

}  // namespace
}  // namespace mv
