// A program folder (MARAVEL_HOME) that keeps only the user's files: the settings come from it,
// what ships with the program from beside the program, and a font file found nowhere is told.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/files/program_folder.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/lone_program.h"
#include "support/program_home.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr const char* kSettings =
    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowScale=dword:1\n";

// The screen of a headless run of `program` on the sample map beside the programs, in `home`.
test::ToolRun RunOnSampleMap(const std::filesystem::path& program,
                             const std::filesystem::path& home, const std::filesystem::path& shot) {
    return test::RunCommand("MARAVEL_HOME=" + test::ShellQuoted(home) +
                            " MARAVEL_VIDEO=headless LANG=C MARAVEL_TRACE=1 MARAVEL_SCREENSHOT=" +
                            test::ShellQuoted(shot) + " " + test::ShellQuoted(program) + " " +
                            test::ShellQuoted(platform::ProgramFolder() / "liechtenstein.qmf") +
                            " 2>&1 < /dev/null");
}

// The home with only a settings file shows what the home with the program's files linked in
// shows: the place names, the scale bar's text and the compass drawn with the font file beside
// the program, and no message.
TEST(ProgramHome, AHomeWithOnlyItsSettingsDrawsWithTheFilesBesideTheProgram) {
    const test::ProgramHomeLinks full;
    const test::TempDir bare;
    test::WriteFile(full.path() / "maravel.settings", kSettings);
    test::WriteFile(bare.path() / "maravel.settings", kSettings);
    const test::ToolRun linked =
        RunOnSampleMap(MARAVEL_PROGRAM, full.path(), full.path() / "screen.png");
    const test::ToolRun alone =
        RunOnSampleMap(MARAVEL_PROGRAM, bare.path(), bare.path() / "screen.png");
    ASSERT_EQ(linked.status, 0) << linked.out;
    ASSERT_EQ(alone.status, 0) << alone.out;
    EXPECT_FALSE(test::Has(alone.out, "msgbox")) << alone.out;
    EXPECT_FALSE(std::filesystem::exists(bare.path() / "maravel.errors.txt"));
    const test::RgbImage expected = test::ReadPng(full.path() / "screen.png");
    ASSERT_GT(expected.width, 0);
    EXPECT_TRUE(test::ReadPng(bare.path() / "screen.png").rgb == expected.rgb);
}

// A program with no font file beside it or in its home, or with one cut short in its home, says
// so once, in a box and in the error log, and still shows the map.
TEST(ProgramHome, AFontFileFoundNowhereOrDamagedIsToldOnce) {
    const struct {
        const char* what;
        bool damaged;
        const char* told;
    } cases[] = {
        {"found nowhere", false, "Cannot find the font file system.mvf."},
        {"cut short", true, "Cannot read the font file system.mvf."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir folder;
        const std::filesystem::path home = folder.path() / "home";
        std::filesystem::create_directories(home);
        test::WriteFile(home / "maravel.settings", kSettings);
        std::filesystem::path program = MARAVEL_PROGRAM;
        if (c.damaged) {
            const std::string whole = test::ReadFile(platform::ProgramFolder() / "system.mvf");
            ASSERT_GT(whole.size(), 1000u);
            test::WriteFile(home / "system.mvf", whole.substr(0, 1000));
        } else {
            program = test::LoneProgramCopy(MARAVEL_PROGRAM, folder.path() / "bin");
        }
        const test::ToolRun run = RunOnSampleMap(program, home, home / "screen.png");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(
            test::LinesStartingWith(run.out, "msgbox "),
            std::vector<std::string>{"msgbox exclamation ok \"" + std::string(c.told) + "\" -> ok"})
            << run.out;
        EXPECT_EQ(test::ReadFile(home / "maravel.errors.txt"), std::string(c.told) + "\n");
        EXPECT_TRUE(test::Has(run.out, "open ")) << run.out;
    }
}

// A language pack file of the home's own copy that is cut short is told once, and what it held
// comes from the one shipped with the program: Find, tapped in the menu, shows its first screen.
TEST(ProgramHome, ADamagedPackFileOfTheHomeIsToldOnceAndTheShippedOneServes) {
    const test::ProgramHomeLinks home;
    std::filesystem::remove(home.path() / "LangPack");
    std::filesystem::copy(platform::ProgramFolder() / "LangPack", home.path() / "LangPack",
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path menus = home.path() / "LangPack" / "general" / "menus.xml";
    const std::string whole = test::ReadFile(menus);
    test::WriteFile(menus, whole.substr(0, whole.size() / 2));
    test::WriteFile(home.path() / "script", "wait 100\nmenu Menu/Find...\n");
    const test::ToolRun run = test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string told = "Cannot read the language pack file " + menus.string() + ".";
    EXPECT_EQ(test::LinesStartingWith(run.out, "msgbox "),
              std::vector<std::string>{"msgbox exclamation ok \"" + told + "\" -> ok"})
        << run.out;
    EXPECT_TRUE(test::Has(run.out, "ask search\nlayout\tindex\t")) << run.out;
    EXPECT_TRUE(test::Has(run.out, "\nscreen Index\n")) << run.out;
    EXPECT_TRUE(test::Has(test::ReadFile(home.path() / "maravel.errors.txt"), told + "\n"));
}

// A home named before it exists, as for a user's first start: each edition makes it and the
// folders above it for the user alone, and the close writes the settings there without a word.
TEST(ProgramHome, AHomeThatDoesNotExistYetIsMadeForItsOwnerAlone) {
    for (const bool classic : {false, true}) {
        const test::TempDir folder;
        const std::filesystem::path home = folder.path() / "user" / ".maravel";
        const test::ToolRun run = test::RunCommand(
            "MARAVEL_HOME=" + test::ShellQuoted(home) +
            " MARAVEL_VIDEO=headless LANG=C "
            "MARAVEL_TRACE=1 " +
            test::ShellQuoted(classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM) + " " +
            test::ShellQuoted(platform::ProgramFolder() /
                              (classic ? "li-classic.qmf" : "liechtenstein.qmf")) +
            " 2>&1 < /dev/null");
        ASSERT_EQ(run.status, 0) << classic << run.out;
        EXPECT_FALSE(test::Has(run.out, "Cannot save")) << classic << run.out;
        EXPECT_TRUE(test::Has(test::ReadFile(home / "maravel.settings"), "RecentFile=")) << classic;
        for (const std::filesystem::path& made : {home, home.parent_path()}) {
            struct stat status {};
            ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
            EXPECT_EQ(status.st_mode & 07777, 0700u) << made;
        }
    }
}

}  // namespace
}  // namespace mv
