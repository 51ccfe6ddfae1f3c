#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"
#include "platform/window/screen.h"

namespace mv {
namespace {

// The program headless with MARAVEL_SCREEN set to `value`: what it printed on standard output
// and standard error, and its exit status.
test::ToolRun RunWithScreen(const std::string& value) {
    const test::ProgramHomeLinks home;
    return test::RunProgram(home, "MARAVEL_SCREEN='" + value + "'", "2>&1");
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
