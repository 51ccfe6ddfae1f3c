// The program from outside: its start, its language, the document from its command line and the
// close, each run in a program folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/settings_table.h"
#include "app/shell/maravel_app.h"
#include "cellwriter/zip_writer.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/traced_views.h"

namespace mv {
namespace {

using test::Has;

TEST(ProgramLife, AnUnsupportedSystemLanguageIsToldOnceAndEnglishIsUsed) {
    const test::ProgramHomeLinks home;
    const std::string box =
        "msgbox exclamation ok \"German language is not supported, English is used.\" -> ok";
    const test::ToolRun first = test::RunProgram(home, "LANG=de_DE.UTF-8 MARAVEL_TRACE=1", "");
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(Has(first.out, box)) << first.out;
    const test::ToolRun second = test::RunProgram(home, "LANG=de_DE.UTF-8 MARAVEL_TRACE=1", "");
    EXPECT_EQ(second.status, 0);
    EXPECT_FALSE(Has(second.out, "msgbox")) << second.out;
}

TEST(ProgramLife, RussianAndEnglishSystemsAreTakenWithoutABox) {
    for (const char* lang : {"ru_RU.UTF-8", "en_GB.UTF-8", "C"}) {
        const test::ProgramHomeLinks home;
        const test::ToolRun run =
            test::RunProgram(home, std::string("MARAVEL_TRACE=1 LANG=") + lang, "");
        EXPECT_EQ(run.status, 0) << lang;
        EXPECT_FALSE(Has(run.out, "msgbox")) << lang << run.out;
    }
}

TEST(ProgramLife, ADocumentThatDoesNotOpenEndsTheProgramAfterItsBox) {
    const test::ProgramHomeLinks home;
    const std::string missing = (home.path() / "missing.qmf").string();
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "'" + missing + "' 2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.out, "msgbox stop ok \"" + missing + ": no file\" -> ok")) << run.out;
    EXPECT_TRUE(Has(run.out, "maravel: " + missing + ": no file\n")) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "maravel.settings"));
}

// A file that is there and does not open is told by what is wrong with it, in the box and in the
// error log, while the load's result code stays the one the engine gave.
TEST(ProgramLife, AFileThatIsNoMapOrADamagedMapIsToldSo) {
    struct Case {
        const char* name;
        std::string bytes;
        int result;
        const char* told;
    };
    const std::string archive = test::ReadFile(platform::ProgramFolder() / "liechtenstein.qmf");
    // A map whose Catalog, stored as it is, had one digit changed after its checksum was taken.
    const test::TempDir made;
    const std::filesystem::path changed = made.path() / "changed.qmf";
    const std::string catalog = "1 47.3 9.4 47.0 9.7\n";
    ASSERT_TRUE(
        cellwriter::WriteZipArchive(changed, {{"Catalog", {catalog.begin(), catalog.end()}}}));
    test::ChangeFirstStoredMemberByte(changed, 2);
    const Case cases[] = {
        {"cut.qmf", archive.substr(0, archive.size() / 2), 1, "the file is damaged"},
        {"changed.qmf", test::ReadFile(changed), 3, "the file is damaged"},
        {"notes.qmf", "Maps to buy: Vaduz, Schaan\n", 2, "not a map"},
        {"notes.zip", "Maps to buy: Vaduz, Schaan\n", 1, "not a map"},
        {"one.qmf", "P", 3, "not a map"},
    };
    for (const Case& c : cases) {
        const test::ProgramHomeLinks home;
        const std::string path = (home.path() / c.name).string();
        test::WriteFile(path, c.bytes);
        const test::ToolRun run =
            test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "'" + path + "' 2>&1");
        const std::string told = path + ": " + c.told;
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_TRUE(Has(run.out, "open \"" + path + "\" " + std::to_string(c.result) + "\n"))
            << run.out;
        EXPECT_TRUE(Has(run.out, "msgbox stop ok \"" + told + "\" -> ok\n")) << run.out;
        EXPECT_EQ(test::ReadFile(home.path() / "maravel.errors.txt"), told + "\n") << c.name;
    }
}

TEST(ProgramLife, TheExitCommandClosesTheProgram) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "command 57665\nwait 100\n"; }
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'",
                         "'" + home.SampleMap().string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(run.out, "command 57665 app\n")) << run.out;
}

