// maravel-classic as a program on its sample map, headless: what its close keeps of the shared
// settings, hostile settings, the point menu's route ends against the tool's route, its road
// edits against the tool's, saved or reset from the Traffic menu, the Open
// command through the file dialog, the touch buttons under the stylus and a slow drag.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/loopback_peer.h"
#include "support/output_lines.h"
#include "support/tapped_menus.h"
#include "support/temp_dir.h"
#include "support/test_net_server.h"
#include "support/tool_run.h"
#include "support/traced_views.h"
#include "support/trickling_peer.h"
#include "support/update_peer_steps.h"

namespace mv {
namespace {

// A program folder of the test's own with the map, its fonts and the settings given.
using ShellHome = test::ClassicProgramHome;

TEST(ClassicProgramShell, TheCloseKeepsWhatItDoesNotKnowAndWritesBackWhatItKeeps) {
    // Values of the current edition and of no edition, then the older one's own.
    const std::vector<std::string> kept{
        "Atlas=string:/maps/a.qmf|/maps/b.qmf",
        "Joystick=string:25 26 27 28 D",
        "MonServer=string:monitor.example",
        "NoSuchSetting=dword:7",
        "PinnedCar=dword:1",
        "OrientSpeed=dword:3",
        "OrientTurn=dword:1",
        "CarControl=dword:2",
        "WaitCursor=dword:1",
        "MailServer=string:mail.example",
        "MailPort=dword:25",
        "UpdPeriod=dword:5",
    };
    std::string settings;
    for (const std::string& line : kept)
        settings += line + "\n";
    const ShellHome home(settings);
    const test::ToolRun run = home.Run("wait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string written = home.Settings();
    for (const std::string& line : kept)
        EXPECT_NE(written.find(line + "\n"), std::string::npos) << line << "\n" << written;
    // The close wrote the document's own state.
    EXPECT_NE(written.find("RecentFile=string:" + home.Map().string() + "\n"), std::string::npos)
        << written;
    EXPECT_NE(written.find("TouchButtons=dword:252\n"), std::string::npos) << written;
}

TEST(ClassicProgramShell, HostileSettingsAreHarmless) {
    // The GPS and Position commands and a tap on each button's place run over each value.
    const std::string script =
        "command 32799\ncommand 32801\ntap 20 270\ntap 120 270\ntap 20 50\ntap 220 160\n"
        "tap 20 160\nwait 100\n";
    for (const std::string setting :
         {"TouchButtons=dword:-1", "COMport=dword:-5", "COMport=dword:99",
          "COMport=dword:1\nCOMbaud=dword:-7", "Buttons=string:zz 12345678901 -1"}) {
        const ShellHome home(setting + "\n");
        const test::ToolRun run = home.Run(script);
        EXPECT_EQ(run.status, 0) << setting << "\n" << run.out;
        EXPECT_EQ(test::LinesStartingWith(run.out, "open ").size(), 1u) << setting << "\n"
                                                                        << run.out;
        EXPECT_NE(home.Settings().find("RecentFile="), std::string::npos) << setting;
    }
}

// A route as the tool makes it between two traced points: "route found steps S length M".
std::string ToolRoute(const std::filesystem::path& map, const std::string& from,
                      const std::string& to) {
    const test::ToolRun run =
        test::RunCommand("'" MARAVEL_MVTOOL_CLASSIC "' route " + test::ShellQuoted(map) +
                         " --from " + from + " --to " + to);
    EXPECT_EQ(run.status, 0) << run.out;
    double metres = 0;
    unsigned steps = 0;
    if (std::sscanf(run.out.c_str(), "route length_m %lf steps %u", &metres, &steps) != 2)
        return "route failed";
    char line[96];
    std::snprintf(line, sizeof line, "route found steps %u length %.0f", steps, metres);
    return line;
}

// "tapped LAT LON road R" as the tool's "LAT,LON".
std::string TappedPoint(const std::string& line) {
    std::istringstream words(line);
    std::string tapped;
    std::string latitude;
    std::string longitude;
    words >> tapped >> latitude >> longitude;
    return latitude + "," + longitude;
}

TEST(ClassicProgramShell, StartThenFinishFromThePointMenuMakeTheToolsRoute) {
    // Held taps near 47.166,9.509 and 47.139,9.522 on the whole map, roads of Vaduz.
    const ShellHome home("");
    const test::ToolRun run =
        home.Run("pick 32804\nrdown 84 152\nrup 84 152\npick 32805\nrdown 95 184\nrup 95 184\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
    const std::vector<std::string> routes = test::LinesStartingWith(run.out, "route ");
    ASSERT_EQ(taps.size(), 2u) << run.out;
    ASSERT_EQ(routes.size(), 1u) << run.out;
    EXPECT_TRUE(routes[0].starts_with("route found")) << run.out;
    EXPECT_EQ(routes[0], ToolRoute(home.Map(), TappedPoint(taps[0]), TappedPoint(taps[1])));
    EXPECT_NE(run.out.find("command 32804 view\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("command 32805 view\n"), std::string::npos) << run.out;
}

TEST(ClassicProgramShell, RouteOverviewIsGreyedWithoutARouteAndFitsOneFromItsMenuOrItsKey) {
    // The key of Buttons position 8 runs the key table's Route Overview.
    const ShellHome home("Buttons=string:0 0 0 0 0 0 0 C7\n");
    // Held taps near 47.166,9.509 and 47.139,9.522 on the whole map make the route.
    const std::string route =
        "pick 32804\nrdown 84 152\nrup 84 152\npick 32805\nrdown 95 184\nrup 95 184\nwait 100\n";

    const test::ToolRun idle = home.Run(
        "menu Menu/Route\nkey Escape\nkey Escape\nkey App7\n"
        "wait 100\n");
    ASSERT_EQ(idle.status, 0) << idle.out;
    EXPECT_EQ(test::LinesStartingWith(idle.out, "popup bar 32812"),
              std::vector<std::string>{"popup bar 32812~ 32806~"});
    EXPECT_EQ(test::TracedViews(idle.out).size(), 1u) << idle.out;

    for (const char* overview : {"menu Menu/Route/Overview\n", "key App7\n"}) {
        const test::ToolRun run =
            home.Run(route + "menu Menu/Route\nkey Escape\nkey Escape\n" + overview + "wait 100\n");
        ASSERT_EQ(run.status, 0) << overview << run.out;
        const std::vector<std::string> routeMenus =
            test::LinesStartingWith(run.out, "popup bar 32812");
        ASSERT_FALSE(routeMenus.empty()) << overview << run.out;
        EXPECT_EQ(routeMenus[0], "popup bar 32812 32806") << overview << run.out;
        const std::vector<test::TracedView> views = test::TracedViews(run.out);
        ASSERT_EQ(views.size(), 2u) << overview << run.out;
        // From the whole map down to the town, about the middle of the route's ends.
        EXPECT_LT(views[1].scale, views[0].scale / 4) << overview << run.out;
        EXPECT_NEAR(views[1].latitude, (47.166 + 47.139) / 2, 0.01) << overview << run.out;
        EXPECT_NEAR(views[1].longitude, (9.509 + 9.522) / 2, 0.01) << overview << run.out;
    }
}

// The road number of "tapped LAT LON road R".
std::string TappedRoad(const std::string& line) {
    return line.substr(line.rfind(' ') + 1);
}

// The "edit ..." lines of `mvtool road-edits` on `map` with `arguments`.
std::vector<std::string> ToolEdits(const std::filesystem::path& map, const std::string& arguments) {
    const test::ToolRun run = test::RunCommand("'" MARAVEL_MVTOOL "' road-edits " +
                                               test::ShellQuoted(map) + " " + arguments);
    EXPECT_EQ(run.status, 0) << run.out;
    return test::LinesStartingWith(run.out, "edit ");
}

TEST(ClassicProgramShell, ARoadEditOfThePointMenuIsSavedAtTheCloseAsTheToolMakesIt) {
    struct Case {
        const char* command;
        const char* traced;  // after "edit "
        const char* tool;    // the tool's action on the road, "R" standing for it
    };
    for (const Case& c : {Case{"32844", "oneway R 1", "--oneway R:0"},
                          Case{"32827", "speed R 40 40 1", "--speed R:40:40"}}) {
        // A held tap on a road of Vaduz with every road edit shown.
        const ShellHome home("ShowTraffic=dword:7\n");
        const test::ToolRun run =
            home.Run("pick " + std::string(c.command) + "\nrdown 84 152\nrup 84 152\nwait 100\n");
        ASSERT_EQ(run.status, 0) << c.command << "\n" << run.out;
        const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
        ASSERT_EQ(taps.size(), 1u) << run.out;
        const std::string road = TappedRoad(taps[0]);
        ASSERT_NE(road, "0") << run.out;
        const auto withRoad = [&road](std::string text) {
            text.replace(text.find('R'), 1, road);
            return text;
        };
        EXPECT_NE(run.out.find("command " + std::string(c.command) + " view\nedit " +
                               withRoad(c.traced) + "\n"),
                  std::string::npos)
            << run.out;
        const std::filesystem::path saved = home.Map().parent_path() / "li-classic.user.upd";
        ASSERT_TRUE(std::filesystem::exists(saved)) << run.out;
        EXPECT_EQ(ToolEdits(home.Map(), "--corrections " + test::ShellQuoted(saved)),
                  ToolEdits(home.Map(), withRoad(c.tool)))
            << c.command;
    }
}

TEST(ClassicProgramShell, TheTrafficMenuSavesTheRoadEditsNowOrResetsThemToTheFiles) {
    struct Case {
        const char* name;
        const char* afterEdit;  // the script after a One Way edit of a road of Vaduz
        const char* traced;     // lines that follow one another in the trace
    };
    const Case cases[] = {
        {"saved now: the close has nothing left to ask", "answer yes\ncommand 32838\n",
         "command 32838 doc\nmsgbox question yesno \"Save Traffic Conditions?\" -> yes\n"},
        // Had the first edit stayed, the second would step the road on to the next code.
        {"reset, then edited again and saved",
         "answer yes\ncommand 32839\npick 32844\nrdown 84 152\nrup 84 152\nanswer yes\n"
         "command 32838\n",
         "command 32839 doc\nmsgbox question yesno \"Reset Traffic Conditions?\" -> yes\n"
         "jams cleared\n"},
    };
    for (const Case& c : cases) {
        const ShellHome home("ShowTraffic=dword:7\n");
        const test::ToolRun run = home.Run(std::string("pick 32844\nrdown 84 152\nrup 84 152\n") +
                                           c.afterEdit + "wait 100\n");
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.out;
        EXPECT_NE(run.out.find(c.traced), std::string::npos) << c.name << "\n" << run.out;
        EXPECT_EQ(run.out.find("yesnocancel"), std::string::npos) << c.name << "\n" << run.out;
        const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
        ASSERT_FALSE(taps.empty()) << run.out;
        const std::filesystem::path saved = home.Map().parent_path() / "li-classic.user.upd";
        ASSERT_TRUE(std::filesystem::exists(saved)) << c.name << "\n" << run.out;
        EXPECT_EQ(ToolEdits(home.Map(), "--corrections " + test::ShellQuoted(saved)),
                  ToolEdits(home.Map(), "--oneway " + TappedRoad(taps[0]) + ":0"))
            << c.name;
    }
}

// A folder where the file would go, or a link to a FIFO in its place: the save fails, says so,
// and leaves what was there as it was.
TEST(ClassicProgramShell, ASaveThatCannotWriteTheFileLeavesTheEditsForTheCloseToAskAbout) {
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "a link to a FIFO" : "a folder");
        const ShellHome home("ShowTraffic=dword:7\n");
        const test::TempDir elsewhere;
        const std::filesystem::path file = home.Map().parent_path() / "li-classic.user.upd";
        const std::filesystem::path fifo = elsewhere.path() / "fifo";
        if (link) {
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
            std::filesystem::create_symlink(fifo, file);
        } else {
            std::filesystem::create_directory(file);
        }
        const test::ToolRun run = home.Run(
            "pick 32844\nrdown 84 152\nrup 84 152\nanswer yes\n"
            "command 32838\nanswer no\nwait 100\n");
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find("msgbox question yesno \"Save Traffic Conditions?\" -> yes\n"
                               "msgbox exclamation ok \"Cannot save <" +
                               file.string() +
                               ">\" -> ok\n"
                               "msgbox question yesnocancel \"Save Traffic Conditions?\" -> no\n"),
                  std::string::npos)
            << run.out;
        if (link) {
            EXPECT_TRUE(std::filesystem::is_symlink(file));
            EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(fifo)));
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(file));
        }
    }
}

