#include "net/monitoring_client.h"

#include <cmath>
#include <utility>

#include "net/monitoring_exchange.h"
#include "net/monitoring_merge.h"
#include "net/monitoring_store.h"
#include "platform/locks/lock_guard.h"
#include "platform/threads/thread_timers.h"
#include "platform/time/utc_file_time.h"

namespace mv {

using platform::LockGuard;

namespace {

// A day in FileTime units: how far a point may lie ahead of the client's clock.
constexpr FileTime kLatestPointAhead = FileTime{24} * 3600 * 10'000'000;

// A point dated far ahead of the clock is no position yet: kept, it would make the trim
// against a track's newest point erase every real one. A point off the earth (beyond the poles
// or the date line, not a number) is none either, and nothing could draw it.
void DropImpossiblePoints(std::vector<MonitoringTrack>& tracks, FileTime latest) {
    for (MonitoringTrack& track : tracks) {
        std::erase_if(track.points, [latest](const TrackPoint& point) {
            const bool onEarth =
                std::abs(point.longitude) <= 180.0 && std::abs(point.latitude) <= 90.0;
            return !onEarth || point.time > latest;
        });
    }
}

// A merge that would make the store larger than a store is read is refused whole: the store
// saved at the close would not be read at the next start.
template <typename Merge>
bool MergeWithinStore(std::vector<MonitoringStoredTrack>& store, Merge merge) {
    std::vector<MonitoringStoredTrack> merged = store;
    merge(merged);
    if (!FitsMonitoringStore(merged)) return false;
    store = std::move(merged);
    return true;
}

MonitoringConnection ConnectionOf(const MonitoringSettings& settings, MonitoringHost& host,
                                  ExchangeAbort& abort) {
    MonitoringConnection connection;
    connection.abort = &abort;
    connection.server = settings.server;
    connection.port = settings.port;
    host.GetServiceLogin(connection.login, connection.password, connection.hold);
    connection.log = host.WritesHistory();
    connection.limits = ClampConnectLimits(settings.connectTimeoutSeconds, settings.attempts,
                                           settings.attemptWaitSeconds);
    return connection;
}

}  // namespace

MonitoringClient::~MonitoringClient() {
    Stop(true);
}

void MonitoringClient::LoadSettings(MonitoringHost& host, const MonitoringSettings& settings,
                                    std::filesystem::path storePath) {
    LockGuard guard(lock_);
    host_ = &host;
    settings_ = settings;
    storePath_ = std::move(storePath);
    store_.clear();
    // A store not read whole stays the user's: the close writes a new one only once it is aside.
    storeWritable_ = LoadMonitoringStore(storePath_, store_) != MonitoringStoreLoad::kUnread ||
                     SetUnreadMonitoringStoreAside(storePath_);
    if (settings_.enabled) StartLocked(false);
}

MonitoringSettings MonitoringClient::SaveSettings() {
    MonitoringSettings written = Settings();
    written.enabled = Running();
    // The program closes: a stalled server must not hold it.
    BreakOff();
    Stop(true);
    LockGuard guard(lock_);
    if (storeWritable_) SaveMonitoringStore(storePath_, store_);
    return written;
}

MonitoringSettings MonitoringClient::Settings() const {
    LockGuard guard(lock_);
    return settings_;
}

void MonitoringClient::SetSettings(const MonitoringSettings& settings) {
    LockGuard guard(lock_);
    settings_ = settings;
}

bool MonitoringClient::Running() const {
    LockGuard guard(lock_);
    return workerRecorded_ && !stop_;
}

bool MonitoringClient::Start(bool wakeNow) {
    LockGuard guard(lock_);
    return StartLocked(wakeNow);
}

bool MonitoringClient::StartLocked(bool wakeNow) {
    stop_ = false;
    abort_.Allow();
    const bool created = !wake_;
    if (created) wake_.emplace(platform::EventReset::kAuto);
    if (settings_.intervalSeconds != 0) {
        KillTimer();
        timer_ = platform::SetThreadTimer(settings_.intervalSeconds * 1000,
                                          [wake = *wake_]() mutable { wake.Set(); });
        if (timer_ == 0) {
            if (created) wake_.reset();
            TellState();
            return false;
        }
    }
    if (!workerRecorded_) {
        // A worker that left its loop has nothing more to do than return.
        thread_ = std::make_unique<platform::Thread>("monitoring", [this] { Run(); });
        if (!thread_->Resume()) {
            thread_.reset();
            KillTimer();
            wake_.reset();
            TellState();
            return false;
        }
        workerRecorded_ = true;
    }
    if (settings_.intervalSeconds != 0 || wakeNow) wake_->Set();
    TellState();
    return true;
}

bool MonitoringClient::Stop(bool wait) {
    std::unique_ptr<platform::Thread> thread;
    {
        LockGuard guard(lock_);
        if (!workerRecorded_) return true;
        stop_ = true;
        KillTimer();
        if (wake_) wake_->Set();
        if (wait) thread = std::move(thread_);
        TellState();
    }
    if (thread) {
        thread->WaitForEnd();
        stop_ = false;
    }
    return true;
}

void MonitoringClient::BreakOff() {
    abort_.Abort();
}

void MonitoringClient::KillTimer() {
    if (timer_ != 0) platform::KillThreadTimer(std::exchange(timer_, 0));
}

void MonitoringClient::TellState() {
    if (host_ == nullptr) return;
    host_->OnState(!workerRecorded_ ? "stopped" : stop_ ? "stopping" : "running");
}

bool MonitoringClient::LeaveIfStopped() {
    LockGuard guard(lock_);
    if (!stop_) return false;
    workerRecorded_ = false;
    KillTimer();
    wake_.reset();
    TellState();
    return true;
}

void MonitoringClient::Run() {
    for (;;) {
        if (stop_ && LeaveIfStopped()) return;
        std::optional<platform::Event> wake;
        {
            LockGuard guard(lock_);
            wake = wake_;
        }
        if (wake) wake->Wait();
        if (stop_ && LeaveIfStopped()) return;
        if (host_ != nullptr) host_->SetNetworkBusy(true);
        if (!stop_) UpdateTracks();
        if (host_ != nullptr) host_->SetNetworkBusy(false);
    }
}

i32 MonitoringClient::UpdateTracks() {
    MonitoringConnection connection;
    std::vector<MonitoringTrackRequest> requests;
    u32 length = 0;
    const FileTime now = platform::UtcFileTime();
    {
        LockGuard guard(lock_);
        if (host_ == nullptr) return kMonitoringNoLoginOrSent;
        connection = ConnectionOf(settings_, *host_, abort_);
        length = settings_.lengthMinutes;
        requests = BuildTrackRequests(store_, length, now);
    }
    i32 outcome = kMonitoringNoLoginOrSent;
    std::vector<MonitoringTrack> received;
    if (!connection.login.empty() && !connection.password.empty()) {
        outcome = requests.empty() ? kMonitoringDone
                                   : ExchangeTracks(connection, requests, received, stop_);
    }
    if (outcome == kMonitoringDone) {
        DropImpossiblePoints(received, now + kLatestPointAhead);
        LockGuard guard(lock_);
        if (!MergeWithinStore(store_, [&](std::vector<MonitoringStoredTrack>& store) {
                MergeReceivedTracks(store, received, length);
            })) {
            outcome = kMonitoringTracksUnreadable;
        }
    }
    if (outcome == kMonitoringDone) host_->RequestRedraw();
    host_->OnExchange("tracks", outcome);
    return outcome;
}

i32 MonitoringClient::RequestTargets() {
    LockGuard guard(lock_);
    if (host_ == nullptr) return kMonitoringNoLoginOrSent;
    std::vector<MonitoringTarget> targets;
    i32 outcome = ExchangeTargets(ConnectionOf(settings_, *host_, abort_), targets);
    if (outcome == kMonitoringDone &&
        !MergeWithinStore(store_, [&targets](std::vector<MonitoringStoredTrack>& store) {
            MergeReceivedTargets(store, std::move(targets));
        })) {
        outcome = kMonitoringTargetsUnreadable;
    }
    host_->OnExchange("targets", outcome);
    return outcome;
}

}  // namespace mv
