#include "app/document/road_edits/no_turn_end.h"

#include <gtest/gtest.h>

#include "core/route/no_turn_pairs.h"

namespace mv {
namespace {

// Two roads between (0, 0) and (100, 0): the tap tells at which of the junctions the turn lies.
TEST(NoTurnEnd, TwoRoadsSharingBothEndsAreMarkedByTheEndNearerTheTap) {
    const IntPoint a{0, 0};
    const IntPoint b{100, 0};
    const IntPoint c{50, 50};
    const struct {
        const char* what;
        IntPoint firstStart, firstEnd, secondStart, secondEnd;
        DoublePoint tap;
        u32 mark;
    } cases[] = {
        {"same direction, tap by the second's last point", a, b, a, b, {90, 5}, kFarEndMark},
        {"same direction, tap by the second's first point", a, b, a, b, {10, 5}, 0},
        {"crosswise, tap by the second's last point", a, b, b, a, {10, 5}, kFarEndMark},
        {"crosswise, tap by the second's first point", a, b, b, a, {90, 5}, 0},
        {"halfway: the first point", a, b, a, b, {50, 5}, 0},
        {"one shared end only", a, b, b, c, {60, 30}, 0},
        {"no shared end", a, c, b, IntPoint{51, 51}, {90, 5}, 0},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(NoTurnEndMark(t.firstStart, t.firstEnd, t.secondStart, t.secondEnd, t.tap),
                  t.mark)
            << t.what;
    }
}

}  // namespace
}  // namespace mv