TEST(ClassicProgramShell, SaveAndResetWithoutRoadEditsAskNothing) {
    const ShellHome home("ShowTraffic=dword:7\n");
    const test::ToolRun run = home.Run("command 32838\ncommand 32839\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("command 32838 doc\ncommand 32839 doc\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("msgbox "), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home.Map().parent_path() / "li-classic.user.upd"));
}

TEST(ClassicProgramShell, ANoTurnWhoseSecondTapFindsNoRoadIsDroppedAndNothingIsSaved) {
    const ShellHome home("ShowTraffic=dword:7\n");
    // The second held tap lies off every road, east of the town.
    const test::ToolRun run =
        home.Run("pick 32843\nrdown 84 152\nrup 84 152\nrdown 200 60\nrup 200 60\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
    ASSERT_EQ(taps.size(), 1u) << run.out;
    EXPECT_NE(run.out.find("noturn pending " + TappedRoad(taps[0]) + "\nnoturn dropped\n"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("edit "), std::string::npos) << run.out;
    EXPECT_FALSE(std::filesystem::exists(home.Map().parent_path() / "li-classic.user.upd"));
}

TEST(ClassicProgramShell, OpenMapOpensTheFileTheDialogAnswersAndKeepsTheMapOnACancelOrAFailure) {
    const ShellHome home("");
    const std::filesystem::path again = home.Map().parent_path() / "again.qmf";
    std::filesystem::create_symlink(home.Map(), again);
    const std::filesystem::path notMap = home.Map().parent_path() / "not-a-map.qmf";
    test::WriteFile(notMap, "not a map");
    const test::ToolRun run =
        home.Run("file " + again.string() + "\ncommand 57601\nfile cancel\ncommand 57601\nfile " +
                 notMap.string() + "\ncommand 57601\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> opens = test::LinesStartingWith(run.out, "open ");
    ASSERT_EQ(opens.size(), 3u) << run.out;
    EXPECT_EQ(opens[1], "open \"" + again.string() + "\" 0");
    EXPECT_TRUE(opens[2].starts_with("open \"" + notMap.string() + "\" ")) << opens[2];
    EXPECT_FALSE(opens[2].ends_with("\" 0")) << opens[2];
    EXPECT_NE(home.Settings().find("RecentFile=string:" + again.string() + "\n"),
              std::string::npos);
}

// The update server's files, the open map's jams and corrections among them, and the server
// that hands them out to the older check's empty login.
class UpdateService {
public:
    UpdateService() {
        const std::filesystem::path files = folder_.path() / "files";
        std::filesystem::create_directory(files);
        for (const auto& [name, bytes] : Handed())
            test::WriteFile(files / name, bytes);
        server_.emplace(folder_.path(), std::vector<std::string>{"--files", files.string()}, "");
    }

    // The settings that make the program check with this server.
    std::string Settings() const {
        return "UpdServer=string:127.0.0.1\nUpdPort=dword:" + std::to_string(server_->port()) +
               "\nSendTrafficPeriod=dword:30\nConnectTimeout=dword:5\nConnectAttemptNum=dword:0"
               "\nHoldInternet=dword:0\n";
    }
    std::size_t Logins() const { return server_->Events("login").size(); }

    // Whether each file the server hands out lies in `home` as it was sent.
    static void ExpectSaved(const std::filesystem::path& home) {
        for (const auto& [name, bytes] : Handed())
            EXPECT_EQ(test::ReadFile(home / name), bytes) << name;
    }

private:
    static std::vector<std::pair<std::string, std::string>> Handed() {
        return {{"Zeta.bin", std::string(300, 'z')},
                {"li-classic.jam", "jams of the map\r\n"},
                {"li-classic.prod.upd", std::string("\x00\x01"
                                                    "corrections",
                                                    13)}};
    }

    test::TempDir folder_;
    std::optional<test::TestNetServer> server_;
};

TEST(ClassicProgramShell, TheUpdateCommandSavesTheFilesTheServerHandsOut) {
    const UpdateService service;
    const ShellHome home(service.Settings());
    const test::ToolRun run = home.Run("command 32861\nawait update interactive\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("command 32861 doc\n"), std::string::npos) << run.out;
    UpdateService::ExpectSaved(home.Map().parent_path());
    EXPECT_EQ(service.Logins(), 1u);
}

// The older Update command tapped in the command bar's menu, as the user meets its result: a
// server not reached is told in a box, and only new corrections for the map put the road
// edits back to the files, an edit not yet saved gone; new jams alone leave it to be saved.
TEST(ClassicProgramShell, TheUpdateResultIsToldAndOnlyCorrectionsResetTheRoadEdits) {
    const std::string settings =
        "ShowTraffic=dword:7\nSendTrafficPeriod=dword:30\n"
        "UpdServer=string:127.0.0.1\nConnectTimeout=dword:5\n"
        "ConnectAttemptNum=dword:0\nUpdPort=dword:" +
        std::to_string(test::LoopbackPeer({}).port()) + "\n";
    const ShellHome home(settings);
    test::MenuTaps menus([&home](const std::string& script) { return home.Run(script).out; },
                         "tap 24 307\n");
    const std::optional<std::string> update = menus.Taps({"Traffic", "Update"});
    ASSERT_TRUE(update.has_value());
    const test::ToolRun unreached =
        home.Run(*update + "answer ok\nawait update interactive\nwait 100\n");
    ASSERT_EQ(unreached.status, 0) << unreached.out;
    EXPECT_NE(unreached.out.find("msgbox stop ok \"Cannot connect to server\""), std::string::npos)
        << unreached.out;
    // Whatever the check's result, the traffic worker is woken for its own exchange.
    EXPECT_NE(unreached.out.find("\ntraffic wake\n"), std::string::npos) << unreached.out;
    const std::string edit = "pick 32844\nrdown 84 152\nrup 84 152\n";
    const struct {
        const char* reply;
        bool editKept;
    } cases[] = {{"2", true}, {"1", false}, {"3", false}};
    for (const auto& c : cases) {
        const ShellHome edited(settings);
        const test::ToolRun run = edited.Run(edit + "update-reply " + c.reply + "\n" + *update +
                                             "answer yes\nawait update interactive\n"
                                             "command 32838\nwait 100\n");
        ASSERT_EQ(run.status, 0) << c.reply << "\n" << run.out;
        const std::vector<std::string> taps = test::LinesStartingWith(run.out, "tapped ");
        ASSERT_FALSE(taps.empty()) << run.out;
        const std::filesystem::path saved = edited.Map().parent_path() / "li-classic.user.upd";
        ASSERT_TRUE(std::filesystem::exists(saved)) << c.reply << "\n" << run.out;
        EXPECT_EQ(ToolEdits(edited.Map(), "--corrections " + test::ShellQuoted(saved)) ==
                      ToolEdits(edited.Map(), "--oneway " + TappedRoad(taps[0]) + ":0"),
                  c.editKept)
            << c.reply;
    }
}

// A receiver standing in Vaduz for `seconds`, one RMC sentence a second.
std::string StandingLog(int seconds) {
    std::string log;
    for (int second = 0; second < seconds; ++second) {
        char body[80];
        std::snprintf(body, sizeof body,
                      "GPRMC,1200%02d,A,4709.0000,N,00931.0000,E,0.0,0.0,010120,,", second);
        unsigned checksum = 0;
        for (const char* c = body; *c != 0; ++c)
            checksum ^= static_cast<unsigned char>(*c);
        char sentence[96];
        std::snprintf(sentence, sizeof sentence, "$%s*%02X\r\n", body, checksum);
        log += sentence;
    }
    return log;
}

// The program over `script` with a receiver standing in Vaduz on COM1, played in step with the
// script's clock.
test::ToolRun RunWithReceiver(const ShellHome& home, const std::string& script) {
    const std::filesystem::path nmea = home.Map().parent_path() / "still.nmea";
    test::WriteFile(nmea, StandingLog(60));
    return test::RunCommand("MARAVEL_NMEA=" + test::ShellQuoted(nmea) + " " + home.Command(script));
}

TEST(ClassicProgramShell, TheUpdateTimerChecksWhileTheReceiversPortIsOpen) {
    const UpdateService service;
    const ShellHome home(service.Settings() + "UpdPeriod=dword:1\nCOMport=dword:1\n");
    const std::filesystem::path folder = home.Map().parent_path();
    // The close waits for the check's end, which it would break off.
    const test::ToolRun run = RunWithReceiver(home, "wait 31000\nawait update background\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("update background 0x00003\n"), std::string::npos) << run.out;
    UpdateService::ExpectSaved(folder);
    EXPECT_EQ(service.Logins(), 1u);
}

// The timer's check inside a package that the server trickles, a byte a second inside the
// older socket's ten-second time-out: the close breaks the check off at once and writes the
// settings as any close does.
TEST(ClassicProgramShell, TheCloseBreaksOffAnUpdateCheckThatAServerTrickles) {
    using namespace std::chrono_literals;
    test::LoopbackPeer peer([](test::PeerConnection& connection) {
        if (!test::AcceptLogin(connection)) return;
        test::OfferItem(connection, 3, "");
        test::TrickleFrame(connection, 1s, 120s);
    });
    const ShellHome home(
        "UpdServer=string:127.0.0.1\nUpdPort=dword:" + std::to_string(peer.port()) +
        "\nConnectAttemptNum=dword:0\nUpdPeriod=dword:1\nCOMport=dword:1\n");
    // The check is in its exchange when the script ends. Without the break, the close would
    // give the check up unfinished, untraced, after its stop wait.
    const test::ToolRun run = RunWithReceiver(home, "wait 31000\nwait 5000\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "update background ").size(), 1u) << run.out;
    EXPECT_NE(home.Settings().find("RecentFile=string:" + home.Map().string() + "\n"),
              std::string::npos);
}

TEST(ClassicProgramShell, WithoutTheReceiversPortTheUpdateTimerStaysOff) {
    const UpdateService service;
    const ShellHome home(service.Settings() + "UpdPeriod=dword:1\n");
    const test::ToolRun run = home.Run("wait 31000\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out.find("update background"), std::string::npos) << run.out;
    EXPECT_EQ(service.Logins(), 0u);
}

// What one line of input does with some settings: the command traced, or none.
struct InputCase {
    const char* settings;
    const char* input;
    const char* command;
};

void ExpectCommandOfEach(std::span<const InputCase> cases) {
    for (const InputCase& c : cases) {
        const ShellHome home(std::string(c.settings) + "\n");
        const test::ToolRun run = home.Run(std::string(c.input) + "\n");
        ASSERT_EQ(run.status, 0) << c.settings << " " << c.input << "\n" << run.out;
        const std::vector<std::string> commands = test::LinesStartingWith(run.out, "command ");
        const std::vector<std::string> expected =
            c.command != nullptr ? std::vector<std::string>{c.command} : std::vector<std::string>{};
        EXPECT_EQ(commands, expected) << c.settings << " " << c.input << "\n" << run.out;
    }
}

TEST(ClassicProgramShell, TheStylusRunsTheTouchButtonUnderIt) {
    // At 240 x 320 and 96 dpi a button is 53 pixels square; the view lies between the task bar
    // and the command bar, each 26 pixels high.
    const InputCase cases[] = {
        {"TouchButtons=dword:252", "tap 20 270", "command 32777 doc"},
        {"TouchButtons=dword:252", "tap 220 270", "command 32778 doc"},
        {"TouchButtons=dword:252", "tap 20 50", "command 32868 doc"},
        {"TouchButtons=dword:252", "tap 20 160", "command 32818 doc"},
        {"TouchButtons=dword:252", "tap 220 160", "command 32802 doc"},
        // Hidden buttons still answer, as the places under them do.
        {"TouchButtons=dword:253", "tap 20 270", "command 32777 doc"},
        // A button held is pressed all the same, not the map under it.
        {"TouchButtons=dword:252", "hold 20 160 1000", "command 32818 doc"},
        // No position button without a port.
        {"TouchButtons=dword:252", "tap 120 270", nullptr},
        {"TouchButtons=dword:252\nCOMport=dword:9", "tap 120 270", "command 32801 doc"},
        {"TouchButtons=dword:0", "tap 20 270", nullptr},
        {"TouchButtons=dword:4", "tap 220 160", nullptr},
    };
    ExpectCommandOfEach(cases);
}

TEST(ClassicProgramShell, ASlowStraightDragPansTheMapAndOpensNoPointMenu) {
    // Two pixels a tenth of a second along one axis, 24 pixels in all: past the hold's tolerance
    // within its first fifth of a second, and still moving long after a held tap would open the
    // point menu.
    const struct {
        const char* what;
        int dx;
        int dy;
    } cases[] = {{"rightward", 2, 0}, {"downward", 0, 2}};
    for (const auto& c : cases) {
        const int x = 100;
        const int y = 150;
        std::string script = "wait 100\ndown " + std::to_string(x) + " " + std::to_string(y) + "\n";
        for (int step = 1; step <= 12; ++step) {
            script += "wait 100\nmove " + std::to_string(x + step * c.dx) + " " +
                      std::to_string(y + step * c.dy) + "\n";
        }
        script += "up " + std::to_string(x + 12 * c.dx) + " " + std::to_string(y + 12 * c.dy) +
                  "\nwait 100\n";
        const ShellHome home("");
        const test::ToolRun run = home.Run(script);
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.out;
        EXPECT_TRUE(test::LinesStartingWith(run.out, "popup ").empty()) << c.what << "\n"
                                                                        << run.out;
        const std::vector<test::TracedView> views = test::TracedViews(run.out);
        ASSERT_GE(views.size(), 2u) << c.what << "\n" << run.out;
        const test::TracedView& before = views.front();
        const test::TracedView& after = views.back();
        // The map follows the stylus: what lay left of the centre, or above it, comes to it.
        if (c.dx != 0) {
            EXPECT_LT(after.longitude, before.longitude) << c.what;
            EXPECT_EQ(after.latitude, before.latitude) << c.what;
        } else {
            EXPECT_GT(after.latitude, before.latitude) << c.what;
            EXPECT_EQ(after.longitude, before.longitude) << c.what;
        }
    }
}

TEST(ClassicProgramShell, TheKeyTableGivesTheFirstSixteenOperationsTheirCommands) {
    // Buttons positions 1 to 9 and 11 to 17 hold the operations' keys; position 10 none.
    const InputCase cases[] = {
        {"", "key App1", "command 32777 doc"},
        {"", "key App2", "command 32778 doc"},
        {"", "key App3", "command 32798 doc"},
        {"Buttons=string:0 0 0 0 0 0 0 0 0 0 C5", "key App5", "command 32799 doc"},
        {"Buttons=string:0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 C6", "key App6", "command 32879 doc"},
        // The older table has no directions or cursor.
        {"Joystick=string:C7 C8 0 0 0", "key App7", nullptr},
        {"Joystick=string:C7 C8 0 0 0", "key App8", nullptr},
    };
    ExpectCommandOfEach(cases);
}

TEST(ClassicProgramShell, TheMenuSpeaksTheDevicesLanguage) {
    const ShellHome home("");
    const test::ToolRun run =
        home.Run("menu Меню/Вид/Увеличить\nmenu Меню/Открыть карту...\n", "ru_RU.UTF-8");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "command "),
              (std::vector<std::string>{"command 32777 doc", "command 57601 doc"}));
}

// The GPS menu as a stylus opens it: the command bar's Menu, its GPS item, and Write Track, the
// last of the GPS submenu; the receiver's own item is checked as its port opens or not.
TEST(ClassicProgramShell, WriteTrackTappedInTheGpsMenuStartsTheLogAndIsCheckedAfter) {
    const ShellHome home("COMport=dword:1\n");
    const std::string menu = "tap 20 310\ntap 40 186\n";
    const test::ToolRun run = home.Run("wait 100\n" + menu + "tap 165 223\n" + menu);
    ASSERT_EQ(run.status, 0) << run.out;
    const std::vector<std::string> gps = test::LinesStartingWith(run.out, "popup bar 32799");
    ASSERT_EQ(gps.size(), 2u) << run.out;
    EXPECT_TRUE(gps[0].ends_with(" 32801 32813")) << gps[0];
    EXPECT_TRUE(gps[1].ends_with(" 32801 32813*")) << gps[1];
    EXPECT_TRUE(test::ReadFile(home.Map().parent_path() / "gps.log").starts_with("#user started "));
}

}  // namespace
}  // namespace mv
