#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "cellwriter/road_cell.h"
#include "core/route/maneuver_decision.h"
#include "core/route/route_view.h"
#include "core/route/router.h"
#include "support/road_chart.h"
#include "support/route_fixtures.h"
#include "support/speaking_context.h"

namespace mv {
namespace {

// The ladder's route takes the side passage: off the start line to the right (south), along
// it and back up onto the finish line.
class ManeuverAnnouncement : public ::testing::Test {
protected:
    void SetUp() override {
        chart = test::LoadRoadCell(test::LadderCell(test::LadderVariant::Plain));
        ASSERT_TRUE(router.BuildGraph(*chart, {}, {}));
        ASSERT_EQ(router.AttachStart(test::kLadderStart, 100, 0, {}), 1);
        ASSERT_EQ(router.AttachFinish(test::kLadderFinish, 500), 1);
        ASSERT_GT(router.FindRoute({}), 0);
        router.ResetGuidance();
        metres = router.MetresPerUnit();
    }

    // The vehicle at x on the start line, heading east at `speed` m/s; the words said.
    std::string DriveTo(f64 x, i32 speed, i32& distance) {
        context.said.clear();
        EXPECT_TRUE(router.UpdateGuidance(context, nullptr, x, 0.0, 90.0, 30.0 / metres));
        router.SetOnRoute(true);
        router.AnnounceManeuver(context, distance, speed);
        return context.said;
    }

    std::unique_ptr<jChart> chart;
    jRouter router;
    test::SpeakingContext context;
    f64 metres = 0.0;
};

TEST_F(ManeuverAnnouncement, ASidePassageTakenIsSaidWithItsDistanceAndTheLastWordEndsThePrompt) {
    std::vector<std::string> said;
    i32 distance = 0;
    for (f64 x = 100; x < 1000; x += 10) {
        const std::string words = DriveTo(x, 10, distance);
        if (!words.empty()) said.push_back(std::to_string(distance) + ": " + words);
        EXPECT_EQ(distance, std::max(1, static_cast<i32>(std::lround((1000 - x) * metres)))) << x;
    }
    const RouteView view(router);
    EXPECT_EQ(view.Guidance().nextKind, kManeuverRight);
    EXPECT_EQ(view.Guidance().exitNumber, kSidePassage);
    EXPECT_EQ(view.Guidance().kindAfter, kManeuverLeft);
    // The junction is too near the start for a middle prompt: only the near one is given, once,
    // when the warning time's 30 m bring it below 50 m. Every word but the last says more follow.
    EXPECT_EQ(said, (std::vector<std::string>{"79: Right/1 SidePass/1 then/1 Left/0"}));
}

TEST_F(ManeuverAnnouncement, ASaturatedSpeedBringsTheManoeuvreNearInsteadOfOverflowing) {
    i32 distance = 0;
    EXPECT_EQ(DriveTo(200, 2147483647, distance), "Right/1 SidePass/1 then/1 Left/0");
}

TEST_F(ManeuverAnnouncement, NothingIsSaidOffTheRouteOrBeforeTheCourseFollowsIt) {
    i32 distance = 0;
    ASSERT_TRUE(router.UpdateGuidance(context, nullptr, 960, 0.0, 90.0, 30.0 / metres));
    router.AnnounceManeuver(context, distance, 10);
    EXPECT_EQ(context.said, "") << "the on-route flag is not set";
    EXPECT_GT(distance, 0);
    router.ResetGuidance();
    router.AnnounceManeuver(context, distance, 10);
    EXPECT_EQ(distance, 0);
}

}  // namespace
}  // namespace mv
