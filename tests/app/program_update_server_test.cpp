// The Update command of the running program against the test server, tapped in the command bar's
// menu: the jams file the server hands out is saved beside the program and applied, History.txt
// tells the exchange, and the traffic worker is woken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"
#include "support/tapped_menus.h"
#include "support/temp_dir.h"
#include "support/test_net_server.h"

namespace mv {
namespace {

TEST(ProgramUpdateServer, TheUpdateCommandSavesAndAppliesTheJamsFileTheServerSends) {
    const test::ProgramHomeLinks home;
    const test::TempDir server;
    const std::vector<u8> jams =
        test::JamsFileBytes({{.object = 1425, .forward = 0, .reverse = 0}}, "liechtenstein", 1);
    std::filesystem::create_directory(server.path() / "files");
    test::WriteFile(server.path() / "files" / "liechtenstein.jam",
                    std::string(jams.begin(), jams.end()));
    const test::TestNetServer netserver(
        server.path(), {"--files", (server.path() / "files").string(), "--key", "0x3C"});
    const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nSendTrafficPeriod=dword:5\n"
                    "UpdServer=string:127.0.0.1\nUpdPort=dword:" +
                        std::to_string(netserver.port()) + "\nUpdLogin=string:" + login + "\n");
    const auto play = [&home](const std::string& script) {
        test::WriteFile(home.path() / "script", script);
        return test::RunProgram(
            home,
            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
            "'" + home.SampleMap().string() + "' 2>&1");
    };
    // The menu is found on runs of its own, whose Update item is not tapped.
    test::MenuTaps menus([&play](const std::string& script) { return play(script).out; },
                         "wait 100\ntap 24 307\n");
    const std::optional<std::string> taps = menus.Taps({"Traffic", "Update"});
    ASSERT_TRUE(taps.has_value());
    const std::size_t exchangesBefore = netserver.Events("exchange").size();
    const test::ToolRun run = play(*taps + "await update interactive\nwait 100\n");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(netserver.Events("exchange").size(), exchangesBefore + 1);
    EXPECT_TRUE(test::Has(run.out, "\ntraffic wake\n")) << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "update "),
              (std::vector<std::string>{"update interactive 0x00002"}))
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "jams 1"),
              (std::vector<std::string>{"jams 1 ok kept 1 of 1 timer none"}))
        << run.out;
    EXPECT_EQ(test::ReadFile(home.path() / "liechtenstein.jam"),
              std::string(jams.begin(), jams.end()));
    EXPECT_EQ(netserver.Events("ack"), std::vector<std::string>{"ack\t1\t1"});
    EXPECT_TRUE(test::Has(test::ReadFile(home.path() / "History.txt"), "liechtenstein.jam\" ["));
}

}  // namespace
}  // namespace mv
