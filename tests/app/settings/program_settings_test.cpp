// The program with its settings file: what it reads at start and how it traces what it stores.
#include "app/settings/program_settings.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

#include "app/edition_program_run.h"
#include "app/program_run.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/output_lines.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// A finish kept from the last run is set again at start, which stores it again at once; the
// trace shows each value as the file holds it and the flush. Their lines, which that changes
// nothing, stay as they were, to the spelling of the names and the line ends.
TEST(ProgramSettings, TheProgramTracesWhatItStores) {
    const test::ProgramHomeLinks home;
    const auto file = home.path() / "maravel.settings";
    test::WriteFile(file,
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\r\n"
                    "finishlat=dword:83000000\r\n"
                    "FINISHLON=dword:-16600000\r\n");
    const test::ToolRun run =
        test::RunProgram(home, "MARAVEL_TRACE=1", "'" + home.SampleMap().string() + "' 2>&1");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("setting FinishLat=dword:83000000\n"
                           "setting FinishLon=dword:-16600000\n"
                           "settings flush ok\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(
        test::ReadFile(file).find("\nfinishlat=dword:83000000\r\nFINISHLON=dword:-16600000\r\n"),
        std::string::npos);
}

// What is no settings file of ours (a folder in its place, a link to a FIFO): every flush
// fails, and the user is told once, by either edition, that the settings cannot be saved: at the
// settings sheet's OK, not again at the close. What was there stays as it was.
TEST(ProgramSettings, AFlushThatFailsIsToldOnce) {
    const struct {
        bool classic;
        const char* sheetOk;
    } editions[] = {
        {false, "menu Menu/Settings...\npress 1\n"},
        {true, "command 32800\npress 1\n"},
    };
    const struct {
        const char* what;
        // Puts it in the place of `file`, with what it leads to in `folder`.
        void (*make)(const std::filesystem::path& file, const std::filesystem::path& folder);
        // Whether it is as `make` left it.
        bool (*kept)(const std::filesystem::path& file, const std::filesystem::path& folder);
    } places[] = {
        {"a folder",
         [](const auto& file, const auto&) {
             std::filesystem::create_directories(file / "not ours");
         },
         [](const auto& file, const auto&) {
             return std::filesystem::is_directory(file / "not ours");
         }},
        {"a link to a FIFO",
         [](const auto& file, const auto& folder) {
             ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0644), 0);
             std::filesystem::create_symlink(folder / "fifo", file);
         },
         [](const auto& file, const auto& folder) {
             return std::filesystem::is_symlink(file) &&
                    std::filesystem::is_fifo(std::filesystem::symlink_status(folder / "fifo"));
         }},
    };
    for (const auto& place : places) {
        for (const auto& edition : editions) {
            SCOPED_TRACE(std::string(edition.classic ? "maravel-classic, " : "maravel, ") +
                         place.what);
            const test::ProgramHomeLinks home;
            const test::TempDir elsewhere;
            test::LinkClassicProgramFiles(home.path());
            const auto file = home.path() / "maravel.settings";
            place.make(file, elsewhere.path());
            const std::string out =
                test::RunEditionTraced(home, edition.classic, "C", edition.sheetOk);
            EXPECT_EQ(test::LinesStartingWith(out, "msgbox "),
                      std::vector<std::string>{"msgbox exclamation ok \"Cannot save <" +
                                               file.string() + ">\" -> ok"})
                << out;
            if (!edition.classic) {
                EXPECT_GE(test::LinesStartingWith(out, "settings flush failed").size(), 2u) << out;
            }
            EXPECT_TRUE(place.kept(file, elsewhere.path()));
        }
    }
}

}  // namespace
}  // namespace mv
