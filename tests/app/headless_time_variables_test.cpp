#include <gtest/gtest.h>

#include <string>

#include "app/program_run.h"

namespace mv {
namespace {

// A headless run whose clock the environment cannot set ends before it shows anything, saying
// what the variable must be; one that can runs.
TEST(HeadlessTimeVariables, AreTakenOrEndTheProgramWithOneLineNamingTheVariable) {
    const std::string speedup = "maravel: MARAVEL_SPEEDUP must be a whole number from 1 to 100\n";
    const std::string localTime =
        "maravel: MARAVEL_LOCAL_TIME must be a time YYYY-MM-DDTHH:MM:SS\n";
    const struct {
        std::string variables;
        int status;
        std::string out;
    } cases[] = {
        {"MARAVEL_SPEEDUP=1", 0, ""},
        {"MARAVEL_SPEEDUP=100", 0, ""},
        {"MARAVEL_SPEEDUP=0", 2, speedup},
        {"MARAVEL_SPEEDUP=101", 2, speedup},
        {"MARAVEL_SPEEDUP=fast", 2, speedup},
        {"MARAVEL_LOCAL_TIME=2026-12-14T01:34:00", 0, ""},
        {"MARAVEL_LOCAL_TIME=2026-12-14", 2, localTime},
        {"MARAVEL_SPEEDUP=10 MARAVEL_LOCAL_TIME=2026-02-29T00:00:00", 2, localTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variables);
        const test::ProgramHomeLinks home;
        const test::ToolRun run = test::RunProgram(home, c.variables, "2>&1");
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
    }
}

}  // namespace
}  // namespace mv