// The About box names the open map and its version, and the program's build; OK closes it.
TEST(ProgramLife, TheAboutBoxTellsOfTheMapAndTheProgram) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "command 57664\npress 1\nwait 100\n"; }
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'",
                         "'" + home.SampleMap().string() + "'");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(Has(test::WithoutPlaces(run.out),
                    "command 57664 app\ndialog 100 open \"Information\"\n"
                    "dialog 100 text 1030 \"Map: liechtenstein\"\n"
                    "dialog 100 text 1031 \"Version: 1.0\"\n"))
        << run.out;
    EXPECT_TRUE(Has(run.out, "dialog 100 text 1033 \"Version: 2.5.0\"\ndialog 100 end 1\n"))
        << run.out;
}

TEST(ProgramLife, APressWithoutADialogEndsTheProgramSayingWhichLine) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "wait 100\n\npress 1\nquit\n"; }
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_SCRIPT='" + script.string() + "'", "2>&1");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Has(run.out, "maravel: " + script.string() + ": line 3: no control 1\n"))
        << run.out;
}

// A line that cannot be read and a step that fails are told alike: the program, the script's
// file, the line.
TEST(ProgramLife, ScriptErrorsNameTheScriptAndTheLineAlike) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "wait 100\ntap abc\n"; }
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_SCRIPT='" + script.string() + "'", "2>&1");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Has(run.out, "maravel: " + script.string() + ": line 2: cannot read 'tap abc'\n"))
        << run.out;
}

// A script that cannot be read is refused before either program does anything: no settings,
// no log, one line and status 2.
TEST(ProgramLife, AScriptThatCannotBeReadEndsEitherProgramBeforeItStarts) {
    for (const auto& [name, program] : {std::pair{"maravel", MARAVEL_PROGRAM},
                                        std::pair{"maravel-classic", MARAVEL_CLASSIC_PROGRAM}}) {
        const test::ProgramHomeLinks home;
        const std::string script = (home.path() / "drive.script").string();
        const test::ToolRun run =
            test::RunCommand(home.Variable() + " MARAVEL_VIDEO=headless LANG=C MARAVEL_SCRIPT='" +
                             script + "' '" + program + "' 2>&1 </dev/null");
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(run.out, std::string(name) + ": cannot read the script " + script + "\n");
        EXPECT_FALSE(std::filesystem::exists(home.path() / "maravel.settings")) << name;
    }
}

TEST(ProgramLife, AnEmptyStoreGivesTheWholeFileAtClose) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C", "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string file = test::ReadFile(home.path() / "maravel.settings");
    for (const SettingEntry& entry : SettingsTable()) {
        if (entry.writer != SettingWriter::kBulk && entry.writer != SettingWriter::kClose) continue;
        EXPECT_TRUE(Has(file, "\n" + platform::Utf16ToUtf8(entry.name) + "=")) << file;
    }
    EXPECT_TRUE(Has(file, "\nRecentFile=string:" + home.SampleMap().string() + "\n")) << file;
    EXPECT_TRUE(Has(file, "\nButtons=string:C1 C2 C3 C4 0 0 0 0 0 0 0 0 0 0 0 0 0\n")) << file;
    EXPECT_TRUE(Has(file, "\nJoystick=string:D 25 26 27 28\n")) << file;
}

// The first paint reopens the recent map, which the command line's map has just become: it is
// opened once, and the recent map of a start without one once too.
TEST(ProgramLife, TheMapOpensOnceAtEveryStart) {
    const test::ProgramHomeLinks home;
    const std::vector<std::string> once = {"open \"" + home.SampleMap().string() + "\" 0"};
    const test::ToolRun named =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "'" + home.SampleMap().string() + "'");
    ASSERT_EQ(named.status, 0) << named.out;
    EXPECT_EQ(test::LinesStartingWith(named.out, "open "), once) << named.out;
    EXPECT_EQ(test::LinesStartingWith(named.out, "title ").size(), 1u) << named.out;
    const test::ToolRun recent = test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "");
    ASSERT_EQ(recent.status, 0) << recent.out;
    EXPECT_EQ(test::LinesStartingWith(recent.out, "open "), once) << recent.out;
}

