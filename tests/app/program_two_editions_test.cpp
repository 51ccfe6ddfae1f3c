// Both editions over one program folder at once, as two processes: each keeps the values the
// other stored while it ran, and neither puts back what it read at its start.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/added_bookmark_steps.h"
#include "app/edition_program_run.h"
#include "app/program_run.h"
#include "platform/settings/settings_store.h"
#include "support/classic_program_home.h"

extern char** environ;

namespace mv {
namespace {

// `command` with the `variables` run by the shell as a child of the test, whose process it
// becomes.
pid_t Start(const std::string& variables, const std::string& command) {
    const std::string exec = variables + " exec " + command;
    const char* argv[] = {"/bin/sh", "-c", exec.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) !=
        0)
        return -1;
    return pid;
}

// Whether `file` came to hold `part` within half a minute of the wall's time.
bool CameToHold(const std::filesystem::path& file, const std::string& part) {
    for (int tries = 0; tries < 300; ++tries) {
        if (std::filesystem::exists(file) && test::ReadFile(file).find(part) != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(ProgramTwoEditions, EachKeepsWhatTheOtherStoredWhileItRan) {
    const test::ProgramHomeLinks home;
    test::LinkClassicProgramFiles(home.path());
    const auto out = home.path() / "classic.out";
    const auto script = home.path() / "classic.script";
    // On the wall's clock, so that the older edition is still running when it is held below.
    test::WriteFile(script, "wait 100\nwait 3000\n");
    const pid_t classic = Start(
        home.Variable() +
            " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SPEEDUP=1 "
            "MARAVEL_SCRIPT='" +
            script.string() + "'",
        std::string("'") + MARAVEL_CLASSIC_PROGRAM + "' > '" + out.string() + "' 2>&1 < /dev/null");
    ASSERT_GT(classic, 0);
    // Its first frame is painted once it has read the settings; it is held there while the
    // current edition runs from start to end.
    ASSERT_TRUE(CameToHold(out, "\nview ")) << test::ReadFile(out);
    ASSERT_EQ(::kill(classic, SIGSTOP), 0);
    const std::string current = test::RunEditionTraced(
        home, false, "C", "pick 32805\ntap 120 150\n", "'" + home.SampleMap().string() + "'");
    ASSERT_EQ(::kill(classic, SIGCONT), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(classic, &status, 0), classic);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::ReadFile(out);
    EXPECT_NE(current.find("setting FinishLat=dword:"), std::string::npos) << current;

    const platform::SettingsStore shared(home.path() / "maravel.settings");
    // The finish the current edition set, and values each edition stores of its own.
    EXPECT_NE(shared.GetInt(u"Settings", u"FinishLat", 0), 0);
    EXPECT_NE(shared.GetInt(u"Settings", u"FinishLon", 0), 0);
    EXPECT_EQ(shared.GetInt(u"Settings", u"PinnedCar", -1), 0);
    EXPECT_EQ(shared.GetString(u"Settings", u"Joystick", u""), u"D 25 26 27 28");
}

// The program of an edition, started on the wall's clock with `script` after its first paint;
// its output goes to `out`.
pid_t StartEdition(const test::ProgramHomeLinks& home, bool classic, const std::string& script,
                   const std::filesystem::path& out) {
    const auto file = home.path() / (classic ? "classic.script" : "current.script");
    test::WriteFile(file, "wait 100\n" + script);
    return Start(home.Variable() +
                     " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SPEEDUP=10 "
                     "MARAVEL_SCRIPT='" +
                     file.string() + "'",
                 std::string("'") + (classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM) +
                     "' > '" + out.string() + "' 2>&1 < /dev/null");
}

// One edition has read the bookmarks and waits while the other adds one and ends; then it adds
// its own. The file holds both, and the one it held.
TEST(ProgramTwoEditions, EachKeepsTheBookmarksTheOtherAddedWhileItRan) {
    const std::string current = test::AddBookmarkSteps(false, "mine");
    const std::string classic = test::AddBookmarkSteps(true, "older");
    ASSERT_FALSE(current.empty() || classic.empty());
    struct Case {
        const char* name;
        bool classicWaits;
    };
    for (const Case c : {Case{"the current edition waits", false}, Case{"the older waits", true}}) {
        const test::ProgramHomeLinks home;
        test::PrepareBothEditions(home);
        test::WriteFile(home.path() / "bookmarks.dat",
                        "1|bookmark|0\nHome|47.14000000|9.52000000\n");
        const auto out = home.path() / "waiting.out";
        // Ten times the wall's pace: the half minute of the first wait is held below in time.
        const pid_t waiting =
            StartEdition(home, c.classicWaits,
                         "wait 30000\n" + (c.classicWaits ? classic : current) + "wait 100\n", out);
        ASSERT_GT(waiting, 0);
        ASSERT_TRUE(CameToHold(out, "\nview ")) << c.name << "\n" << test::ReadFile(out);
        ASSERT_EQ(::kill(waiting, SIGSTOP), 0);
        const std::string other =
            test::RunEditionTraced(home, !c.classicWaits, "C", c.classicWaits ? current : classic);
        const std::string between = test::ReadFile(home.path() / "bookmarks.dat");
        ASSERT_EQ(::kill(waiting, SIGCONT), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(waiting, &status, 0), waiting);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << test::ReadFile(out);
        EXPECT_NE(between.find(c.classicWaits ? "\nMine|" : "\nolder|"), std::string::npos)
            << c.name << "\n"
            << between << other;
        const std::string saved = test::ReadFile(home.path() / "bookmarks.dat");
        for (const char* kept : {"\nMine|", "\nolder|", "\nHome|47.14000000|9.52000000\n"})
            EXPECT_NE(saved.find(kept), std::string::npos) << c.name << ": " << kept << "\n"
                                                           << saved;
    }
}

// The older edition leaves its own map as the one to reopen, which the current one cannot show
// at its detail: started without a map, the current edition says why it does not open it, and
// the map stays the one the older edition reopens.
TEST(ProgramTwoEditions, TheOlderEditionsMapIsNotReopenedAsIfItCouldBeShown) {
    const test::ProgramHomeLinks home;
    test::LinkClassicProgramFiles(home.path());
    const std::filesystem::path older = home.path() / "li-classic.qmf";
    const std::string opened = test::RunEditionTraced(home, true, "C", "");
    ASSERT_TRUE(test::Has(opened, "open \"" + older.string() + "\" 0\n")) << opened;
    const std::string out = test::RunEditionTraced(home, false, "C", "");
    EXPECT_TRUE(test::Has(out, "open \"" + older.string() + "\" 5\n")) << out;
    const std::string told = older.string() + ": not supported property";
    EXPECT_EQ(test::LinesStartingWith(out, "msgbox "),
              std::vector<std::string>{"msgbox stop ok \"" + told + "\" -> ok"})
        << out;
    EXPECT_FALSE(test::Has(out, "\ntitle ")) << out;
    EXPECT_EQ(test::ReadFile(home.path() / "maravel.errors.txt"), told + "\n");
    const std::string again = test::RunEditionTraced(home, true, "C", "");
    EXPECT_TRUE(test::Has(again, "open \"" + older.string() + "\" 0\n")) << again;
}

}  // namespace
}  // namespace mv
