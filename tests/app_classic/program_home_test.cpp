// The older edition in a program folder (MARAVEL_HOME) that keeps only the user's files: its
// symbol fonts come from beside the program, and symbol fonts found nowhere are told.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/lone_program.h"
#include "support/output_lines.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

constexpr const char* kSettings =
    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nShowScale=dword:1\n";

// A headless run of `program` on the older edition's sample map beside the programs, in `home`,
// its screen written to `home`/screen.png.
test::ToolRun RunOnSampleMap(const std::filesystem::path& program,
                             const std::filesystem::path& home) {
    test::WriteFile(home / "maravel.settings", kSettings);
    return test::RunCommand(
        "MARAVEL_HOME=" + test::ShellQuoted(home) +
        " MARAVEL_VIDEO=headless LANG=C MARAVEL_TRACE=1 MARAVEL_SCREENSHOT=" +
        test::ShellQuoted(home / "screen.png") + " " + test::ShellQuoted(program) + " " +
        test::ShellQuoted(platform::ProgramFolder() / "li-classic.qmf") + " 2>&1 < /dev/null");
}

TEST(ClassicProgramHome, AHomeWithOnlyItsSettingsDrawsTheSymbolsBesideTheProgram) {
    const test::TempDir full;
    const test::TempDir bare;
    test::LinkClassicProgramFiles(full.path());
    const test::ToolRun linked = RunOnSampleMap(MARAVEL_CLASSIC_PROGRAM, full.path());
    const test::ToolRun alone = RunOnSampleMap(MARAVEL_CLASSIC_PROGRAM, bare.path());
    ASSERT_EQ(linked.status, 0) << linked.out;
    ASSERT_EQ(alone.status, 0) << alone.out;
    EXPECT_TRUE(test::LinesStartingWith(alone.out, "msgbox ").empty()) << alone.out;
    const test::RgbImage expected = test::ReadPng(full.path() / "screen.png");
    ASSERT_GT(expected.width, 0);
    EXPECT_TRUE(test::ReadPng(bare.path() / "screen.png").rgb == expected.rgb);
}

TEST(ClassicProgramHome, SymbolFontsFoundNowhereAreToldOnce) {
    const test::TempDir folder;
    const std::filesystem::path program =
        test::LoneProgramCopy(MARAVEL_CLASSIC_PROGRAM, folder.path() / "bin");
    const std::filesystem::path home = folder.path() / "home";
    std::filesystem::create_directories(home);
    const test::ToolRun run = RunOnSampleMap(program, home);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string told =
        "Cannot find the font files s52-7.ttf, s52-6.ttf, s52-5.ttf, s52-4.ttf, s52-3.ttf, "
        "s52-2.ttf, s52-1.ttf, planum01.ttf.";
    EXPECT_EQ(test::LinesStartingWith(run.out, "msgbox "),
              std::vector<std::string>{"msgbox exclamation ok \"" + told + "\" -> ok"})
        << run.out;
    EXPECT_EQ(test::ReadFile(home / "maravel-classic.errors.txt"), told + "\n");
}

}  // namespace
}  // namespace mv
