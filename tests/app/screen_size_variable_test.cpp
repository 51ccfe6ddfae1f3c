#include <gtest/gtest.h>

#include <string>

#include "platform/screen.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// The program headless with MARAVEL_SCREEN set to `value`: what it printed on standard output
// and standard error, and its exit status.
test::ToolRun RunWithScreen(const std::string& value) {
    return test::RunCommand("MARAVEL_VIDEO=headless MARAVEL_SCREEN='" + value + "' '" +
                            MARAVEL_PROGRAM + "' 2>&1 < /dev/null");
}

// A screen size the program cannot take ends it before it shows anything, saying which sizes it
// takes, instead of running at a size nobody asked for.
TEST(ScreenSizeVariable, ABadSizeEndsTheProgramWithOneLineNamingTheVariable) {
    const std::string line = "maravel: MARAVEL_SCREEN must be WIDTHxHEIGHT, each side 1 to " +
                             std::to_string(platform::kLargestScreenSide) +
                             " pixels (for example 480x640)\n";
    for (const char* value : {"abc", "0x0", "240x-320", "100000x100000"}) {
        SCOPED_TRACE(value);
        const test::ToolRun run = RunWithScreen(value);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, line);
    }
}

TEST(ScreenSizeVariable, AGoodSizeRuns) {
    const test::ToolRun run = RunWithScreen("480x640");
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
}  // namespace mv
