// The traffic worker of both editions on one scripted peer: each row holds the current
// edition's behaviour beside the older one's, and the same body runs on each build.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "net/traffic_worker.h"
#include "support/by_edition.h"
#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;
using ARIClient::TransitRecord;
using test::ByEdition;
using test::CodeBytes;
using test::kOlderEdition;
using test::PeerConnection;

class EditionTransitList final : public ARIClient::TrafficContext {
public:
    u16 GetSendTrafficPeriod() const override { return period; }
    bool SetNetworkBusy(bool) override { return true; }
    std::optional<std::vector<TransitRecord>> TakeEdgeTransits() override {
        if (lockGivesUp) return std::nullopt;
        return std::exchange(records, {});
    }
    void KeepJamReports(const std::vector<TransitRecord>& reports) override {
        records.insert(records.end(), reports.begin(), reports.end());
    }
    bool HasEdgeTransits() override { return !records.empty(); }

    u16 period = 1;
    std::vector<TransitRecord> records{{12, 100, 160}, {-7, 160, 0}, {5, 170, 200}};
    bool lockGivesUp = false;
};

class EditionWorker final : public ARIClient::CWorker {
public:
    explicit EditionWorker(EditionTransitList& context) : context_(context) {}
    ~EditionWorker() override { Stop(); }

    bool GetConnectionSettings(ARIClient::ConnectionSettings& out) override {
        if (!settings) return false;
        out = *settings;
        return true;
    }
    bool GetMapInfo(ARIClient::MapInfo& out) override {
        out = {u"Region", 3, 4};
        return true;
    }
    ARIClient::TrafficContext* GetContext() override { return &context_; }

    std::optional<ARIClient::ConnectionSettings> settings;

private:
    EditionTransitList& context_;
};

// What the peer saw of one whole exchange.
struct TrafficSeen {
    std::string request;
    std::string transits;
};

// A server that accepts everything, keeping the request's and the transits' images.
void AcceptUpload(PeerConnection& connection, TrafficSeen& seen) {
    connection.Read(4);
    connection.Write(CodeBytes(1) + std::string(1, '\0'));
    seen.request = connection.ReadFrame();
    connection.Write(CodeBytes(1));
    connection.ReadFrame();
    connection.Write(CodeBytes(1));
    seen.transits = connection.ReadFrame();
    connection.Write(CodeBytes(1));
    connection.Read(1);
}

std::string Dword(u32 value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

// A time in the 12-byte form: its marker, then 64 bits of seconds.
std::string LongTime(u32 seconds) {
    return Dword(0x8000000A) + Dword(seconds) + Dword(0);
}

class TrafficEditions : public testing::Test {
protected:
    TrafficEditions() { clock.sleepMovesTime = true; }

    // Starts the worker, wakes the current one (the older one wakes itself as it starts; a
    // second wake could run a second exchange before the first one's figures are read) and
    // waits until `exchanges` have run.
    void RunExchanges(u16 port, u32 exchanges = 1) {
        worker.settings =
            ARIClient::ConnectionSettings{u"127.0.0.1", port, u"me", u"pw", 5, 0, 1, false};
        ASSERT_TRUE(worker.Start());
        if (!kOlderEdition) worker.Wake();
        ASSERT_TRUE(clock.WaitUntil([&] { return worker.ExchangeCount() >= exchanges; }, 20s));
        ASSERT_TRUE(clock.WaitUntil([&] { return worker.IsIdle(); }, 20s));
        worker.Stop();
    }
    std::vector<std::string> LogLines() const { return test::HistoryLines(folder.path()); }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    EditionTransitList context;
    EditionWorker worker{context};
};

TEST_F(TrafficEditions, UploadsTheRecordsInTheEditionsFormsAndWords) {
    TrafficSeen seen;
    test::LoopbackPeer peer([&](PeerConnection& connection) { AcceptUpload(connection, seen); });
    RunExchanges(peer.port());
    peer.Join();
    // The request's number closes its image.
    EXPECT_EQ(seen.request.substr(seen.request.size() - 4),
              (ByEdition<std::string>{Dword(256), Dword(0)}.Get()));
    const std::string current = Dword(3) + Dword(12) + Dword(100) + Dword(160) +
                                Dword(static_cast<u32>(-7)) + Dword(160) + Dword(0) + Dword(5) +
                                Dword(170) + Dword(200);
    const std::string older = Dword(3) + Dword(12) + LongTime(100) + LongTime(160) +
                              Dword(static_cast<u32>(-7)) + LongTime(160) + LongTime(0) + Dword(5) +
                              LongTime(170) + LongTime(200);
    ASSERT_EQ(older.size(), 4u + 3 * 28);
    EXPECT_EQ(seen.transits, (ByEdition<std::string>{current, older}.Get()));
    EXPECT_EQ(worker.LastTaken(), 3u);
    EXPECT_TRUE(worker.LastAccepted());
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              (ByEdition<std::string>{"ARI - Connection to 'The Internet' - OK",
                                      "ARI - Establishing connection to 'The Internet' - OK"}
                   .Get()));
    EXPECT_EQ(lines[2],
              (ByEdition<std::string>{"ARI - sent 3 records", "ARI info - sent 3 records"}.Get()));
    EXPECT_EQ(
        lines[3],
        (ByEdition<std::string>{"ARI - Close connection", "ARI info - Close connection"}.Get()));
    EXPECT_EQ(lines[4], (ByEdition<std::string>{"ARI - Disconnect from 'The Internet' - OK",
                                                "ARI info - Disconnect from 'The Internet' - OK"}
                             .Get()));
}

