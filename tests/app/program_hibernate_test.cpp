// The system's low-memory message as the program takes it: the script's "hibernate" posts it,
// the map's loaded cells are unloaded, and the next paint that needs them loads them again and
// draws the same map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"

namespace mv {
namespace {

test::ToolRun RunHibernateScript(const test::ProgramHomeLinks& home, const std::string& script) {
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
}

// The numbers of the lines that start with `word`, in their order.
std::vector<int> Counts(const std::string& out, const std::string& word) {
    std::vector<int> counts;
    for (const std::string& line : test::LinesStartingWith(out, word))
        counts.push_back(std::stoi(line.substr(word.size())));
    return counts;
}

TEST(ProgramHibernate, TheCellsAreUnloadedAndTheNextPaintsLoadThemAgain) {
    const test::ProgramHomeLinks home;
    const std::string before = (home.path() / "before.png").string();
    const std::string after = (home.path() / "after.png").string();
    // The detailed cells of Vaduz at 1 : 5 000; after the message, a zoom in and out again
    // paints the same view.
    const test::ToolRun run =
        RunHibernateScript(home, "wait 100\ncommand 32782\nwait 100\nshot " + before +
                                     "\nmark hibernate\nhibernate\nmark paint\ncommand 32777\nwait "
                                     "100\ncommand 32778\nwait 100\nshot " +
                                     after + "\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::size_t hibernate = run.out.find("mark hibernate\n");
    const std::size_t paint = run.out.find("mark paint\n");
    ASSERT_NE(paint, std::string::npos) << run.out;
    const std::vector<int> unloaded =
        Counts(run.out.substr(hibernate, paint - hibernate), "cells unloaded ");
    ASSERT_EQ(unloaded.size(), 1u) << run.out;
    EXPECT_GT(unloaded[0], 0) << run.out;
    // Loaded again, not before a paint asks for them.
    const std::vector<int> reloaded = Counts(run.out.substr(paint), "cells loaded ");
    ASSERT_FALSE(reloaded.empty()) << run.out;
    EXPECT_TRUE(Counts(run.out.substr(hibernate, paint - hibernate), "cells loaded ").empty());
    EXPECT_EQ(test::ReadFile(after), test::ReadFile(before));
}

TEST(ProgramHibernate, TheLineTakesNoWords) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run = RunHibernateScript(home, "hibernate now\n");
    EXPECT_EQ(run.status, 2) << run.out;
}

}  // namespace
}  // namespace mv
