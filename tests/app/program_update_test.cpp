// The Update command on the running program with the script's update replies: a jams file
// received is applied, a note becomes a bubble that the close removes, and a refused check says
// so in a box.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/settings/login_scrambling.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"

namespace mv {
namespace {

TEST(ProgramUpdate, TheUpdateCommandAppliesTheJamsReceivedAndShowsTheNotes) {
    const test::ProgramHomeLinks home;
    // A jams file the service sends: a road closed for good, kept apart from the program folder.
    const std::vector<u8> jams =
        test::JamsFileBytes({{.object = 1425, .forward = 0, .reverse = 0}}, "liechtenstein", 1);
    std::filesystem::create_directory(home.path() / "server");
    test::WriteFile(home.path() / "server" / "liechtenstein.jam",
                    std::string(jams.begin(), jams.end()));
    const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nSendTrafficPeriod=dword:5\n"
                    "UpdLogin=string:" +
                        login + "\n");
    test::WriteFile(
        home.path() / "script",
        "wait 100\nupdate-note Map <1>\\r\\nready\nupdate-reply 2 " +
            (home.path() / "server" / "liechtenstein.jam").string() +
            "\ncommand 32860\nawait update interactive 0x00002\nwait 100\nanswer ok\n"
            "update-reply 20001\ncommand 32860\nawait update interactive 0x20001\nwait 100\n");
    const test::ToolRun run = test::RunProgram(
        home, "LANG=C MARAVEL_TRACE=1 MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        "'" + home.SampleMap().string() + "' 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(
        test::LinesStartingWith(run.out, "update "),
        (std::vector<std::string>{"update interactive 0x00002", "update interactive 0x20001"}))
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "jams 1"),
              (std::vector<std::string>{"jams 1 ok kept 1 of 1 timer none",
                                        "jams 1 ok kept 1 of 1 timer none"}))
        << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "notify "),
              (std::vector<std::string>{"notify add 1 \"Notification\" \"Map &lt;1&gt;<br>ready\"",
                                        "notify remove 1"}))
        << run.out;
    EXPECT_TRUE(test::Has(run.out, "\"Access denied\"")) << run.out;
    EXPECT_EQ(test::ReadFile(home.path() / "liechtenstein.jam"),
              std::string(jams.begin(), jams.end()));
}

}  // namespace
}  // namespace mv