// An upload the server did not acknowledge keeps the user's jam report, and the next one that
// it acknowledges carries it once.
TEST_F(TrafficEditions, AJamReportIsSentUntilTheServerAcknowledgesIt) {
    test::LoopbackPeer refusing([](PeerConnection& connection) {
        connection.Read(4);
        connection.Write(CodeBytes(1) + std::string(1, '\0'));
        connection.ReadFrame();
        connection.Write(CodeBytes(1));
        connection.ReadFrame();
        connection.Write(CodeBytes(1));
        connection.ReadFrame();
        connection.Write(CodeBytes(3));
        connection.Read(1);
    });
    RunExchanges(refusing.port());
    refusing.Join();
    EXPECT_EQ(worker.LastTaken(), 3u);
    EXPECT_FALSE(worker.LastAccepted());
    EXPECT_EQ(context.records, (std::vector<TransitRecord>{{-7, 160, 0}}));
    TrafficSeen seen;
    test::LoopbackPeer accepting([&](PeerConnection& c) { AcceptUpload(c, seen); });
    RunExchanges(accepting.port(), 2);
    accepting.Join();
    EXPECT_TRUE(worker.LastAccepted());
    const std::string report =
        ByEdition<std::string>{Dword(160) + Dword(0), LongTime(160) + LongTime(0)}.Get();
    EXPECT_EQ(seen.transits, Dword(1) + Dword(static_cast<u32>(-7)) + report);
    EXPECT_TRUE(context.records.empty());
}

TEST_F(TrafficEditions, WithoutAPeriodOnlyTheCurrentWorkerStarts) {
    context.period = 0;
    EXPECT_EQ(worker.Start(), (ByEdition<bool>{true, false}.Get()));
    EXPECT_EQ(worker.Running(), (ByEdition<bool>{true, false}.Get()));
}

TEST_F(TrafficEditions, TheOlderWorkerUploadsAsItStarts) {
    TrafficSeen seen;
    test::LoopbackPeer peer(kOlderEdition ? std::function<void(PeerConnection&)>(
                                                [&](PeerConnection& c) { AcceptUpload(c, seen); })
                                          : nullptr);
    worker.settings =
        ARIClient::ConnectionSettings{u"127.0.0.1", peer.port(), u"me", u"pw", 5, 0, 1, false};
    ASSERT_TRUE(worker.Start());
    // Unwoken, the current worker waits for its period, which the clock never reaches. The
    // exchange is let end before the stop, which would break it off.
    EXPECT_EQ(clock.WaitUntil([&] { return worker.ExchangeCount() >= 1 && worker.IsIdle(); }, 2s),
              kOlderEdition);
    worker.Stop();
    peer.Join();
    EXPECT_EQ(seen.transits.size(), (ByEdition<std::size_t>{0, 4 + 3 * 28}.Get()));
}

TEST_F(TrafficEditions, AnEmptyListIsLookedAtBeforeOrAfterTheSettings) {
    context.records.clear();
    // No settings: only the current worker gets as far as asking for them.
    ASSERT_TRUE(worker.Start());
    worker.Wake();
    ASSERT_TRUE(clock.WaitUntil([&] { return worker.ExchangeCount() >= 1; }, 20s));
    worker.Stop();
    EXPECT_EQ(LogLines(), (ByEdition<std::vector<std::string>>{{"ARI error - #0020"}, {}}.Get()));
}

TEST_F(TrafficEditions, ALockThatGivesUpEndsBeforeConnectingOrAfterTheMapWasAccepted) {
    context.lockGivesUp = true;
    std::string requestSeen;
    test::LoopbackPeer peer(kOlderEdition
                                ? std::function<void(PeerConnection&)>([&](PeerConnection& c) {
                                      TrafficSeen seen;
                                      AcceptUpload(c, seen);
                                      requestSeen = seen.request;
                                  })
                                : nullptr);
    RunExchanges(peer.port());
    peer.Join();
    EXPECT_EQ(requestSeen.empty(), !kOlderEdition);
    const std::vector<std::string> lines = LogLines();
    // The older worker connects and logs in before it takes the list.
    const std::size_t at = ByEdition<std::size_t>{0, 2}.Get();
    ASSERT_GT(lines.size(), at);
    EXPECT_EQ(lines[at], "ARI error - #0001");
    EXPECT_EQ(worker.LastTaken(), 0u);
}

}  // namespace
}  // namespace mv
