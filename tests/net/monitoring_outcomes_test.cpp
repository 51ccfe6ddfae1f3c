// Each outcome of the two monitoring exchanges against a scripted server: the outcome, the store
// afterwards (merged on 0, as it was on every failure) and the lines in History.txt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "net/monitoring_client.h"
#include "net/monitoring_exchange.h"
#include "net/monitoring_store.h"
#include "platform/locks/lock_guard.h"
#include "platform/ports/connection_manager.h"
#include "platform/ports/tcp_socket.h"
#include "platform/text/text.h"
#include "support/history_lines.h"
#include "support/loopback_peer.h"
#include "support/manual_clock.h"
#include "support/monitoring_peer_steps.h"
#include "support/monitoring_tracks.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

using test::AnswerMonitoringLogin;
using test::CodeBytes;
using test::Framed;
using test::kMonitoringKey;
using test::ListImage;
using test::PeerConnection;

constexpr FileTime kMinute = 600'000'000;
// 2013-06-01 00:00 UTC; times below are minutes after it.
constexpr FileTime kDay = 130145184000000000;

std::vector<TrackPoint> Points(std::initializer_list<u32> minutes, double longitude) {
    std::vector<TrackPoint> points;
    for (const u32 minute : minutes)
        points.push_back({longitude, 47.0, kDay + minute * kMinute});
    return points;
}

// One line a stored track: "ID shown|hidden NAME:" and each point as "MINUTE@LONGITUDE".
std::vector<std::string> Described(const std::vector<MonitoringStoredTrack>& store) {
    std::vector<std::string> lines;
    for (const MonitoringStoredTrack& track : store) {
        std::string line = std::to_string(track.id) + (track.shown ? " shown " : " hidden ") +
                           platform::Utf16ToUtf8(track.name) + ":";
        for (const TrackPoint& point : track.points) {
            const FileTime minute = (point.time - kDay) / kMinute;
            line += " " + std::to_string(minute) + "@" + std::to_string(point.longitude);
        }
        lines.push_back(line);
    }
    return lines;
}

// The program as the client sees it: a login a row may take away, a connection released after
// each exchange (so that its line shows), and the exchanges and redraws it reports.
class RecordingHost final : public MonitoringHost {
public:
    void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) override {
        login = serviceLogin;
        password = u"pw";
        hold = false;
    }
    bool SetNetworkBusy(bool) override { return true; }
    void RequestRedraw() override { ++redraws; }
    void OnExchange(const char* exchange, i32 outcome) override {
        exchanges.push_back(std::string(exchange) + " " + std::to_string(outcome));
    }

    std::u16string serviceLogin = u"me";
    int redraws = 0;
    std::vector<std::string> exchanges;
};

struct OutcomeRow {
    const char* name;
    // The server's side; none: nothing listens at the server's port.
    std::function<void(PeerConnection&)> serve;
    i32 outcome;
    // History.txt, "PORT" standing for the server's port.
    std::vector<std::string> lines;
    // Seams for what no peer makes happen at a chosen step: the client's sending that fails
    // (counted from 0, the magic), and a connection manager that refuses.
    int failedSend = -1;
    bool managerRefuses = false;
    bool noLogin = false;
};

void PrintTo(const OutcomeRow& row, std::ostream* out) {
    *out << row.name;
}

class MonitoringOutcome : public testing::Test {
protected:
    MonitoringOutcome() {
        clock.sleepMovesTime = true;
        clock.utc = {2013, 6, 1, 10, 45, 0, 0};
        clock.local = clock.utc;
    }
    ~MonitoringOutcome() override {
        platform::SetConnectionManagerFailure(std::nullopt);
        platform::FailSocketSend(-1);
    }

