// The Monitoring dialog of the running program against the test server: the targets refreshed,
// one chosen and shown on the map, centred on its newest point and drawn in navy, and the store
// beside the program after the close.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "net/monitoring_store.h"
#include "platform/draw/bitmap_pixels.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/golden_image.h"
#include "support/monitoring_peer_steps.h"
#include "support/temp_dir.h"
#include "support/test_net_server.h"
#include "support/trickling_peer.h"

namespace mv {
namespace {

// Two targets, listed in the name order: "Bus" without points, then "Car" crossing Vaduz.
constexpr const char* kTargets =
    R"({"targets":[{"id":7,"name":"Car","points":[[9.5150,47.1350,"2013-06-01T09:00:00Z"],)"
    R"([9.5200,47.1400,"2013-06-01T09:30:00Z"],[9.5250,47.1450,"2013-06-01T10:00:00Z"]]},)"
    R"({"id":9,"name":"Bus","points":[]}]})";

// The pixels of `image` in navy as the 16-bit screen keeps it, within `radius` of (x, y).
int NavyPixelsNear(const test::RgbImage& image, i32 x, i32 y, i32 radius) {
    const platform::PixelChannel blue(0x001F);
    const u8 navy = blue.Widen(blue.Narrow(128));
    int count = 0;
    for (i32 row = std::max(y - radius, 0); row <= std::min(y + radius, image.height - 1); ++row) {
        for (i32 column = std::max(x - radius, 0); column <= std::min(x + radius, image.width - 1);
             ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * image.width + column) * 3;
            count += image.rgb[at] == 0 && image.rgb[at + 1] == 0 && image.rgb[at + 2] == navy;
        }
    }
    return count;
}

// The settings of a user with a service login whose monitoring server listens on `port`, then
// `more`.
void WriteMonitoringSettings(const test::ProgramHomeLinks& home, u32 port,
                             const std::string& more) {
    const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nUpdLogin=string:" + login +
                        "\nMonitoringServer=string:127.0.0.1\nMonitoringPort=dword:" +
                        std::to_string(port) + "\n" + more);
}

TEST(ProgramMonitoring, ARefreshedTargetShownOnTheMapIsCentredDrawnAndKept) {
    const test::ProgramHomeLinks home;
    const test::TempDir server;
    test::WriteFile(server.path() / "targets.json", kTargets);
    const test::TestNetServer netserver(server.path(),
                                        {"--targets", (server.path() / "targets.json").string()});
    WriteMonitoringSettings(home, netserver.port(),
                            "MonitoringLengthTrack=dword:60\nConnectTimeout=dword:5\n"
                            "ConnectAttemptNum=dword:0\nStartScale=dword:10000\n");
    const std::filesystem::path shot = home.path() / "shown.png";
    test::WriteFile(home.path() / "script",
                    "command 32882\npress 1108\nset 1116 1\ndump\npress 1109\nwait 500\nshot " +
                        shot.string() + "\n");
    const test::ToolRun run = test::RunProgram(
        home,
        // The program's clock on the day of the track: a point more than a day ahead of it is
        // refused.
        "LANG=C MARAVEL_TRACE=1 MARAVEL_LOCAL_TIME=2013-06-01T13:00:00 MARAVEL_SCRIPT='" +
            (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(test::Has(run.out, "dialog 303 open \"Monitoring\"\n")) << run.out;
    EXPECT_TRUE(test::Has(run.out, "item 1116 0 9 \"Bus\"\nitem 1116 1 7 \"Car\"\n")) << run.out;
    EXPECT_TRUE(test::Has(run.out, "view 47.145000 9.525000 ")) << run.out;
    EXPECT_TRUE(test::Has(run.out, "dialog 303 end 1\n")) << run.out;
    // The dialog's two exchanges, the worker it started, and the worker stopped at the close;
    // the worker's own update between them comes as its thread gets to it.
    const std::vector<std::string> monitor = test::LinesStartingWith(run.out, "monitor ");
    ASSERT_GE(monitor.size(), 5u) << run.out;
    EXPECT_EQ(
        std::vector<std::string>(monitor.begin(), monitor.begin() + 3),
        (std::vector<std::string>{"monitor targets 0", "monitor tracks 0", "monitor running"}));
    EXPECT_EQ(std::vector<std::string>(monitor.end() - 2, monitor.end()),
              (std::vector<std::string>{"monitor stopping", "monitor stopped"}));
    // The map view lies below the caption: its centre, where the newest point is.
    EXPECT_GT(NavyPixelsNear(test::ReadPng(shot), 120, 26 + 268 / 2, 6), 0);
    std::vector<MonitoringStoredTrack> store;
    LoadMonitoringStore(home.path() / "maravel.mon", store);
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store[0].id, 7u);
    EXPECT_TRUE(store[0].shown);
    ASSERT_EQ(store[0].points.size(), 3u);
    EXPECT_EQ(store[0].points.back().longitude, 9.525);
    EXPECT_EQ(store[0].points.back().latitude, 47.145);
    EXPECT_FALSE(store[1].shown);
}

// The dialog on the 240x320 screen as a stylus finds it: the check box at its top, OK and Cancel
// in the row under the lists.
constexpr const char* kTapEnabled = "tap 20 35\n";
constexpr const char* kTapOk = "tap 83 303\n";
constexpr const char* kTapCancel = "tap 158 303\n";

// Monitoring ticked and OK tapped starts the worker; unticked and Cancel tapped leaves it
// running, which the close then keeps as enabled.
TEST(ProgramMonitoring, OkAndCancelTappedApplyTheDialogAndCancelIt) {
    const test::ProgramHomeLinks home;
    WriteMonitoringSettings(home, 1, "ConnectTimeout=dword:1\nConnectAttemptNum=dword:0\n");
    test::WriteFile(home.path() / "script", std::string("command 32882\n") + kTapEnabled + kTapOk +
                                                "mark applied\ncommand 32882\n" + kTapEnabled +
                                                kTapCancel + "mark cancelled\n");
    const test::ToolRun run = test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "dialog 303 end "),
              (std::vector<std::string>{"dialog 303 end 1", "dialog 303 end 2"}))
        << run.out;
    const std::size_t applied = run.out.find("mark applied\n");
    const std::size_t cancelled = run.out.find("mark cancelled\n");
    ASSERT_NE(cancelled, std::string::npos) << run.out;
    EXPECT_LT(run.out.find("monitor running\n"), applied) << run.out;
    EXPECT_GT(run.out.find("monitor stopping\n"), cancelled) << run.out;
    EXPECT_TRUE(
        test::Has(test::ReadFile(home.path() / "maravel.settings"), "MonitoringEnabled=dword:1\n"));
}

