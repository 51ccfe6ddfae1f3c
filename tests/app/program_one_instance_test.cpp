// One instance of each edition to a program folder: a second start of the edition running there
// is answered by the first, whose window comes forward, and ends with 255, saying so in one line
// and writing nothing. The other edition is another program, which runs beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/added_bookmark_steps.h"
#include "app/edition_program_run.h"
#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/held_program.h"

namespace mv {
namespace {

// What the folder holds, each file with its size, time and bytes; links as links.
std::string FolderState(const std::filesystem::path& folder) {
    std::string state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        state += entry.path().string();
        if (entry.is_symlink()) {
            state += " link\n";
        } else if (entry.is_regular_file()) {
            state += " " + std::to_string(entry.file_size()) + " " +
                     std::to_string(entry.last_write_time().time_since_epoch().count()) + "\n" +
                     test::ReadFile(entry.path()) + "\n";
        } else {
            state += "\n";
        }
    }
    return state;
}

TEST(ProgramOneInstance, ASecondStartOfTheEditionRunningOnItsFolderRaisesItAndEnds) {
    const struct {
        bool firstClassic;
        bool secondClassic;
    } cases[] = {{true, true}, {false, false}, {true, false}, {false, true}};
    for (const auto& c : cases) {
        const char* first = c.firstClassic ? "maravel-classic" : "maravel";
        const char* second = c.secondClassic ? "maravel-classic" : "maravel";
        SCOPED_TRACE(std::string(second) + " started while " + first + " runs");
        const test::ProgramHomeLinks home;
        test::PrepareBothEditions(home);
        test::WriteFile(home.path() / "bookmarks.dat",
                        "1|bookmark|0\nHome|47.14000000|9.52000000\n");

        test::HeldProgram held;
        test::WriteFile(home.path() / "first", "wait 100\n" + held.Hold("second") + "wait 100\n");
        ASSERT_TRUE(held.Start(test::EditionCommand(home, c.firstClassic, home.path() / "first")));
        ASSERT_TRUE(held.ReadThrough("mark second")) << held.out();

        test::WriteFile(home.path() / "second", "wait 100\n");
        const std::string before = FolderState(home.path());
        const test::ToolRun secondRun = test::RunCommand(
            test::EditionCommand(home, c.secondClassic, home.path() / "second") + " 2>&1");
        const bool same = c.firstClassic == c.secondClassic;
        if (same) {
            EXPECT_EQ(secondRun.status, 255) << secondRun.out;
            EXPECT_EQ(secondRun.out, std::string(second) +
                                         ": already running on this program folder: its window "
                                         "comes forward\n");
            EXPECT_EQ(FolderState(home.path()), before);
        } else {
            EXPECT_EQ(secondRun.status, 0) << secondRun.out;
        }

        const test::ToolRun firstRun = held.Finish();
        EXPECT_EQ(firstRun.status, 0) << firstRun.out;
        EXPECT_EQ(test::Has(firstRun.out, "\nraise\n"), same) << firstRun.out;
    }
}

}  // namespace
}  // namespace mv