    // Runs `exchange` over `store` against the row's server and checks its outcome, what it
    // reported and History.txt; the store afterwards.
    std::vector<std::string> Exchange(const OutcomeRow& row, i32 (MonitoringClient::*exchange)(),
                                      const char* what,
                                      const std::vector<MonitoringStoredTrack>& store) {
        test::LoopbackPeer peer(row.serve);
        MonitoringSettings settings;
        settings.server = u"127.0.0.1";
        settings.port = row.serve ? peer.port() : test::LoopbackPeer({}).port();
        settings.connectTimeoutSeconds = 5;
        settings.attempts = 0;
        settings.lengthMinutes = 60;
        client.LoadSettings(host, settings, folder.path() / "maravel.mon");
        {
            const platform::LockGuard guard(client.StoreLock());
            client.Store() = store;
        }
        if (row.noLogin) host.serviceLogin.clear();
        if (row.managerRefuses)
            platform::SetConnectionManagerFailure(platform::ConnectionManagerFailure{0x2a, 0x11});
        platform::FailSocketSend(row.failedSend);
        EXPECT_EQ((client.*exchange)(), row.outcome);
        peer.Join();
        EXPECT_EQ(host.exchanges,
                  std::vector<std::string>{std::string(what) + " " + std::to_string(row.outcome)});
        std::vector<std::string> lines = row.lines;
        for (std::string& line : lines)
            if (const std::size_t at = line.find("PORT"); at != std::string::npos)
                line.replace(at, 4, std::to_string(settings.port));
        EXPECT_EQ(test::HistoryLines(folder.path()), lines);
        const platform::LockGuard guard(client.StoreLock());
        return Described(client.Store());
    }

    test::TempDir folder;
    test::ScopedProgramHome home{folder.path()};
    test::ManualClock clock;
    RecordingHost host;
    MonitoringClient client;
};

// The server's side after the magic when it answers `answer` and sends the key.
void Open(PeerConnection& connection, u16 answer) {
    connection.Read(4);
    connection.Write(CodeBytes(answer) + static_cast<char>(kMonitoringKey));
}

// A block whose length goes past what the service ever sends; the client waits for no more.
void SendHugeBlock(PeerConnection& connection) {
    connection.Write(std::string{0x01, 0x00, 0x00, 0x01});
    connection.Read(1);
}

const std::string kRelease = "MNT info - Disconnect from 'The Internet' - OK";
const std::string kConnected = "MNT - Connect to 127.0.0.1(PORT) - OK";

// The rows up to the answer to the login, alike in both exchanges but for the magic and the line
// of the connection to the Internet (`connection`, without its outcome).
std::vector<OutcomeRow> SessionRows(const std::string& magic, const std::string& connection) {
    const std::vector<std::string> failed{connection + " - OK", kConnected, kRelease};
    const auto answer = [magic](u16 code) {
        return [magic, code](PeerConnection& c) {
            AnswerMonitoringLogin(c, magic, code);
            c.Read(1);
        };
    };
    return {
        {"ManagerRefuses", {}, 1, {connection + " - failed (2a-11)"}, -1, true},
        {"NoServer",
         {},
         1,
         {connection + " - OK", "MNT - Connect to 127.0.0.1(PORT) - failed", kRelease}},
        {"MagicNotSent", [](PeerConnection& c) { c.Read(4); }, 2, failed, 0},
        {"NoFirstAnswer", [](PeerConnection& c) { c.Read(4); }, 3, failed},
        {"FirstAnswerNotOne",
         [](PeerConnection& c) {
             Open(c, 2);
             c.Read(1);
         },
         4, failed},
        {"NoKey",
         [](PeerConnection& c) {
             c.Read(4);
             c.Write(CodeBytes(1));
         },
         5, failed},
        {"RequestNotSent",
         [](PeerConnection& c) {
             Open(c, 1);
             c.Read(1);
         },
         6, failed, 1},
        {"NoLoginAnswer",
         [](PeerConnection& c) {
             Open(c, 1);
             c.ReadFrame();
         },
         7, failed},
        {"NoAccess", answer(7), 8, failed},
        {"LoginRefused", answer(3), 9, failed},
        {"NoLogin", {}, 10, {}, -1, false, true},
    };
}

// The rows of an exchange: `done` first, then those up to the login, then `after`.
std::vector<OutcomeRow> Rows(std::vector<OutcomeRow> done, const std::vector<OutcomeRow>& session,
                             const std::vector<OutcomeRow>& after) {
    done.insert(done.end(), session.begin(), session.end());
    done.insert(done.end(), after.begin(), after.end());
    return done;
}

// The target list exchange ("ZN03").

