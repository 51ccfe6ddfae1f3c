// The update check of both editions on one scripted peer: each row holds what the current
// edition does beside what the older one does, and the same body runs on each build.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/archive_image.h"
#include "net/edition_traits.h"
#include "net/service_records.h"
#include "net/update_client.h"
#include "platform/ports/connection_manager.h"
#include "support/by_edition.h"
#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/update_peer_steps.h"

namespace mv {
namespace {

using test::CodeBytes;
using test::PeerConnection;

using test::ByEdition;
using test::kOlderEdition;

std::string JamsPackageFrame() {
    return test::PackageFrame(u"Region.jam", "jam");
}

class UpdateEditions : public testing::Test {
protected:
    UpdateEditions() { clock.sleepMovesTime = true; }
    ~UpdateEditions() override { platform::SetConnectionManagerFailure(std::nullopt); }

    u32 Check(u16 port) {
        request.port = port;
        return RunUpdateExchange(request, notes);
    }
    // The lines between the connect and the disconnect, saved files left out (they carry the
    // local time).
    std::vector<std::string> MiddleLines() const {
        std::vector<std::string> lines = test::HistoryLines(folder.path());
        std::vector<std::string> middle;
        for (std::size_t i = 2; i + 2 < lines.size(); ++i)
            if (!lines[i].starts_with("Save file")) middle.push_back(lines[i]);
        return middle;
    }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    UpdateCheckRequest request{.mapPath = u"\\Maps\\Region.qmf",
                               .server = u"127.0.0.1",
                               .login = u"me",
                               .password = u"pw",
                               .connectTimeoutSeconds = 5,
                               .attempts = 0,
                               .holdConnection = false};
    std::vector<std::u16string> notes;
};

// A broken exchange fails in both editions: a saved file's bit stays, the class is the failure.
struct BreakRow {
    const char* name;
    std::function<void(PeerConnection&)> serve;
    u32 result;
    std::vector<std::string> lines;
};

class UpdateBreaks : public UpdateEditions, public testing::WithParamInterface<BreakRow> {};

TEST_P(UpdateBreaks, EndWithTheirLineAndAFailure) {
    test::LoopbackPeer peer(GetParam().serve);
    EXPECT_EQ(Check(peer.port()), GetParam().result);
    peer.Join();
    EXPECT_EQ(MiddleLines(), GetParam().lines);
}

// Offers a file whose frame announces `length` bytes and brings only a few.
std::function<void(PeerConnection&)> PackageOfLength(u32 length) {
    return [length](PeerConnection& c) {
        test::AcceptLogin(c);
        c.Write(CodeBytes(3));
        c.Read(2);
        c.Write(std::string{static_cast<char>(length), static_cast<char>(length >> 8),
                            static_cast<char>(length >> 16), static_cast<char>(length >> 24)} +
                "\xFF\xFE\xFF");
    };
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UpdateBreaks,
    testing::Values(
        BreakRow{
            "KeyNotReceived", [](PeerConnection& c) { c.Read(4); }, 0x30000, {"Read failed [1]"}},
        BreakRow{"Reset",
                 [](PeerConnection& c) {
                     c.Read(4);
                     c.Reset();
                 },
                 0x30000,
                 {"Read failed [1]"}},
        BreakRow{"AnswerNotReceived",
                 [](PeerConnection& c) {
                     c.Read(4);
                     c.Write("\x01");
                     c.ReadFrame();
                 },
                 0x30000,
                 {"Read failed [2]"}},
        BreakRow{"AccessDenied",
                 [](PeerConnection& c) { test::AcceptLogin(c, 7); },
                 0x20000,
                 {"Access denied"}},
        BreakRow{"OtherAnswer",
                 [](PeerConnection& c) { test::AcceptLogin(c, 9); },
                 0x30000,
                 {"Unknown error"}},
        BreakRow{"ItemNotReceived",
                 [](PeerConnection& c) { test::AcceptLogin(c); },
                 0x30000,
                 {"Read failed [3]"}},
        BreakRow{"UnknownItem",
                 [](PeerConnection& c) {
                     test::AcceptLogin(c);
                     c.Write(CodeBytes(6));
                     c.Read(1);
                 },
                 0x30000,
                 {"Unknown answer"}},
        BreakRow{"PackageCut",
                 [](PeerConnection& c) {
                     test::AcceptLogin(c);
                     c.Write(CodeBytes(3));
                     c.Read(2);
                     c.Write(JamsPackageFrame().substr(0, 12));
                 },
                 0x30000,
                 {"Read failed [4]"}},
        BreakRow{"PackageOfLength0", PackageOfLength(0), 0x30000, {"Read failed [4]"}},
        BreakRow{
            "PackageOfLength0x80000000", PackageOfLength(0x80000000), 0x30000, {"Read failed [4]"}},
        BreakRow{
            "PackageOfLength0xFFFFFFFF", PackageOfLength(0xFFFFFFFF), 0x30000, {"Read failed [4]"}},
        BreakRow{"SavedJamsThenBreak",
                 [](PeerConnection& c) {
                     test::AcceptLogin(c);
                     test::OfferItem(c, 3, JamsPackageFrame());
                     c.Read(2);
                 },
                 0x30002,
                 {"Read failed [3]"}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OlderUpdateResult, SignsTheFailureClassesAndKeepsTheSuccessBits) {
    const std::vector<std::pair<u32, i32>> rows{{0x10000, -1}, {0x20000, -2}, {0x30000, -3},
                                                {0x30002, -3}, {0x00003, 3},  {0, 0}};
    for (const auto& [result, older] : rows)
        EXPECT_EQ(OlderUpdateResult(result), older) << std::hex << result;
}

TEST_F(UpdateEditions, AnEmptyLoginIsRefusedBeforeConnectingOrSentAsItIs) {
    request.login.clear();
    request.password.clear();
    std::string requestFrame;
    // Only the older edition connects.
    test::LoopbackPeer peer(
        kOlderEdition ? std::function<void(PeerConnection&)>([&](PeerConnection& connection) {
            connection.Read(4);
            connection.Write(std::string(1, '\0'));
            requestFrame = connection.ReadFrame();
            connection.Write(CodeBytes(1) + CodeBytes(5));
            connection.Read(1);
        })
                      : nullptr);
    EXPECT_EQ(Check(peer.port()), (ByEdition<u32>{0x30000, 0}.Get()));
    peer.Join();
    const std::string emptyStrings{'\xFF', '\xFE', '\xFF', 0, '\xFF', '\xFE', '\xFF', 0};
    EXPECT_EQ(requestFrame,
              (ByEdition<std::string>{"", emptyStrings + std::string{0x1F, 1, 0, 0}}.Get()));
}

TEST_F(UpdateEditions, ARefusedConnectionManagerEndsTheCurrentCheckAndNotTheOlder) {
    platform::SetConnectionManagerFailure(platform::ConnectionManagerFailure{0x2a, 0x11});
    request.attempts = 2;
    test::LoopbackPeer peer(
        kOlderEdition ? std::function<void(PeerConnection&)>([](PeerConnection& connection) {
            test::AcceptLogin(connection);
            connection.Write(CodeBytes(5));
            connection.Read(1);
        })
                      : nullptr);
    EXPECT_EQ(Check(peer.port()), (ByEdition<u32>{0x10000, 0}.Get()));
    peer.Join();
    const std::vector<std::string> lines = test::HistoryLines(folder.path());
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              (ByEdition<std::string>{"Connection to 'The Internet' - failed (2a-11)",
                                      "Establishing connection to 'The Internet' - failed"}
                   .Get()));
    // The older check connects at once, as its first extra attempt.
    EXPECT_EQ(lines[1],
              (ByEdition<std::string>{"Stop checking updates", "Extra attempt 1 after 1 sec - OK"}
                   .Get()));
    EXPECT_TRUE(clock.Sleeps().empty());
}

TEST(UpdateEditionsConnectLine, NamesTheServerPortAndLoginInTheEditionsWords) {
    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    clock.sleepMovesTime = true;
    // Nothing listens: the one connect fails.
    const u16 port = test::LoopbackPeer({}).port();
    UpdateCheckRequest request{.mapPath = u"Region.qmf",
                               .server = u"127.0.0.1",
                               .port = port,
                               .login = u"me",
                               .password = u"pw",
                               .attempts = 0};
    std::vector<std::u16string> notes;
    EXPECT_EQ(RunUpdateExchange(request, notes), 0x10000u);
    const std::vector<std::string> lines = test::HistoryLines(folder.path());
    ASSERT_GE(lines.size(), 2u);
    const std::string where = "127.0.0.1:" + std::to_string(port) + " by me - failed";
    EXPECT_EQ(
        lines[1],
        (ByEdition<std::string>{"Connect to socket " + where, "Connect to soket " + where}.Get()));
}

TEST(ExchangeSocketTimeOut, IsTheConnectSettingOrTheOlderFixedTenSeconds) {
    for (const u32 seconds : {1u, 60u, 600u})
        EXPECT_EQ(NetEditionTraits::SocketTimeout(seconds),
                  (ByEdition<std::chrono::seconds>{std::chrono::seconds(seconds),
                                                   std::chrono::seconds(10)}
                       .Get()));
}

}  // namespace
}  // namespace mv
