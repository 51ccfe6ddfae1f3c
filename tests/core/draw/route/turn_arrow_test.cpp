#include "core/draw/route/turn_arrow.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/test_numbers.h"

namespace mv {
namespace {

using test::kNaN;

TEST(BuildTurnArrow, Outlines) {
    struct Case {
        const char* what;
        bool perspective;
        bool inset;
        std::vector<DoublePoint> outline;
    };
    // Junction (100, 100), outgoing arm (0, 40) (down the screen), incoming arm (30, 0), half
    // width 2.
    const Case cases[] = {
        {"plain",
         false,
         false,
         {{102, 140},
          {102, 102},
          {130, 102},
          {130, 98},
          {98, 98},
          {98, 140},
          {96, 140},
          {100, 180},
          {104, 140},
          {102, 140}}},
        {"the perspective view alone changes nothing without inset",
         true,
         false,
         {{102, 140},
          {102, 102},
          {130, 102},
          {130, 98},
          {98, 98},
          {98, 140},
          {96, 140},
          {100, 180},
          {104, 140},
          {102, 140}}},
        // Inset by 1: incoming arm 29, outgoing arm 41, half width 1, tip 2 x (40 - 0.707).
        {"inset in the plan view",
         false,
         true,
         {{101, 141},
          {101, 101},
          {129, 101},
          {129, 99},
          {99, 99},
          {99, 141},
          {98, 141},
          {100, 178.586},
          {102, 141},
          {101, 141}}},
        // Inset by 0.2: incoming arm 29.8, outgoing arm 40.2, half width 1.8.
        {"inset in the perspective view",
         true,
         true,
         {{101.8, 140.2},
          {101.8, 101.8},
          {129.8, 101.8},
          {129.8, 98.2},
          {98.2, 98.2},
          {98.2, 140.2},
          {96.4, 140.2},
          {100, 179.7172},
          {103.6, 140.2},
          {101.8, 140.2}}},
    };
    for (const Case& c : cases) {
        const std::vector<DoublePoint> outline =
            BuildTurnArrow({100, 100}, {0, 40}, {30, 0}, 2, c.perspective, c.inset);
        ASSERT_EQ(outline.size(), c.outline.size()) << c.what;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            EXPECT_NEAR(outline[i].x, c.outline[i].x, 1e-6) << c.what << " " << i;
            EXPECT_NEAR(outline[i].y, c.outline[i].y, 1e-6) << c.what << " " << i;
        }
    }
}

TEST(BuildTurnArrow, NothingWithoutAUsableOutgoingArm) {
    struct Case {
        const char* what;
        DoublePoint junction;
        DoublePoint outgoing;
        DoublePoint incoming;
        f64 halfWidth;
    };
    const Case cases[] = {
        {"no outgoing arm", {100, 100}, {0, 0}, {30, 0}, 2},
        {"an outgoing arm below the root's resolution", {100, 100}, {0.01, 0}, {30, 0}, 2},
        {"NaN arm", {100, 100}, {kNaN, 40}, {30, 0}, 2},
        {"NaN half width", {100, 100}, {0, 40}, {30, 0}, kNaN},
        {"the arm's end overflows", {1e308, 100}, {1e308, 0}, {30, 0}, 2},
    };
    for (const Case& c : cases) {
        for (const bool inset : {false, true}) {
            EXPECT_TRUE(
                BuildTurnArrow(c.junction, c.outgoing, c.incoming, c.halfWidth, false, inset)
                    .empty())
                << c.what << (inset ? " inset" : "");
        }
    }
}

TEST(BuildTurnArrow, AStraightOnArrowWithoutIncomingArm) {
    // Without an incoming arm the body is the outgoing arm alone, both sides; the inset leaves
    // the missing arm as it is instead of dividing by its zero length.
    for (const bool inset : {false, true}) {
        const std::vector<DoublePoint> outline =
            BuildTurnArrow({100, 100}, {0, 40}, {0, 0}, 2, false, inset);
        ASSERT_EQ(outline.size(), 8u) << inset;
        const f64 g = inset ? 1 : 2;
        const f64 end = inset ? 141 : 140;
        const DoublePoint expected[] = {
            {100 + g, end}, {100 + g, 100}, {100 - g, 100}, {100 - g, end}};
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_NEAR(outline[i].x, expected[i].x, 1e-6) << inset << " " << i;
            EXPECT_NEAR(outline[i].y, expected[i].y, 1e-6) << inset << " " << i;
        }
        EXPECT_EQ(outline.back(), outline.front());
    }
}

}  // namespace
}  // namespace mv
