#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/screen.h"

namespace mv {
namespace {

struct ProgramRun {
    std::string output;  // standard output and standard error
    int status = -1;
};

// The program headless with MARAVEL_SCREEN set to `value`.
ProgramRun RunWithScreen(const std::string& value) {
    const std::string command = "MARAVEL_VIDEO=headless MARAVEL_SCREEN='" + value + "' '" +
                                MARAVEL_PROGRAM + "' 2>&1 < /dev/null";
    ProgramRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// A screen size the program cannot take ends it before it shows anything, saying which sizes it
// takes, instead of running at a size nobody asked for.
TEST(ScreenSizeVariable, ABadSizeEndsTheProgramWithOneLineNamingTheVariable) {
    const std::string line = "maravel: MARAVEL_SCREEN must be WIDTHxHEIGHT, each side 1 to " +
                             std::to_string(platform::kLargestScreenSide) +
                             " pixels (for example 480x640)\n";
    for (const char* value : {"abc", "0x0", "240x-320", "100000x100000"}) {
        SCOPED_TRACE(value);
        const ProgramRun run = RunWithScreen(value);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, line);
    }
}

TEST(ScreenSizeVariable, AGoodSizeRuns) {
    const ProgramRun run = RunWithScreen("480x640");
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
}  // namespace mv
