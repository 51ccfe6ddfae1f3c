// How the track exchange ends when it cannot connect: a stop before the connection, a stop
// between attempts, and the attempts spent, each with its outcome and its lines in History.txt;
// and how long either exchange may talk once connected.
#include "net/monitoring_exchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/monitoring_peer_steps.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using namespace std::chrono_literals;

TEST(MonitoringExchange, ACallThatCannotConnectEndsAsTheStopFlagAndTheAttemptsSay) {
    const struct {
        const char* what;
        i64 attempts;
        bool stopFirst;
        // The stop comes while the exchange sleeps before its first extra attempt.
        bool stopBetween;
        i64 waitSeconds;
        i32 outcome;
        std::vector<std::string> lines;  // after the connect line's "MNT - Connect to HOST"
    } cases[] = {
        {"stopped before connecting", 3, true, false, 1, 0, {" - canceled"}},
        {"stopped between attempts",
         3,
         false,
         true,
         1,
         0,
         {" - failed", "Extra attempt 1 after 1 sec - canceled"}},
        // A second after the stop the wait is over, not an hour later.
        {"stopped during an hour's wait",
         3,
         false,
         true,
         3600,
         0,
         {" - failed", "Extra attempt 1 after 3600 sec - canceled"}},
        {"no attempt left", 0, false, false, 1, 1, {" - failed"}},
    };
    for (const auto& c : cases) {
        const test::TempDir folder;
        const test::ScopedProgramHome home(folder.path());
        test::ManualClock clock;
        const u16 refusing = test::LoopbackPeer({}).port();
        const MonitoringConnection connection{
            u"127.0.0.1", refusing, u"me",
            u"pw",        true,     ClampConnectLimits(5, c.attempts, c.waitSeconds)};
        MonitoringTrackRequest request;
        request.id = 7;
        std::atomic<bool> stop = c.stopFirst;
        std::vector<MonitoringTrack> tracks;
        i32 outcome = -1;
        std::atomic<bool> ended = false;
        std::thread exchange([&] {
            outcome = ExchangeTracks(connection, {request}, tracks, stop);
            ended = true;
        });
        // Checked only once the exchange has ended: a failed assertion that left it running
        // would end the whole test program instead of this case.
        bool slept = true;
        bool endedWithinASecond = true;
        if (c.stopBetween) {
            slept = clock.WaitUntil([&] { return clock.Sleepers() == 1; }, 10s);
            stop = true;
            clock.Advance(1000);
            endedWithinASecond = clock.WaitUntil([&] { return ended.load(); }, 10s);
            if (!endedWithinASecond) clock.Advance(static_cast<u32>(c.waitSeconds) * 1000);
        }
        exchange.join();
        ASSERT_TRUE(slept) << c.what;
        EXPECT_TRUE(endedWithinASecond) << c.what;
        EXPECT_EQ(outcome, c.outcome) << c.what;
        std::vector<std::string> expected{"MNT - Establishing connection to 'The Internet' - OK"};
        const std::string connect = "MNT - Connect to 127.0.0.1(" + std::to_string(refusing) + ")";
        if (c.stopFirst) expected.clear();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            expected.push_back(i == 0 ? connect + c.lines[i] : c.lines[i]);
        EXPECT_EQ(test::HistoryLines(folder.path()), expected) << c.what;
    }
}

// A server whose answers to the client's two messages each come 13 s of the program's clock
// later: on 5 s time-outs the exchange's 25 s end before the second, which would otherwise let it
// finish.
TEST(MonitoringExchange, AServerSlowerThanTheExchangesTimeIsLeftAtIt) {
    for (const bool tracks : {false, true}) {
        const test::TempDir folder;
        const test::ScopedProgramHome home(folder.path());
        test::ManualClock clock;
        test::LoopbackPeer peer([&](test::PeerConnection& connection) {
            connection.Read(4);
            clock.Advance(13000);
            connection.Write(test::CodeBytes(1) + static_cast<char>(test::kMonitoringKey));
            connection.ReadFrame();
            clock.Advance(13000);
            const std::string list = tracks ? test::ListImage(std::vector<MonitoringTrack>{})
                                            : test::ListImage(std::vector<MonitoringTarget>{});
            connection.Write(test::CodeBytes(1) + (tracks ? test::CodeBytes(1) : std::string()) +
                             test::Framed(list, test::kMonitoringKey));
            connection.Read(2);
        });
        const MonitoringConnection connection{
            u"127.0.0.1", peer.port(), u"me", u"pw", true, ClampConnectLimits(5, 0, 1)};
        std::vector<MonitoringTarget> targets;
        std::vector<MonitoringTrack> received;
        const std::atomic<bool> stop = false;
        const i32 outcome =
            tracks ? ExchangeTracks(connection, {MonitoringTrackRequest{}}, received, stop)
                   : ExchangeTargets(connection, targets);
        peer.Join();
        EXPECT_EQ(outcome, kMonitoringNoLoginAnswer) << (tracks ? "tracks" : "targets");
    }
}

}  // namespace
}  // namespace mv
