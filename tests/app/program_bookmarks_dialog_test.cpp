// The bookmarks dialog from outside: opened by the Bookmarks command on the sample map, its list
// compared with its golden image, a bookmark renamed by taps at the rectangles its trace gives
// and the bookmarks file read after the close.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "app/two_bookmarks.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr const char* kBookmarksCommand = "command 32818\n";

// The program on the sample map at 240x320 with `bookmarks` in its file, playing `script`.
test::ToolRun RunWithBookmarks(const test::ProgramHomeLinks& home, const std::string& script) {
    test::WriteFile(home.path() / "bookmarks.dat", test::kTwoBookmarks);
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCREEN=240x320 MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

TEST(ProgramBookmarksDialog, TheListLooksAsItDidAndARenameReachesTheBookmarksFile) {
    const test::ProgramHomeLinks home;
    const std::string shot = (home.path() / "bookmarks.png").string();
    const test::ToolRun opened =
        RunWithBookmarks(home, std::string(kBookmarksCommand) + "shot " + shot + "\nquit\n");
    ASSERT_EQ(opened.status, 0) << opened.out;
    EXPECT_TRUE(test::MatchesGoldenFile(shot, MARAVEL_GOLDEN_DIR, "bookmarks_list_240x320"));
    EXPECT_TRUE(test::Has(opened.out, "\nstep\t0\tGeneratedBookmarks\t0\t...\t0\n")) << opened.out;
    EXPECT_EQ(test::LinesStartingWith(opened.out, "bookmarks result"),
              std::vector<std::string>{"bookmarks result 2 changed 0 back 0"});

    auto centres = test::TappedCentres(opened.out);
    const std::map<std::string, std::string>& frame = centres["bookmarks"];
    const std::map<std::string, std::string>& keys = centres["alpha-eng-cap"];
    ASSERT_TRUE(frame.contains("edit") && frame.contains("close")) << opened.out;
    ASSERT_TRUE(keys.contains("Button_Done")) << opened.out;
    const std::string script = std::string(kBookmarksCommand) + frame.at("edit") +
                               test::MultiTapWord(keys, "Home") + keys.at("Button_Done") +
                               frame.at("close");
    const test::ToolRun renamed = RunWithBookmarks(home, script);
    ASSERT_EQ(renamed.status, 0) << renamed.out;
    EXPECT_TRUE(test::Has(renamed.out, "\nedit\tHome\t4\t0\n")) << renamed.out;
    EXPECT_EQ(test::LinesStartingWith(renamed.out, "bookmarks result"),
              std::vector<std::string>{"bookmarks result 1 changed 1 back 0"});
    EXPECT_EQ(test::LinesStartingWith(renamed.out, "bookmarks saved"),
              std::vector<std::string>{"bookmarks saved 2"});
    const std::string saved = test::ReadFile(home.path() / "bookmarks.dat");
    EXPECT_TRUE(test::Has(saved, "\nHome|47.14100000|9.52100000\n")) << saved;
    EXPECT_TRUE(test::Has(saved, "\nVaduz Castle|47.13900000|9.52400000\n")) << saved;
}

}  // namespace
}  // namespace mv
