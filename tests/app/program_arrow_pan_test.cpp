// The arrow keys pan by half a screen, and each move is undone by the move back: a user who
// presses Right and Left, or Down and Up, many times finds the map where it was, in the plan view
// over the whole map and close up, and in the perspective view on screens of two heights.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "app/edition_program_run.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/tapped_menus.h"
#include "support/traced_views.h"

namespace mv {
namespace {

constexpr int kPairs = 20;
// A screen of even sides, whose middle pixel is not its middle.
constexpr const char* kScreen = "480x640";
// Its Menu button: the bar's first 48 pixels along the bottom 26 rows.
constexpr const char* kMenuButtonTap = "tap 24 627\n";

std::string Presses(const std::string& there, const std::string& back) {
    std::string script;
    for (int i = 0; i < kPairs; ++i)
        script += "key " + there + "\nkey " + back + "\n";
    return script;
}

// A view to pan: the screen, the settings the program starts with and the user's steps that
// bring it there.
struct PanView {
    const char* what;
    const char* screen;
    std::string settings;
    std::string steps;
    bool perspective;
};

class ProgramArrowPan : public ::testing::TestWithParam<bool> {
protected:
    bool Classic() const { return GetParam(); }

    std::string Run(const std::string& screen, const std::string& settings,
                    const std::string& script) const {
        const test::ProgramHomeLinks home;
        if (Classic()) test::LinkClassicProgramFiles(home.path());
        if (!settings.empty())
            test::WriteFile(home.path() / "maravel.settings",
                            "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n" + settings);
        return test::RunEditionTraced(home, Classic(), "C MARAVEL_SCREEN=" + screen, script,
                                      Classic() ? "" : "'" + home.SampleMap().string() + "'");
    }
};

TEST_P(ProgramArrowPan, PairsOfOppositeMovesLeaveTheMapWithinAPixelOfWhereItWas) {
    test::MenuTaps menus([this](const std::string& script) { return Run(kScreen, "", script); },
                         kMenuButtonTap);
    const std::optional<std::string> closeUp = menus.Taps({"View", "Scale", "1 : 10 000"});
    ASSERT_TRUE(closeUp);
    // The older edition's P key tilts the view; the current one stays tilted in screen mode 1,
    // which only its settings give. On the lower screen the two middle rows of the current
    // edition's map window fall on different rows of the flat map it tilts.
    const std::string tilted = Classic() ? "" : "Screen=dword:1\n";
    const std::string tilting = Classic() ? "key P\n" : "";
    const std::vector<PanView> views{
        {"plan view, whole map", kScreen, "", "", false},
        {"plan view at 1:10,000", kScreen, "", *closeUp, false},
        {"perspective view, whole map", kScreen, tilted, tilting, true},
        {"perspective view, whole map, 480 x 600", "480x600", tilted, tilting, true},
    };

    // Degrees of longitude per pixel of the map over the whole map, as a move across the plan
    // view measures them: half the view, 240 pixels. The pixels grow with the scale, and the
    // perspective view is measured in those of the flat map it tilts.
    double wholeMapLonPerPixel = 0;
    double wholeMapScale = 0;
    for (const PanView& view : views) {
        const std::string out = Run(view.screen, view.settings,
                                    view.steps + Presses("Right", "Left") + Presses("Down", "Up"));
        const std::vector<test::TracedView> traced = test::TracedViews(out);
        const std::size_t panned = 1 + 4 * kPairs;
        ASSERT_GE(traced.size(), panned) << view.what << "\n" << out;
        const std::vector<test::TracedView> moves(traced.end() - panned, traced.end());
        const test::TracedView& start = moves.front();
        const test::TracedView& acrossAndBack = moves[2 * kPairs];
        const test::TracedView& end = moves.back();
        ASSERT_EQ(start.perspective, view.perspective) << view.what << "\n" << out;

        if (wholeMapScale == 0) {
            wholeMapLonPerPixel = std::fabs(moves[1].longitude - start.longitude) / 240;
            wholeMapScale = start.scale;
        }
        const double lonPerPixel = wholeMapLonPerPixel * start.scale / wholeMapScale;
        // The map's pixels are square (Mercator).
        const double latPerPixel = lonPerPixel * std::cos(start.latitude * std::numbers::pi / 180);
        ASSERT_GT(lonPerPixel, 0.0) << view.what << "\n" << out;
        EXPECT_LT(std::fabs(acrossAndBack.longitude - start.longitude), lonPerPixel) << view.what;
        EXPECT_LT(std::fabs(acrossAndBack.latitude - start.latitude), latPerPixel) << view.what;
        EXPECT_LT(std::fabs(end.longitude - start.longitude), lonPerPixel) << view.what;
        EXPECT_LT(std::fabs(end.latitude - start.latitude), latPerPixel) << view.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ProgramArrowPan, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& shown) {
                             return std::string(shown.param ? "Classic" : "Current");
                         });

}  // namespace
}  // namespace mv