const std::vector<MonitoringStoredTrack> kTargetStore{
    test::StoredTrack(1, u"One", Points({600}, 9.5), true),
    test::StoredTrack(2, u"Two", Points({600}, 9.5), false),
    test::StoredTrack(3, u"Three", {}, false)};

std::vector<MonitoringTarget> ServerTargets() {
    std::vector<MonitoringTarget> targets(3);
    targets[0].id = 3;
    targets[0].name = u"Drei";
    targets[1].id = 5;
    targets[1].name = u"Five";
    targets[2].id = 1;
    targets[2].name = u"Uno";
    return targets;
}

std::string TargetListFrame() {
    return Framed(ListImage(ServerTargets()), kMonitoringKey);
}

void ServeTargets(PeerConnection& connection) {
    AnswerMonitoringLogin(connection, "ZN03");
    connection.Write(TargetListFrame());
    connection.Read(2);
}

const std::string kTargetsConnection = "MNT - Connection to 'The Internet'";
const std::vector<std::string> kTargetsFailed{kTargetsConnection + " - OK", kConnected, kRelease};
const std::vector<std::string> kTargetsDone{kTargetsConnection + " - OK", kConnected,
                                            "MNT info - Close connection", kRelease};

class MonitoringTargetsOutcome : public MonitoringOutcome,
                                 public testing::WithParamInterface<OutcomeRow> {};

TEST_P(MonitoringTargetsOutcome, EndsWithItsOutcomeAndTheStoreMergedOnlyWhenDone) {
    const std::vector<std::string> store =
        Exchange(GetParam(), &MonitoringClient::RequestTargets, "targets", kTargetStore);
    if (GetParam().outcome == 0) {
        EXPECT_EQ(store, (std::vector<std::string>{"1 shown One: 600@9.500000",
                                                   "3 hidden Three:", "5 hidden Five:"}));
    } else {
        EXPECT_EQ(store, Described(kTargetStore));
    }
    EXPECT_EQ(host.redraws, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MonitoringTargetsOutcome,
    testing::ValuesIn(Rows({{"Done",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN03");
                                 c.Write(TargetListFrame());
                                 EXPECT_EQ(c.Read(2), CodeBytes(1));
                             },
                             0, kTargetsDone},
                            {"AcknowledgementLost", ServeTargets, 0, kTargetsDone, 3}},
                           SessionRows("ZN03", kTargetsConnection),
                           {{"NoTargetBlock",
                             [](PeerConnection& c) { AnswerMonitoringLogin(c, "ZN03"); }, 10,
                             kTargetsFailed},
                            {"TargetBlockAboveTheLimit",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN03");
                                 SendHugeBlock(c);
                             },
                             10, kTargetsFailed},
                            {"TargetListCut",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN03");
                                 const std::string image = ListImage(ServerTargets());
                                 c.Write(Framed(image.substr(0, image.size() - 2), kMonitoringKey));
                                 EXPECT_EQ(c.Read(2), "");
                             },
                             13, kTargetsFailed}})),
    [](const testing::TestParamInfo<OutcomeRow>& row) { return row.param.name; });

// The track update exchange ("ZN04"), with a track length of 60 minutes at 10:45.

const std::vector<MonitoringStoredTrack> kTrackStore{
    test::StoredTrack(7, u"Car", Points({570, 600, 630}, 9.5), true),
    test::StoredTrack(8, u"Van", Points({600}, 9.5), false),
    test::StoredTrack(9, u"Bus", Points({600}, 9.5), true)};

std::vector<MonitoringTrack> ServerTracks() {
    std::vector<MonitoringTrack> tracks(2);
    tracks[0].id = 7;
    tracks[0].points = Points({610, 630, 640}, 9.6);
    tracks[1].id = 4;
    tracks[1].points = Points({600}, 9.6);
    return tracks;
}

// Car catches up from its newest point to now; Bus, with less than the length, asks for it.
std::string ExpectedRequestImage() {
    std::vector<MonitoringTrackRequest> requests(2);
    requests[0] = {{7},
                   kDay + 630 * kMinute,
                   kDay + 645 * kMinute,
                   kDay + 570 * kMinute,
                   kDay + 630 * kMinute};
    requests[1] = {{9}, 60 * kMinute, 0, kDay + 600 * kMinute, kDay + 600 * kMinute};
    return Framed(ListImage(requests), kMonitoringKey).substr(4);
}

