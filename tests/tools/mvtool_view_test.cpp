// `mvtool view` answers for the view it was asked for, or refuses the question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tool_run.h"

namespace mv {
namespace {

TEST(MvtoolView, ScalesBeyondTheViewsLimitsAreUsageErrors) {
    struct Case {
        const char* scale;
        std::string out;
        int status;
    };
    const Case cases[] = {
        {"1000", "scale 1000.000000\n", 0},
        {"1000000000", "scale 1000000000.000000\n", 0},
        {"999", "", 2},
        {"1000000001", "", 2},
    };
    for (const Case& c : cases) {
        const test::ToolRun run =
            test::RunTool(MARAVEL_MVTOOL, {"view", "--size", "240x320", "--scale", c.scale});
        EXPECT_EQ(run.out, c.out) << c.scale;
        EXPECT_EQ(run.status, c.status) << c.scale;
    }
}

}  // namespace
}  // namespace mv
