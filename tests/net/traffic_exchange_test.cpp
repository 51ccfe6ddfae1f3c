#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/traffic_worker.h"
#include "platform/ports/connection_manager.h"
#include "support/file_contents.h"
#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using ARIClient::TransitRecord;
using test::CodeBytes;
using test::PeerConnection;

// A context whose transit list the test fills.
class TransitListContext final : public ARIClient::TrafficContext {
public:
    u16 GetSendTrafficPeriod() const override { return 0; }
    bool SetNetworkBusy(bool) override { return true; }
    std::optional<std::vector<TransitRecord>> TakeEdgeTransits() override {
        if (refuseLock) return std::nullopt;
        return std::exchange(records, {});
    }
    void KeepJamReports(const std::vector<TransitRecord>& reports) override {
        records.insert(records.end(), reports.begin(), reports.end());
    }

    std::vector<TransitRecord> records;
    bool refuseLock = false;
};

class UploadWorker final : public ARIClient::CWorker {
public:
    ~UploadWorker() override { Stop(); }

    bool GetConnectionSettings(ARIClient::ConnectionSettings& out) override {
        if (!settings) return false;
        out = *settings;
        return true;
    }
    bool GetMapInfo(ARIClient::MapInfo& out) override {
        if (!map) return false;
        out = *map;
        return true;
    }
    ARIClient::TrafficContext* GetContext() override { return context; }

    std::optional<ARIClient::ConnectionSettings> settings;
    std::optional<ARIClient::MapInfo> map = ARIClient::MapInfo{u"Region", 3, 4};
    ARIClient::TrafficContext* context = nullptr;
};

// The server's side up to the answer to the request.
void AnswerRequest(PeerConnection& connection, u16 answer) {
    connection.Read(4);
    connection.Write(CodeBytes(1) + "\x33");
    connection.ReadFrame();
    connection.Write(CodeBytes(answer));
}

// The server's side up to the answer to the map identity; the identity's image to `identity`.
void AnswerIdentity(PeerConnection& connection, u16 answer, std::string* identity = nullptr) {
    AnswerRequest(connection, 1);
    const std::string image = connection.ReadFrame();
    if (identity != nullptr) *identity = image;
    connection.Write(CodeBytes(answer));
}

class TrafficExchange : public testing::Test {
protected:
    TrafficExchange() {
        clock.sleepMovesTime = true;
        clock.local = {2013, 6, 1, 8, 0, 0, 0};
        worker.context = &context;
        context.records = {{12, 100, 160}, {-7, 160, 0}, {5, 170, 200}};
    }
    ~TrafficExchange() override { platform::SetConnectionManagerFailure(std::nullopt); }

    // One woken exchange; its result ends the thread when it is not 0.
    void RunOnce(u16 port) {
        worker.settings =
            ARIClient::ConnectionSettings{u"127.0.0.1", port, u"me", u"pw", 5, 0, 1, true};
        ExchangeWithSettings();
    }
    void ExchangeWithSettings() {
        ASSERT_TRUE(worker.Start());
        const u32 before = worker.ExchangeCount();
        worker.Wake();
        ASSERT_TRUE(clock.WaitUntil([&] { return worker.ExchangeCount() > before; }, 20s));
        ASSERT_TRUE(clock.WaitUntil([&] { return worker.IsIdle(); }, 20s));
        worker.Stop();
    }
    std::vector<std::string> LogLines() const { return test::HistoryLines(folder.path()); }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    TransitListContext context;
    UploadWorker worker;
};