// The server's side up to its answer to the request list.
void AnswerRequests(PeerConnection& connection, u16 answer) {
    AnswerMonitoringLogin(connection, "ZN04");
    connection.ReadFrame();
    connection.Write(CodeBytes(answer));
}

std::string TrackListFrame() {
    return Framed(ListImage(ServerTracks()), kMonitoringKey);
}

void ServeTracks(PeerConnection& connection) {
    AnswerRequests(connection, 1);
    connection.Write(TrackListFrame());
    connection.Read(2);
}

const std::string kTracksConnection = "MNT - Establishing connection to 'The Internet'";
const std::vector<std::string> kTracksFailed{kTracksConnection + " - OK", kConnected, kRelease};

// A row whose server answers the request list with the track block `frame`.
OutcomeRow TrackBlockRow(const char* name, std::string frame, i32 outcome) {
    return {name,
            [frame = std::move(frame)](PeerConnection& c) {
                AnswerRequests(c, 1);
                c.Write(frame);
                c.Read(2);
            },
            outcome, kTracksFailed};
}

class MonitoringTracksOutcome : public MonitoringOutcome,
                                public testing::WithParamInterface<OutcomeRow> {};

TEST_P(MonitoringTracksOutcome, EndsWithItsOutcomeAndTheStoreMergedOnlyWhenDone) {
    const std::vector<std::string> store =
        Exchange(GetParam(), &MonitoringClient::UpdateTracks, "tracks", kTrackStore);
    if (GetParam().outcome == 0) {
        // Car takes the new points, keeps its own at an equal time and loses what lies more
        // than the length before its newest; Bus, missing from the answer, goes.
        EXPECT_EQ(store, (std::vector<std::string>{
                             "7 shown Car: 600@9.500000 610@9.600000 630@9.500000 640@9.600000",
                             "8 hidden Van: 600@9.500000"}));
        EXPECT_EQ(host.redraws, 1);
    } else {
        EXPECT_EQ(store, Described(kTrackStore));
        EXPECT_EQ(host.redraws, 0);
    }
}

// With no shown track nothing is asked: no connection, no line, yet the map is redrawn.
TEST_F(MonitoringOutcome, NoShownTrackIsDoneWithoutAConnection) {
    std::vector<MonitoringStoredTrack> store = kTrackStore;
    for (MonitoringStoredTrack& track : store)
        track.shown = false;
    EXPECT_EQ(
        Exchange({"NothingShown", {}, 0, {}}, &MonitoringClient::UpdateTracks, "tracks", store),
        Described(store));
    EXPECT_EQ(host.redraws, 1);
}

// A point dated more than a day after the client's clock, or lying off the earth, is refused:
// kept, the trim against the newest point would take every real point of the track with it, and
// no map could show where it is.
TEST_F(MonitoringOutcome, PointsPastTomorrowOrOffTheEarthAreRefused) {
    std::vector<MonitoringTrack> tracks = ServerTracks();
    tracks[0].points.push_back({9.7, 47.0, kDay + (645 + 24 * 60 + 1) * kMinute});
    tracks[0].points.push_back({9.7, 47.0, ~FileTime{0}});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, double> offTheEarth[] = {
        {nan, 47.0}, {9.7, nan},    {infinity, 47.0}, {9.7, -infinity},
        {1e308, 47}, {9.7, -1e308}, {180.5, 47.0},    {9.7, 90.5}};
    for (const auto& [longitude, latitude] : offTheEarth)
        tracks[0].points.push_back({longitude, latitude, kDay + 645 * kMinute});
    const OutcomeRow row = TrackBlockRow("PointsPastTomorrowOrOffTheEarth",
                                         Framed(ListImage(tracks), kMonitoringKey), 0);
    EXPECT_EQ(Exchange(row, &MonitoringClient::UpdateTracks, "tracks", kTrackStore),
              (std::vector<std::string>{
                  "7 shown Car: 600@9.500000 610@9.600000 630@9.500000 640@9.600000",
                  "8 hidden Van: 600@9.500000"}));
}