// The map of the command line is on the screen before the settings file takes it as the recent
// map, a write that waits for the disk; the file has it before the close writes it again.
TEST(ProgramLife, TheFirstMapIsShownBeforeTheRecentMapIsWritten) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "'" + home.SampleMap().string() + "'");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::size_t shown = run.out.find("\nview ");
    const std::size_t written = run.out.find("\nsettings flush ok\n");
    const std::size_t closed = run.out.find("\ngx close ok\n");
    ASSERT_NE(shown, std::string::npos) << run.out;
    EXPECT_LT(shown, written) << run.out;
    EXPECT_LT(written, closed) << run.out;
    EXPECT_LT(run.out.find("\nsetting RecentFile=string:" + home.SampleMap().string() + "\n"),
              written)
        << run.out;
}

TEST(ProgramLife, AMapNamedFromTheCurrentFolderIsKeptWithItsWholePath) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        test::RunCommand("cd '" + home.path().string() + "' && " + home.Variable() +
                         " MARAVEL_VIDEO=headless LANG=C MARAVEL_TRACE=1 '" + MARAVEL_PROGRAM +
                         "' liechtenstein.qmf < /dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string whole = home.SampleMap().string();
    EXPECT_TRUE(Has(run.out, "open \"" + whole + "\" 0\n")) << run.out;
    EXPECT_TRUE(Has(test::ReadFile(home.path() / "maravel.settings"),
                    "\nRecentFile=string:" + whole + "\n"));
}

TEST(ProgramLife, WithoutArgumentsTheRecentMapReopensAtTheSavedView) {
    const test::ProgramHomeLinks home;
    const std::filesystem::path script = home.path() / "script";
    { std::ofstream(script) << "keydown Right\nkeyup Right\nwait 100\n"; }
    const test::ToolRun first =
        test::RunProgram(home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + script.string() + "'",
                         "'" + home.SampleMap().string() + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    const test::ToolRun second = test::RunProgram(home, "LANG=C MARAVEL_TRACE=1", "");
    ASSERT_EQ(second.status, 0) << second.out;
    EXPECT_TRUE(Has(second.out, "open \"" + home.SampleMap().string() + "\" 0\n")) << second.out;
    const std::vector<test::TracedView> closed = test::TracedViews(first.out);
    const std::vector<test::TracedView> reopened = test::TracedViews(second.out);
    ASSERT_TRUE(!closed.empty() && !reopened.empty()) << first.out << second.out;
    EXPECT_NEAR(reopened.back().latitude, closed.back().latitude, 1e-5);
    EXPECT_NEAR(reopened.back().longitude, closed.back().longitude, 1e-5);
    EXPECT_NEAR(reopened.back().scale, closed.back().scale, 1.0);
}

// A map on the command line does not take the place of a new document's reads: the atlas and
// the bookmarks kept are read before it opens, so the close stores the atlas again and the
// bookmarks stay to be saved with the next change.
TEST(ProgramLife, AMapArgumentKeepsTheAtlasAndTheBookmarks) {
    const test::ProgramHomeLinks home;
    const std::string map = home.SampleMap().string();
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nAtlas=string:" + map + "\n");
    const std::string bookmarks = "1|bookmark|1252\nVaduz|47.14000000|9.52000000\n";
    test::WriteFile(home.path() / "bookmarks.dat", bookmarks);
    const test::ScopedProgramHome scopedHome(home.path());
    {
        platform::Display display(platform::MakeHeadlessBackend(), {240, 320});
        MaravelApp app;
        std::string error;
        ASSERT_TRUE(app.InitInstance(display, platform::Utf8ToUtf16(map), error)) << error;
        const std::filesystem::path saved = home.path() / "saved.dat";
        ASSERT_EQ(app.Document()->context.SaveBookmarks(saved), 1);
        EXPECT_TRUE(Has(test::ReadFile(saved), "Vaduz")) << test::ReadFile(saved);
        ASSERT_TRUE(app.CloseMainWindow());
    }
    EXPECT_TRUE(
        Has(test::ReadFile(home.path() / "maravel.settings"), "\nAtlas=string:" + map + "\n"));
}

}  // namespace
}  // namespace mv
