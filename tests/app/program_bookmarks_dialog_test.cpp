// The bookmarks dialog from outside: opened by the Bookmarks command on the sample map, its list
// compared with its golden image, bookmarks renamed by taps at the rectangles its trace gives and
// the bookmarks file read after the close.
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

TEST(ProgramBookmarksDialog, TheListLooksAsItDid) {
    const test::ProgramHomeLinks home;
    const std::string shot = (home.path() / "bookmarks.png").string();
    const test::ToolRun opened =
        RunWithBookmarks(home, std::string(kBookmarksCommand) + "shot " + shot + "\nquit\n");
    ASSERT_EQ(opened.status, 0) << opened.out;
    EXPECT_TRUE(test::MatchesGoldenFile(shot, MARAVEL_GOLDEN_DIR, "bookmarks_list_240x320"));
    EXPECT_TRUE(test::Has(opened.out, "\nstep\t0\tGeneratedBookmarks\t0\t...\t0\n")) << opened.out;
    EXPECT_EQ(test::LinesStartingWith(opened.out, "bookmarks result"),
              std::vector<std::string>{"bookmarks result 2 changed 0 back 0"});
}

// A name is typed as a new bookmark's is: its first letter a capital, the letters after it
// small, whether the line starts empty or holds the bookmark's name.
TEST(ProgramBookmarksDialog, ARenameReachesTheBookmarksFileWithOnlyTheNamesFirstLetterACapital) {
    const test::ProgramHomeLinks looked;
    const test::ToolRun opened =
        RunWithBookmarks(looked, std::string(kBookmarksCommand) + "quit\n");
    ASSERT_EQ(opened.status, 0) << opened.out;
    auto centres = test::TappedCentres(opened.out);
    const std::map<std::string, std::string>& list = centres["GeneratedBookmarks"];
    const std::map<std::string, std::string>& frame = centres["bookmarks"];
    const std::map<std::string, std::string>& keys = centres["alpha-eng-cap"];
    ASSERT_TRUE(list.contains("Vaduz Castle")) << opened.out;
    ASSERT_TRUE(frame.contains("edit") && frame.contains("close")) << opened.out;
    ASSERT_TRUE(keys.contains("Button_Done")) << opened.out;

    struct Case {
        const char* name;
        // The list item tapped before "edit"; none keeps the first, unnamed one.
        const char* bookmark;
        const char* typed;
        const char* edited;
        const char* saved;
        const char* kept;
    };
    const Case cases[] = {
        {"an unnamed bookmark", nullptr, "home", "\nedit\tHome\t4\t0\n",
         "\nHome|47.14100000|9.52100000\n", "\nVaduz Castle|47.13900000|9.52400000\n"},
        {"a named bookmark", "Vaduz Castle", " li", "\nedit\tVaduz Castle li\t15\t0\n",
         "\nVaduz Castle li|47.13900000|9.52400000\n", "\n...|47.14100000|9.52100000\n"},
    };
    for (const Case& c : cases) {
        const test::ProgramHomeLinks home;
        const std::string script = std::string(kBookmarksCommand) +
                                   (c.bookmark != nullptr ? list.at(c.bookmark) : "") +
                                   frame.at("edit") + test::MultiTapWord(keys, c.typed) +
                                   keys.at("Button_Done") + frame.at("close");
        const test::ToolRun renamed = RunWithBookmarks(home, script);
        ASSERT_EQ(renamed.status, 0) << c.name << "\n" << renamed.out;
        EXPECT_TRUE(test::Has(renamed.out, c.edited)) << c.name << "\n" << renamed.out;
        EXPECT_EQ(test::LinesStartingWith(renamed.out, "bookmarks result"),
                  std::vector<std::string>{"bookmarks result 1 changed 1 back 0"})
            << c.name;
        EXPECT_EQ(test::LinesStartingWith(renamed.out, "bookmarks saved"),
                  std::vector<std::string>{"bookmarks saved 2"})
            << c.name;
        const std::string saved = test::ReadFile(home.path() / "bookmarks.dat");
        EXPECT_TRUE(test::Has(saved, c.saved)) << c.name << "\n" << saved;
        EXPECT_TRUE(test::Has(saved, c.kept)) << c.name << "\n" << saved;
    }
}

}  // namespace
}  // namespace mv