// One shown track whose store lies a few bytes below the largest store that is read: 24 bytes
// more (a target, a point) take it past.
std::vector<MonitoringStoredTrack> StoreAtItsLimit() {
    // The list's count and the track's id, name, point count and shown flag take 26 bytes, each
    // point 24.
    const std::size_t pointCount = (kLargestMonitoringStore - 26) / 24;
    std::vector<TrackPoint> points;
    for (FileTime at = kDay + 600 * kMinute; points.size() < pointCount; ++at)
        points.push_back({9.5, 47.0, at});
    std::vector<MonitoringStoredTrack> store{test::StoredTrack(1, u"One", std::move(points), true)};
    EXPECT_TRUE(FitsMonitoringStore(store));
    return store;
}

// What would take the store past the size it is read at is refused whole: saved, the store would
// not come back at the next start. The exchange fails, and the store stays as it was.
TEST_F(MonitoringOutcome, AnAnswerThatTakesTheStorePastItsLimitIsRefused) {
    const std::vector<MonitoringStoredTrack> store = StoreAtItsLimit();
    std::vector<MonitoringTarget> targets(2);
    targets[0].id = 1;
    targets[1].id = 5;
    targets[1].name = u"Five";
    const std::string targetFrame = Framed(ListImage(targets), kMonitoringKey);
    const OutcomeRow targetRow{"TargetsPastTheStore",
                               [&targetFrame](PeerConnection& c) {
                                   AnswerMonitoringLogin(c, "ZN03");
                                   c.Write(targetFrame);
                                   c.Read(2);
                               },
                               kMonitoringTargetsUnreadable, kTargetsDone};
    EXPECT_TRUE(Exchange(targetRow, &MonitoringClient::RequestTargets, "targets", store) ==
                Described(store));

    std::vector<MonitoringTrack> tracks(1);
    tracks[0].id = 1;
    tracks[0].points = Points({601}, 9.6);
    const OutcomeRow trackRow =
        TrackBlockRow("TracksPastTheStore", Framed(ListImage(tracks), kMonitoringKey),
                      kMonitoringTracksUnreadable);
    host.exchanges.clear();
    std::filesystem::remove(folder.path() / "History.txt");
    EXPECT_TRUE(Exchange(trackRow, &MonitoringClient::UpdateTracks, "tracks", store) ==
                Described(store));
    EXPECT_EQ(host.redraws, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, MonitoringTracksOutcome,
    testing::ValuesIn(Rows({{"Done",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN04");
                                 EXPECT_EQ(c.ReadFrame(), ExpectedRequestImage());
                                 c.Write(CodeBytes(1) + TrackListFrame());
                                 EXPECT_EQ(c.Read(2), CodeBytes(1));
                             },
                             0, kTracksFailed}},
                           SessionRows("ZN04", kTracksConnection),
                           {{"RequestListNotSent",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN04");
                                 c.Read(1);
                             },
                             10, kTracksFailed, 3},
                            {"NoListAnswer",
                             [](PeerConnection& c) {
                                 AnswerMonitoringLogin(c, "ZN04");
                                 c.ReadFrame();
                             },
                             11, kTracksFailed},
                            {"ListRefused",
                             [](PeerConnection& c) {
                                 AnswerRequests(c, 2);
                                 c.Read(1);
                             },
                             12, kTracksFailed},
                            {"NoTrackBlock", [](PeerConnection& c) { AnswerRequests(c, 1); }, 13,
                             kTracksFailed},
                            {"TrackBlockAboveTheLimit",
                             [](PeerConnection& c) {
                                 AnswerRequests(c, 1);
                                 SendHugeBlock(c);
                             },
                             13, kTracksFailed},
                            {"TrackListCut",
                             [](PeerConnection& c) {
                                 AnswerRequests(c, 1);
                                 const std::string image = ListImage(ServerTracks());
                                 c.Write(Framed(image.substr(0, image.size() - 4), kMonitoringKey));
                                 EXPECT_EQ(c.Read(2), "");
                             },
                             14, kTracksFailed},
                            {"AcknowledgementNotSent", ServeTracks, 15, kTracksFailed, 5}})),
    [](const testing::TestParamInfo<OutcomeRow>& row) { return row.param.name; });

}  // namespace
}  // namespace mv
