// A jam report on the document's context reaches the test server when the traffic worker is
// woken, with the open map's identity, and the program traces the upload.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/document/maravel_doc.h"
#include "app/settings/login_scrambling.h"
#include "app/settings/program_settings.h"
#include "platform/text/text.h"
#include "support/file_contents.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/test_net_server.h"
#include "support/wait_until_done.h"

namespace mv {
namespace {

TEST(DocumentTrafficServer, AJamReportReachesTheServer) {
    const std::filesystem::path sample = platform::ProgramFolder() / "liechtenstein.qmf";
    const test::TempDir folder;
    const test::TempDir serverFolder;
    const test::TestNetServer server(serverFolder.path(), {"--key", "0x5A"});
    const test::ScopedEnv home("MARAVEL_HOME", folder.path().string());
    std::filesystem::create_symlink(sample, folder.path() / "liechtenstein.qmf");
    const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
    test::WriteFile(folder.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nTrafficServer=string:127.0.0.1\n"
                    "TrafficPort=dword:" +
                        std::to_string(server.port()) + "\nUpdLogin=string:" + login + "\n");
    platform::SettingsStore store(folder.path() / "maravel.settings");
    const ProgramSettingsScope settings(store);
    MaravelDoc doc;
    ASSERT_EQ(doc.Open(folder.path() / "liechtenstein.qmf", 240, 320), 0);
    ASSERT_TRUE(doc.context.AddJamReport(EdgeTransit{1370073600, 0, -1425}));
    doc.WakeTraffic();
    EXPECT_TRUE(test::WaitUntilDone([&] { return !server.Events("end").empty(); }));
    EXPECT_EQ(server.Events("login"), std::vector<std::string>{"login\t1\tuser\tok\t256"})
        << test::ReadFile(folder.path() / "History.txt");
    ASSERT_EQ(server.Events("identity").size(), 1u);
    EXPECT_TRUE(server.Events("identity")[0].starts_with("identity\t1\tliechtenstein\t"));
    EXPECT_EQ(server.Events("transit"),
              std::vector<std::string>{"transit\t1\t-1425\t1370073600\t0"});
    EXPECT_EQ(server.Events("end"), std::vector<std::string>{"end\t1\tok"});
}

}  // namespace
}  // namespace mv
