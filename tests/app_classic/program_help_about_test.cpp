// maravel-classic's Help and About headless on its sample map: Help opens the manual in the
// program folder itself, the older edition's own that ships there, and says so when it cannot; the
// About box tells of the map, of the older program's version and of when the applied jams are next
// read.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/classic_program_home.h"
#include "support/desktop_opener.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

using test::ShellQuoted;

// The program on its sample map in `home`, playing `script` under `lang`; the device's debug
// output (where message boxes are told) with the trace.
// Without `document` the home keeps only the script and the program is started on no document.
test::ToolRun RunClassic(const std::filesystem::path& home, const std::string& script,
                         const std::string& lang = "C", const std::string& variables = "",
                         bool document = true) {
    if (document) test::LinkClassicProgramFiles(home);
    test::WriteFile(home / "script", script);
    return test::RunCommand(
        "MARAVEL_HOME=" + ShellQuoted(home) +
        " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 MARAVEL_DEBUG_OUTPUT=1 LANG=" + lang + " " +
        variables + " MARAVEL_SCRIPT=" + ShellQuoted(home / "script") + " '" +
        MARAVEL_CLASSIC_PROGRAM "' " + (document ? ShellQuoted(home / "li-classic.qmf") : "") +
        " </dev/null 2>&1");
}

TEST(ClassicProgramHelpAbout, HelpOpensTheManualInTheProgramFolderAndTellsWhyWhenItCannot) {
    struct Case {
        bool opener;
        const char* told;
    };
    // Headless, an opener opens nothing on a desktop; a machine without one has nothing to
    // open the manual with, though the manual is there.
    for (const Case& c : {Case{true, "Cannot open "}, Case{false, "No program to open "}}) {
        const test::TempDir home;
        const test::TempDir programs;
        test::WriteFile(home.path() / "MaravelManual.htm", "<title>Maravel</title>");
        const test::ToolRun run = RunClassic(home.path(), "command 57670\nwait 100\n", "C",
                                             test::SearchPathWithOpener(programs.path(), c.opener));
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("command 57670 app\nshell open \"MaravelManual.htm\"\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("message box: Maravel: " + std::string(c.told) +
                               (home.path() / "MaravelManual.htm").string() + "\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(
            run.out.find("message box: Maravel: ", run.out.find("message box: Maravel: ") + 1),
            std::string::npos)
            << "one box\n"
            << run.out;
    }
}

TEST(ClassicProgramHelpAbout, TheOlderManualShipsBesideTheProgramAndHelpFromTheMenuFindsIt) {
    const std::filesystem::path shipped = platform::ProgramFolder() / "MaravelManual.htm";
    const std::string manual = test::ReadFile(shipped);
    EXPECT_NE(manual.find("<title>Maravel Classic"), std::string::npos) << manual;
    EXPECT_NE(manual, test::ReadFile(platform::ProgramFolder() / "Help/MaravelManual.htm"));

    // A home that keeps only the user's files: Help reaches for the shipped manual, which
    // headless opens nowhere.
    const test::TempDir home;
    const test::TempDir programs;
    const test::ToolRun run = RunClassic(home.path(), "menu Menu/Help\nwait 100\n", "C",
                                         test::SearchPathWithOpener(programs.path(), true));
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("message box: Maravel: Cannot open " + shipped.string() + "\n"),
              std::string::npos)
        << run.out;
}

TEST(ClassicProgramHelpAbout, TheAboutBoxTellsOfTheMapAndTheOlderProgramsVersion) {
    struct Case {
        const char* lang;
        const char* map;
        const char* version;
    };
    // The sample map has a title but no local one: the Russian box keeps its placeholder.
    for (const Case& c : {Case{"C", "Map: li-classic", "Version: 1.3.0"},
                          Case{"ru_RU.UTF-8", "Карта: <нет данных>", "Версия: 1.3.0"}}) {
        const test::TempDir home;
        const test::ToolRun run =
            RunClassic(home.path(), "command 57664\ndump\npress 1\nwait 100\n", c.lang);
        ASSERT_EQ(run.status, 0) << c.lang << "\n" << run.out;
        EXPECT_NE(run.out.find(std::string("control 1030 static enabled \"") + c.map + "\"\n"),
                  std::string::npos)
            << c.lang << "\n"
            << run.out;
        EXPECT_NE(run.out.find(std::string("control 1033 static enabled \"") + c.version + "\"\n"),
                  std::string::npos)
            << c.lang << "\n"
            << run.out;
    }
}

TEST(ClassicProgramHelpAbout, WithoutADocumentTheSampleMapBesideTheProgramIsShown) {
    // A home that keeps only the user's files.
    const test::TempDir home;
    const test::ToolRun run =
        RunClassic(home.path(), "command 57664\ndump\npress 1\nwait 100\n", "C", "", false);
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("control 1030 static enabled \"Map: li-classic\"\n"), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("annot open"), std::string::npos) << run.out;
}

TEST(ClassicProgramHelpAbout, TheAboutBoxTellsWhenTheJamsTimerReadsTheJamsAgainWhileTheyAreOn) {
    const test::TempDir home;
    // A jam of the sample map's first object that ends a minute after the program's noon: the
    // timer reads the file again five minutes on, the shortest it waits.
    constexpr i64 kDay = 20513;  // 2026-03-01
    const std::vector<u8> jams = test::JamsFileBytes(
        {{.object = 1, .forward = 0, .reverse = 0, .expiry = test::AutomationDate(kDay, 43260)}});
    test::WriteFile(home.path() / "li-classic.jam", std::string(jams.begin(), jams.end()));
    const std::string about = "command 57664\npress 1\n";
    const test::ToolRun run = RunClassic(
        home.path(), "command 32863\n" + about + "command 32863\n" + about + "wait 100\n", "C",
        "MARAVEL_LOCAL_TIME=2026-03-01T12:00:00");
    ASSERT_EQ(run.status, 0) << run.out;
    std::vector<std::string> told;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("dialog 100 text 1044 ")) told.push_back(line);
    ASSERT_EQ(told.size(), 2u) << run.out;
    EXPECT_TRUE(told[0].ends_with(" (12:05:00)\"")) << told[0];
    // Jams off: no timer, no time.
    EXPECT_EQ(told[1].find('('), std::string::npos) << told[1];
}

}  // namespace
}  // namespace mv