TEST_F(TrafficExchange, UploadsTheTakenRecordsAfterTheLoginAndTheMapIdentity) {
    std::string request;
    std::string identity;
    std::string transits;
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        connection.Read(4);
        connection.Write(CodeBytes(1) + "\x33");
        request = connection.ReadFrame();
        connection.Write(CodeBytes(1));
        identity = connection.ReadFrame();
        connection.Write(CodeBytes(1));
        transits = connection.ReadFrame();
        connection.Write(CodeBytes(1));
        connection.Read(1);
    });
    RunOnce(peer.port());
    peer.Join();
    std::string expectedRequest{'\xFF', '\xFE', '\xFF', 2, 'm', 0, 'e', 0, '\xFF', '\xFE',
                                '\xFF', 2,      'p',    0, 'w', 0, 0,   1, 0,      0};
    for (char& byte : expectedRequest)
        byte = static_cast<char>(byte ^ 0x33);
    EXPECT_EQ(request, expectedRequest);
    EXPECT_EQ(identity,
              (std::string{'\xFF', '\xFE', '\xFF', 6,      'R',    0,    'e', 0, 'g', 0,    'i',
                           0,      'o',    0,      'n',    0,      3,    0,   4, 0,   0x0A, 0,
                           0,      '\x80', 0,      '\xAA', '\xA9', 0x51, 0,   0, 0,   0}));
    EXPECT_EQ(transits, (std::string{3,      0, 0,      0, 12, 0, 0,      0,      100,    0,
                                     0,      0, '\xA0', 0, 0,  0, '\xF9', '\xFF', '\xFF', '\xFF',
                                     '\xA0', 0, 0,      0, 0,  0, 0,      0,      5,      0,
                                     0,      0, '\xAA', 0, 0,  0, '\xC8', 0,      0,      0}));
    EXPECT_EQ(worker.LastTaken(), 3u);
    EXPECT_TRUE(worker.LastAccepted());
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "ARI - Connection to 'The Internet' - OK");
    EXPECT_EQ(lines[1],
              "ARI - Connect to socket 127.0.0.1:" + std::to_string(peer.port()) + " - OK");
    EXPECT_EQ(lines[2], "ARI - sent 3 records");
    EXPECT_EQ(lines[3], "ARI - Close connection");
}

struct TrafficRow {
    const char* name;
    std::function<void(PeerConnection&)> serve;
    std::string line;
};

class TrafficFailure : public TrafficExchange, public testing::WithParamInterface<TrafficRow> {};

// The passages taken are dropped; the user's jam report waits for the next upload.
TEST_P(TrafficFailure, LogsItsLineAndKeepsOnlyTheJamReport) {
    test::LoopbackPeer peer(GetParam().serve);
    RunOnce(peer.port());
    peer.Join();
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().line);
    EXPECT_FALSE(worker.LastAccepted());
    EXPECT_EQ(worker.LastTaken(), 3u);
    EXPECT_EQ(context.records, (std::vector<TransitRecord>{{-7, 160, 0}}));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrafficFailure,
    testing::Values(TrafficRow{"NoFirstAnswer", [](PeerConnection& c) { c.Read(4); },
                               "ARI error - #0004"},
                    TrafficRow{"FirstAnswerNotOne",
                               [](PeerConnection& c) {
                                   c.Read(4);
                                   c.Write(CodeBytes(7) + "k");
                                   c.Read(1);
                               },
                               "ARI error - #0005"},
                    TrafficRow{"NoKey",
                               [](PeerConnection& c) {
                                   c.Read(4);
                                   c.Write(CodeBytes(1));
                               },
                               "ARI error - #0006"},
                    TrafficRow{"NoRequestAnswer",
                               [](PeerConnection& c) {
                                   c.Read(4);
                                   c.Write(CodeBytes(1) + "k");
                                   c.ReadFrame();
                               },
                               "ARI error - #0008"},
                    TrafficRow{"RequestDenied", [](PeerConnection& c) { AnswerRequest(c, 7); },
                               "ARI error - Access denied"},
                    TrafficRow{"RequestRefused", [](PeerConnection& c) { AnswerRequest(c, 3); },
                               "ARI error - #0010"},
                    TrafficRow{"NoIdentityAnswer",
                               [](PeerConnection& c) {
                                   AnswerRequest(c, 1);
                                   c.ReadFrame();
                               },
                               "ARI error - #0014"},
                    TrafficRow{"IdentityDenied", [](PeerConnection& c) { AnswerIdentity(c, 7); },
                               "ARI error - Access denied"},
                    TrafficRow{"IdentityRefused", [](PeerConnection& c) { AnswerIdentity(c, 9); },
                               "ARI error - #0015"},
                    TrafficRow{"NoFinalAnswer",
                               [](PeerConnection& c) {
                                   AnswerIdentity(c, 1);
                                   c.ReadFrame();
                               },
                               "ARI error - #0011"},
                    TrafficRow{"FinalRefused",
                               [](PeerConnection& c) {
                                   AnswerIdentity(c, 1);
                                   c.ReadFrame();
                                   c.Write(CodeBytes(7));
                                   c.Read(1);
                               },
                               "ARI error - #00012"}),
    [](const auto& row) { return std::string(row.param.name); });