// Monitoring on at the start, its worker inside a track update whose answer the server trickles,
// a byte a second inside the ten-minute time-out: the close breaks the exchange off at once, and
// writes the settings and the store as any close does.
TEST(ProgramMonitoring, TheCloseBreaksOffAnExchangeThatAServerTrickles) {
    using namespace std::chrono_literals;
    const test::ProgramHomeLinks home;
    test::LoopbackPeer peer([](test::PeerConnection& connection) {
        if (!test::AnswerMonitoringLogin(connection, "ZN04")) return;
        connection.ReadFrame();
        connection.Write(test::CodeBytes(1));
        test::TrickleFrame(connection, 1s, 120s);
    });
    WriteMonitoringSettings(home, peer.port(),
                            "MonitoringEnabled=dword:1\nMonitoringInterval=dword:600\n"
                            "ConnectTimeout=dword:600\nConnectAttemptNum=dword:0\n");
    MonitoringStoredTrack car;
    car.id = 7;
    car.name = u"Car";
    car.shown = true;
    car.points = {{9.52, 47.14, 130145202000000000}};
    SaveMonitoringStore(home.path() / "maravel.mon", {car});
    // The wall's clock, so that the worker is in its exchange when the script ends.
    test::WriteFile(home.path() / "script", "wait 2000\n");
    const test::ToolRun run =
        test::RunProgram(home,
                         "LANG=C MARAVEL_TRACE=1 MARAVEL_SPEEDUP=1 MARAVEL_SCRIPT='" +
                             (home.path() / "script").string() + "'",
                         "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "monitor tracks "),
              std::vector<std::string>{"monitor tracks 13"})
        << run.out;
    EXPECT_TRUE(
        test::Has(test::ReadFile(home.path() / "maravel.settings"), "MonitoringEnabled=dword:1\n"));
    std::vector<MonitoringStoredTrack> store;
    LoadMonitoringStore(home.path() / "maravel.mon", store);
    ASSERT_EQ(store.size(), 1u);
    EXPECT_EQ(store[0].points, car.points);
}

}  // namespace
}  // namespace mv
