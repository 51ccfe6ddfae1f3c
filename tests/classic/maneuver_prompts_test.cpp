#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/route/route_progress.h"
#include "classic_gps_fixture.h"
#include "support/manual_clock.h"

namespace mv {
namespace {

using Words = std::vector<std::string>;

class ClassicPrompts : public ::testing::Test {
protected:
    ClassicPrompts() { clock.ticks = 100000; }

    // The vehicle on route edge 7 at 10 m/s, aligned with the road, `driven` ms after the
    // distance measurement began.
    void DriveAligned(u32 driven) {
        context.routeEdge = 7;
        context.aligned = true;
        context.speed = 10.0;
        context.OnEdgeTransit(1000, classic::kTurnRight, 9, 7);
        clock.Advance(driven);
    }

    test::ManualClock clock;
    test::RecordingGpsContext context;
};

TEST_F(ClassicPrompts, TurnWordsOfEachKind) {
    struct Case {
        u32 kind;
        Words words;
    };
    const Case cases[] = {
        {256, {"Finish/0"}},
        {1, {"Right/0"}},
        {2, {"Left/0"}},
        {4, {"KeepRight/0"}},
        {8, {"KeepLeft/0"}},
        {17, {"Right/1", "Then/1", "Right/0"}},
        {136, {"KeepLeft/1", "Then/1", "KeepLeft/0"}},
        {2 | 64, {"Left/1", "Then/1", "KeepRight/0"}},
        // A finish with a turn bit, two manoeuvres at once, or none: silence.
        {257, {}},
        {3, {}},
        {0, {}},
        {16, {}},
    };
    for (const Case& c : cases) {
        context.prompts.clear();
        context.SelectTurnWord(c.kind);
        EXPECT_EQ(context.prompts, c.words) << c.kind;
    }
}

TEST_F(ClassicPrompts, ADistancePromptOnceAfterDrivingWithTheRoad) {
    DriveAligned(5000);
    // 190 m ahead, after 50 m driven: the stage of 200 m and the words, once.
    context.OnEdgeTransit(190, classic::kTurnRight, 9, 7);
    EXPECT_EQ(context.prompts, (Words{"in0200/1", "Right/0"}));
    clock.Advance(5000);
    context.OnEdgeTransit(120, classic::kTurnRight, 9, 7);
    EXPECT_EQ(context.prompts.size(), 2u);
    // Within the warn distance the words come once more, at the manoeuvre itself, and only once.
    context.OnEdgeTransit(40, classic::kTurnRight, 9, 7);
    context.OnEdgeTransit(20, classic::kTurnRight, 9, 7);
    EXPECT_EQ(context.prompts, (Words{"in0200/1", "Right/0", "Right/0"}));
}

TEST_F(ClassicPrompts, StagesAndDistancesWithoutAPrompt) {
    struct Case {
        i32 distance;
        u32 kind;
        Words words;
    };
    const Case cases[] = {
        // The stage of 50 m is not above the warn distance: no prompt.
        {74, 1, {}},
        {75, 1, {"in0100/1", "Right/0"}},
        {474, 2, {"in0400/1", "Left/0"}},
        {574, 2, {"in0500/1", "Left/0"}},
        {575, 1, {}},
        {600, 1, {}},
        // Keep manoeuvres get no distance prompt.
        {190, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        context.prompts.clear();
        context.promptedEdge = 0;
        context.promptStartTick = 0;
        DriveAligned(5000);
        context.OnEdgeTransit(c.distance, c.kind, 9, 7);
        EXPECT_EQ(context.prompts, c.words);
    }
}

TEST_F(ClassicPrompts, AManoeuvreFirstSeenNearGetsItsWordsOnce) {
    context.OnEdgeTransit(40, classic::kKeepLeft, 9, 7);
    context.OnEdgeTransit(30, classic::kKeepLeft, 9, 7);
    EXPECT_EQ(context.prompts, (Words{"KeepLeft/0"}));
}

TEST_F(ClassicPrompts, AWarnDistanceOf500SuppressesDistancePrompts) {
    context.warnDistance = 500;
    DriveAligned(60000);
    context.OnEdgeTransit(520, classic::kTurnRight, 9, 7);
    EXPECT_TRUE(context.prompts.empty());
}

TEST_F(ClassicPrompts, NewRouteOnlyWhenAsked) {
    context.OnNewRoute();
    EXPECT_TRUE(context.prompts.empty());
    context.warnNewRoute = true;
    context.OnNewRoute();
    EXPECT_EQ(context.prompts, (Words{"NewRoute/0"}));
}

}  // namespace
}  // namespace mv