// A server whose every answer comes 9 s of the program's clock after the client's message: on 5 s
// time-outs the exchange's 25 s end before the third, which would otherwise let it finish.
TEST_F(TrafficExchange, AServerSlowerThanTheExchangesTimeIsLeftAtIt) {
    test::LoopbackPeer peer([&](PeerConnection& connection) {
        const auto answerLate = [&](const std::string& bytes) {
            clock.Advance(9000);
            connection.Write(bytes);
        };
        connection.Read(4);
        answerLate(CodeBytes(1) + "\x33");
        for (int answer = 0; answer < 3; ++answer) {
            connection.ReadFrame();
            answerLate(CodeBytes(1));
        }
        connection.Read(1);
    });
    RunOnce(peer.port());
    peer.Join();
    const std::vector<std::string> lines = LogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "ARI error - #0014");
    EXPECT_FALSE(worker.LastAccepted());
    EXPECT_EQ(context.records, (std::vector<TransitRecord>{{-7, 160, 0}}));
}

TEST_F(TrafficExchange, RefusalsBeforeConnectingWriteTheirLine) {
    struct Row {
        const char* line;
        std::function<void()> arrange;
    };
    const std::vector<Row> rows{
        {"ARI error - #0013", [&] { worker.context = nullptr; }},
        {"ARI error - #0020", [&] { worker.settings.reset(); }},
        {"ARI error - #0001", [&] { context.refuseLock = true; }},
    };
    for (const Row& row : rows) {
        worker.context = &context;
        context.refuseLock = false;
        worker.settings = ARIClient::ConnectionSettings{u"127.0.0.1", 1, u"me", u"pw", 5, 0, 1};
        row.arrange();
        std::filesystem::remove(folder.path() / "History.txt");
        ExchangeWithSettings();
        EXPECT_EQ(LogLines(), std::vector<std::string>{row.line});
    }
}

TEST_F(TrafficExchange, AnEmptyListConnectsNowhereAndLogsNothing) {
    context.records.clear();
    RunOnce(1);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(worker.LastTaken(), 0u);
}

TEST_F(TrafficExchange, NoMapIdentityEndsAfterTheLogin) {
    worker.map.reset();
    test::LoopbackPeer peer([](PeerConnection& c) {
        AnswerRequest(c, 1);
        c.Read(1);
    });
    RunOnce(peer.port());
    peer.Join();
    EXPECT_EQ(LogLines().back(), "ARI error - #0016");
}

TEST_F(TrafficExchange, AFailedManagerAndSpentAttemptsEndBeforeTheServer) {
    platform::SetConnectionManagerFailure(platform::ConnectionManagerFailure{3, 0x10});
    RunOnce(1);
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"ARI - Connection to 'The Internet' - failed (3-10)"});
    platform::SetConnectionManagerFailure(std::nullopt);
    std::filesystem::remove(folder.path() / "History.txt");
    context.records = {{1, 2, 3}};
    const u16 refusing = test::LoopbackPeer({}).port();
    worker.settings =
        ARIClient::ConnectionSettings{u"127.0.0.1", refusing, u"me", u"pw", 5, 2, 1, false};
    ExchangeWithSettings();
    const std::string connect = "ARI - Connect to socket 127.0.0.1:" + std::to_string(refusing);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "ARI - Connection to 'The Internet' - OK", connect + " - failed",
                              "ARI - Extra attempt 1 after 1 sec - failed",
                              "ARI - Extra attempt 2 after 1 sec - failed", "ARI error - #0002",
                              "ARI - Disconnect from 'The Internet' - OK"}));
}

}  // namespace
}  // namespace mv
