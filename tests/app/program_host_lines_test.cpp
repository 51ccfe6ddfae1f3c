// The menus' host from outside: the host script lines trace what it answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

TEST(ProgramHostLines, TraceTheReferenceAndTheStateQueries) {
    const test::ProgramHomeLinks home;
    test::WriteFile(home.path() / "script",
                    "wait 100\nhost reference\nhost state\ncommand 32877\nhost state\n");
    const test::ToolRun run = test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> references = test::LinesStartingWith(run.out, "reference ");
    ASSERT_EQ(references.size(), 1u) << run.out;
    // The middle of the sample map's whole view, in plan.
    EXPECT_TRUE(references[0].starts_with("reference 47.15")) << references[0];
    EXPECT_EQ(test::LinesStartingWith(run.out, "host "),
              (std::vector<std::string>{"host gps 0 perspective 0 night 0 jams 0",
                                        "host gps 0 perspective 0 night 1 jams 0"}))
        << run.out;
}

}  // namespace
}  // namespace mv
