// maravel-classic headless on its sample map runs the bookmarks dialog on the command Bookmarks:
// what it renames and deletes there is in the file `mvtool bookmarks` reads back, a bookmark
// shown is traced, and the routes its Start and Finish make are those of `mvtool-classic route`;
// the point menu's Add Bookmark opens it on the new bookmark; a full-screen frame leaves full
// screen around it and around the settings sheet.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/file_contents.h"
#include "support/output_lines.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// A home with the map, its symbol fonts and `bookmarks`, in which the program plays `script`
// under the further `environment` ("NAME=VALUE ...").
test::ToolRun RunProgram(const test::TempDir& home, const std::string& bookmarks,
                         const std::string& script, const std::string& environment = "") {
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder())) {
        const std::string name = entry.path().filename().string();
        if (name == "li-classic.qmf" || entry.path().extension() == ".ttf")
            std::filesystem::create_symlink(entry.path(), home.path() / name);
    }
    test::WriteFile(home.path() / "bookmarks.dat", bookmarks);
    test::WriteFile(home.path() / "script", script);
    return test::RunCommand(
        environment + " MARAVEL_HOME=" + test::ShellQuoted(home.path().string()) +
        " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SCRIPT=" +
        test::ShellQuoted((home.path() / "script").string()) + " " +
        test::ShellQuoted(MARAVEL_CLASSIC_PROGRAM) + " " +
        test::ShellQuoted((home.path() / "li-classic.qmf").string()) + " </dev/null");
}

TEST(ClassicProgramBookmarks, RenamesAndDeletionsAreReadBackFromTheFile) {
    const test::TempDir home;
    // Sorted as the grid shows them: Alpha (selected as it opens), Bravo, Charlie.
    const test::ToolRun run = RunProgram(home,
                                         "1|bookmark|0\n"
                                         "Charlie|47.14000000|9.52000000\n"
                                         "Bravo|47.15000000|9.51000000\n"
                                         "Alpha|47.16000000|9.50000000\n",
                                         "command 32818\n"
                                         // Alpha renamed "home" on the keys, ended by Enter.
                                         "press 215\nkey 0x48\nkey 0x4F\nkey 0x4D\nkey 0x45\n"
                                         "key Action\n"
                                         "press 1071\nanswer yes\npress 216\n"
                                         // Charlie moved up to Bravo's button, and shown.
                                         "press 214\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("shown \"Charlie\"\n"), std::string::npos) << run.out;
    const test::ToolRun read =
        test::RunTool(MARAVEL_MVTOOL, {"bookmarks", (home.path() / "bookmarks.dat").string()});
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_EQ(read.out,
              "Charlie|47.14000000|9.52000000\n"
              "home|47.16000000|9.50000000\n");
}

TEST(ClassicProgramBookmarks, TheRenameEditTakesTheScriptsTextAsTyped) {
    const test::TempDir home;
    // Rename opens the edit (control 777) over Alpha; Action ends the rename.
    const test::ToolRun run = RunProgram(home, "1|bookmark|0\nAlpha|47.16000000|9.50000000\n",
                                         "command 32818\npress 215\nset 777 home\nkey Action\n"
                                         "press 218\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const test::ToolRun read =
        test::RunTool(MARAVEL_MVTOOL, {"bookmarks", (home.path() / "bookmarks.dat").string()});
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_EQ(read.out, "home|47.16000000|9.50000000\n");
}

TEST(ClassicProgramBookmarks, EscapeCancelsTheGridWhereverItsKeysAre) {
    const struct {
        const char* name;
        const char* steps;
    } cases[] = {
        {"as it opens", ""},
        // Bravo, the second button, tapped (place 301 1071 120 21 240 64).
        {"a button tapped", "tap 180 40\n"},
        {"after a rename", "press 215\nkey 0x58\nkey Action\n"},
    };
    for (const auto& c : cases) {
        const test::TempDir home;
        const test::ToolRun run = RunProgram(
            home, "1|bookmark|0\nBravo|47.15000000|9.51000000\nAlpha|47.16000000|9.50000000\n",
            std::string("command 32818\n") + c.steps + "key Escape\nmark escaped\nwait 100\n");
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find("dialog 301 end 2\nmark escaped\n"), std::string::npos)
            << c.name << "\n"
            << run.out;
    }
}

