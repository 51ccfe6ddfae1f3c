// A bookmarks file with a line that cannot be read, in either edition: the bookmark added by the
// user is saved, the file as it was is kept beside it, and the user is told where.
#include <gtest/gtest.h>

#include <string>

#include "app/added_bookmark_steps.h"
#include "app/edition_program_run.h"
#include "support/file_contents.h"
#include "support/output_lines.h"

namespace mv {
namespace {

TEST(ProgramBookmarksKept, ALineThatCannotBeReadKeepsTheFileAsideAndSaysSo) {
    const std::string damaged = "1|bookmark|0\nAlpha|47.16|9.50\nBeta|47.1\nGamma|47.15|9.51\n";
    for (const bool classic : {false, true}) {
        const std::string steps = test::AddBookmarkSteps(classic, "New");
        ASSERT_FALSE(steps.empty());
        const test::ProgramHomeLinks home;
        test::PrepareBothEditions(home);
        test::WriteFile(home.path() / "bookmarks.dat", damaged);
        const std::string out = test::RunEditionTraced(home, classic, "C", steps);
        const std::string kept = (home.path() / "bookmarks.dat.bad").string();
        EXPECT_EQ(test::LinesStartingWith(out, "msgbox "),
                  std::vector<std::string>{
                      "msgbox exclamation ok \"The bookmarks file could not be read. It was kept "
                      "as <" +
                      kept + ">\" -> ok"})
            << classic << "\n"
            << out;
        EXPECT_EQ(test::ReadFile(kept), damaged) << classic;
        const std::string saved = test::ReadFile(home.path() / "bookmarks.dat");
        for (const char* line :
             {"\nAlpha|47.16000000|9.50000000\n", "\nGamma|47.15000000|9.51000000\n", "\nNew|"})
            EXPECT_NE(saved.find(line), std::string::npos) << classic << ": " << line << "\n"
                                                           << saved;
    }
}

}  // namespace
}  // namespace mv
