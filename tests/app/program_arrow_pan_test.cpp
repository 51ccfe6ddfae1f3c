// The arrow keys pan by half a screen, and each move is undone by the move back: a user who
// presses Right and Left, or Down and Up, many times finds the map where it was.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/edition_program_run.h"
#include "support/classic_program_home.h"
#include "support/traced_views.h"

namespace mv {
namespace {

constexpr int kPairs = 20;

std::string Presses(const std::string& there, const std::string& back) {
    std::string script;
    for (int i = 0; i < kPairs; ++i)
        script += "key " + there + "\nkey " + back + "\n";
    return script;
}

// Both editions at 480 x 640, a screen of even sides, whose middle pixel is not its middle.
class ProgramArrowPan : public ::testing::TestWithParam<bool> {};

TEST_P(ProgramArrowPan, PairsOfOppositeMovesLeaveTheMapWithinAPixelOfWhereItWas) {
    const bool classic = GetParam();
    const test::ProgramHomeLinks home;
    if (classic) test::LinkClassicProgramFiles(home.path());
    const std::string out = test::RunEditionTraced(
        home, classic, "C MARAVEL_SCREEN=480x640", Presses("Right", "Left") + Presses("Down", "Up"),
        classic ? "" : "'" + home.SampleMap().string() + "'");
    const std::vector<test::TracedView> views = test::TracedViews(out);
    ASSERT_EQ(views.size(), 1u + 4 * kPairs) << out;
    const test::TracedView& start = views[0];
    const test::TracedView& acrossAndBack = views[2 * kPairs];
    const test::TracedView& end = views.back();

    // A move across is half the view, 240 pixels; the map's pixels are square (Mercator).
    const double lonPerPixel = std::fabs(views[1].longitude - start.longitude) / 240;
    const double latPerPixel = lonPerPixel * std::cos(start.latitude * std::numbers::pi / 180);
    ASSERT_GT(lonPerPixel, 0.0) << out;
    EXPECT_LT(std::fabs(acrossAndBack.longitude - start.longitude), lonPerPixel) << out;
    EXPECT_LT(std::fabs(acrossAndBack.latitude - start.latitude), latPerPixel) << out;
    EXPECT_LT(std::fabs(end.longitude - start.longitude), lonPerPixel) << out;
    EXPECT_LT(std::fabs(end.latitude - start.latitude), latPerPixel) << out;
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramArrowPan, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& shown) {
                             return std::string(shown.param ? "Classic" : "Current");
                         });

}  // namespace
}  // namespace mv
