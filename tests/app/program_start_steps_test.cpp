// The steps both programs take alike as they start end a start they cannot take in the same
// way: one line on standard error in the program's own name, the same exit status, and nothing
// shown or traced before it.
#include <gtest/gtest.h>

#include <string>

#include "support/program_home.h"
#include "support/tool_run.h"

namespace mv {
namespace {

struct StartingProgram {
    std::string name;
    const char* path;
};

TEST(ProgramStartSteps, BothEditionsEndAStartTheyCannotTakeAlike) {
    const StartingProgram programs[] = {{"maravel", MARAVEL_PROGRAM},
                                        {"maravel-classic", MARAVEL_CLASSIC_PROGRAM}};
    const struct {
        std::string name;
        std::string variables;
        std::string arguments;
        int status;
        std::string said;  // after "PROGRAM"
    } cases[] = {
        {"two documents", "", "one.qmf two.qmf", 1,
         ": one document at most, not 'two.qmf' as well (PROGRAM --help)"},
        {"an option it does not know", "", "--frobnicate", 2,
         ": unknown option '--frobnicate' (PROGRAM --help)"},
        {"a script that cannot be read", "MARAVEL_SCRIPT=/nonexistent/script", "", 2,
         ": cannot read the script /nonexistent/script"},
        {"a pace it cannot take", "MARAVEL_SPEEDUP=0", "", 2,
         ": MARAVEL_SPEEDUP must be a whole number from 1 to 100"},
        {"a recorded receiver that cannot be read", "MARAVEL_NMEA=/nonexistent/drive.nmea", "", 2,
         ": cannot read the NMEA file /nonexistent/drive.nmea"},
        {"a screen of no size", "MARAVEL_SCREEN=12", "", 2,
         ": MARAVEL_SCREEN must be WIDTHxHEIGHT, each side 1 to 4096 pixels (for example "
         "480x640)"},
    };
    for (const StartingProgram& program : programs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(program.name + ": " + c.name);
            const test::ProgramHomeLinks home;
            const test::ToolRun run = test::RunCommand(
                home.Variable() + " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 " + c.variables + " '" +
                program.path + "' " + c.arguments + " < /dev/null 2>&1");
            EXPECT_EQ(run.status, c.status);
            std::string said = c.said;
            if (const auto at = said.find("PROGRAM"); at != std::string::npos)
                said.replace(at, 7, program.name);
            EXPECT_EQ(run.out, program.name + said + "\n");
        }
    }
}

}  // namespace
}  // namespace mv