TEST(ClassicProgramBookmarks, StartThenFinishMakeTheToolsRoute) {
    const test::ToolRun tool = test::RunTool(
        MARAVEL_MVTOOL_CLASSIC, {"route", (platform::ProgramFolder() / "li-classic.qmf").string(),
                                 "--from", "47.1660,9.5090", "--to", "47.1395,9.5225"});
    ASSERT_EQ(tool.status, 0) << tool.out;
    // "route length_m M steps S"
    std::istringstream said(tool.out);
    std::string word, length, steps;
    said >> word >> word >> length >> word >> steps;
    const test::TempDir home;
    const test::ToolRun run = RunProgram(home,
                                         "1|bookmark|0\n"
                                         "B to|47.13950000|9.52250000\n"
                                         "A from|47.16600000|9.50900000\n",
                                         // A as the start; B tapped twice as the finish.
                                         "command 32818\npress 219\nwait 100\n"
                                         "command 32818\npress 1071\npress 1071\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string expected =
        "route found steps " + steps.substr(0, steps.find('\n')) + " length " + length + "\n";
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected << run.out;
    EXPECT_EQ(run.out.find("route failed"), std::string::npos) << run.out;
}

TEST(ClassicProgramBookmarks, AddBookmarkOpensTheDialogOnTheNewBookmarkToBeNamed) {
    const test::TempDir home;
    // A held tap on the whole map near 47.166,9.509; the new bookmark named "home" at once.
    const test::ToolRun run =
        RunProgram(home, "1|bookmark|0\n",
                   "pick 32779\nrdown 84 152\nrup 84 152\n"
                   "key 0x48\nkey 0x4F\nkey 0x4D\nkey 0x45\nkey Action\npress 218\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("command 32779 view\n"), std::string::npos) << run.out;
    const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
    ASSERT_EQ(taps.size(), 1u) << run.out;
    double tappedLatitude = 0;
    double tappedLongitude = 0;
    ASSERT_EQ(std::sscanf(taps[0].c_str(), "tapped %lf %lf", &tappedLatitude, &tappedLongitude), 2)
        << taps[0];
    const test::ToolRun read =
        test::RunTool(MARAVEL_MVTOOL, {"bookmarks", (home.path() / "bookmarks.dat").string()});
    ASSERT_EQ(read.status, 0) << read.out;
    double latitude = 0;
    double longitude = 0;
    char end = 0;
    ASSERT_EQ(std::sscanf(read.out.c_str(), "home|%lf|%lf%c", &latitude, &longitude, &end), 3)
        << read.out;
    EXPECT_EQ(end, '\n');
    EXPECT_EQ(read.out.find('\n'), read.out.size() - 1) << read.out;
    EXPECT_NEAR(latitude, tappedLatitude, 1e-6);
    EXPECT_NEAR(longitude, tappedLongitude, 1e-6);
}

TEST(ClassicProgramBookmarks, AFullScreenFrameLeavesFullScreenAroundTheDialogsThatAskIt) {
    // The bookmarks dialog leaves it only on systems that bring the shell's bars back (before
    // 5); the settings sheet always.
    struct Case {
        const char* system;
        std::vector<std::string> switches;
    };
    const std::vector<std::string> bothLeave{"fullscreen 1", "fullscreen 0", "fullscreen 1",
                                             "fullscreen 0", "fullscreen 1"};
    const std::vector<std::string> sheetLeaves{"fullscreen 1", "fullscreen 0", "fullscreen 1"};
    for (const Case& c : {Case{"4", bothLeave}, Case{"5", sheetLeaves}}) {
        const test::TempDir home;
        test::WriteFile(home.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nFullScreen=dword:1\n");
        const test::ToolRun run =
            RunProgram(home, "1|bookmark|0\nAlpha|47.16000000|9.50000000\n",
                       "command 32818\npress 218\ncommand 32800\npress 1\nwait 100\n",
                       std::string("MARAVEL_OSMAJOR=") + c.system);
        ASSERT_EQ(run.status, 0) << c.system << "\n" << run.out;
        EXPECT_EQ(test::LinesStartingWith(run.out, "fullscreen "), c.switches) << c.system << "\n"
                                                                               << run.out;
    }
}

}  // namespace
}  // namespace mv
