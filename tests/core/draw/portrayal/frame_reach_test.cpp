// The boxes by which both editions' portrayals leave out what cannot show in a frame.
#include "core/window/portrayal/frame_reach.h"

#include <gtest/gtest.h>

#include <string>

namespace mv {
namespace {

const ViewRect kFrame{0, 0, 240, 300};

TEST(FrameReach, AnArcIsDrawnWhileItsSquareComesWithinTwentyFivePixels) {
    const struct {
        std::string name;
        DoublePoint centre;
        f64 halfSide;
        bool near;
    } cases[] = {
        {"inside", {120, 150}, 10, true},
        {"25 pixels left of the frame", {-35, 150}, 10, true},
        {"a little more", {-35.5, 150}, 10, false},
        {"25 pixels below", {120, 335}, 10, true},
        {"a little more below", {120, 335.5}, 10, false},
        {"right and above, 25 pixels out", {275, -35}, 10, true},
        {"a large circle about a centre far out", {-500, 150}, 480, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SquareNearFrame(c.centre, c.halfSide, kFrame), c.near) << c.name;
}

TEST(FrameReach, ARayIsDrawnWhileItsBoxComesWithinTwentyFivePixels) {
    const struct {
        std::string name;
        DoublePoint from, to;
        bool near;
    } cases[] = {
        {"across the frame", {-100, 150}, {400, 150}, true},
        {"ending 25 pixels left", {-200, 150}, {-25, 150}, true},
        {"ending 26 pixels left", {-200, 150}, {-26, 150}, false},
        {"either way round", {-26, 150}, {-200, 150}, false},
        {"starting 25 pixels below", {120, 325}, {120, 500}, true},
        {"starting 26 pixels below", {120, 326}, {120, 500}, false},
        {"above and to the right", {300, -100}, {266, -26}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BoxNearFrame(c.from, c.to, kFrame), c.near) << c.name;
}

TEST(FrameReach, APerspectivePointIsWeighedBeforeItIsRounded) {
    // The current edition weighs the projected point as it is, the older one after rounding it.
    EXPECT_TRUE(InPerspectivePointBox({-50.0, 150}, kFrame));
    EXPECT_FALSE(InPerspectivePointBox({-50.4, 150}, kFrame));
    EXPECT_FALSE(InPerspectivePointBox({120, 49.9}, kFrame));
    EXPECT_TRUE(InPerspectivePointBox({120, 350.0}, kFrame));
}

}  // namespace
}  // namespace mv
