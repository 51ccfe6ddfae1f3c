#include "core/draw/labels/text_angle.h"

#include <gtest/gtest.h>

#include <climits>

namespace mv {
namespace {

TEST(TextAngle, PointSymbolsTurnWithTheMapAndNeverStandOnTheirHeads) {
    struct Case {
        i32 angle, rotation;
        bool turns;
        i32 expected;
    };
    const Case cases[] = {
        // Without the flag the symbol keeps its own angle, whatever it is.
        {1000, 0, false, 1000},
        {1000, 450, false, 1000},
        {-50, 0, false, -50},
        // Turned with the map.
        {0, 0, true, 0},
        {300, 450, true, 750},
        {3000, 900, true, 300},
        {0, -300, true, 3300},
        // Upside-down angles (901..2699) turn half round; 900 and 2700 stand as they are.
        {1000, 0, true, 2800},
        {900, 0, true, 900},
        {901, 0, true, 2701},
        {2699, 0, true, 899},
        {2700, 0, true, 2700},
        {1800, 0, true, 0},
        {500, 900, true, 3200},
        {3600, 0, true, 0},
        // Broken angles stay in range.
        {INT32_MAX, INT32_MAX, true, 3494},
        {INT32_MIN, INT32_MIN, true, 104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.angle << " + " << c.rotation << " turns " << c.turns);
        const i32 angle = PointSymbolAngle(c.angle, c.rotation, c.turns);
        EXPECT_EQ(angle, c.expected);
        if (c.turns) {
            EXPECT_TRUE(angle <= 900 || angle >= 2700);
        }
    }
}

TEST(TextAngle, PerspectiveGivesTheAngleOnTheScreen) {
    PerspectiveTransform transform;
    ASSERT_TRUE(transform.Setup(240, 320));
    struct Case {
        IntPoint at;
        i32 angle;
        i32 low, high;  // the screen angle lies within [low, high]
    };
    const Case cases[] = {
        // On the middle column the level and the vertical stay as they are.
        {{120, 280}, 0, 0, 0},
        {{120, 280}, 900, 900, 900},
        {{120, 280}, 2700, 2700, 2700},
        // The ground is foreshortened: a slope looks flatter.
        {{120, 280}, 450, 1, 449},
        {{120, 280}, 3150, 3151, 3599},
        // Away from the middle the ground's verticals lean towards the vanishing point; on the
        // right that would tip them over, so the text is turned half round.
        {{30, 280}, 900, 451, 899},
        {{210, 280}, 900, 2701, 3149},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y << " at " << c.angle);
        const i32 angle = ScreenAngle(c.at, c.angle, transform);
        EXPECT_GE(angle, c.low);
        EXPECT_LE(angle, c.high);
    }
}

TEST(TextAngle, APointThatDoesNotProjectKeepsItsAngle) {
    PerspectiveTransform transform;
    ASSERT_TRUE(transform.Setup(240, 320));
    // Far above the horizon nothing unprojects.
    EXPECT_EQ(ScreenAngle({120, -100000}, 1234, transform), 1234);
    // Before its first set-up the transform projects nothing.
    EXPECT_EQ(ScreenAngle({120, 280}, 600, PerspectiveTransform()), 600);
}

}  // namespace
}  // namespace mv
