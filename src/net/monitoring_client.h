#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/exchange_abort.h"
#include "net/monitoring_records.h"
#include "platform/locks/critical_section.h"
#include "platform/thread_safety.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv {

// What the client takes of the program: the service's login, the network lock that lets one
// exchange run at a time, the map's redraw, and what is traced.
class MonitoringHost {
public:
    // The service's login and password (empty when not set) and whether the Internet connection
    // is held after an exchange.
    virtual void GetServiceLogin(std::u16string& login, std::u16string& password, bool& hold) = 0;
    // Whether the exchanges write History.txt.
    virtual bool WritesHistory() { return true; }
    virtual bool SetNetworkBusy(bool busy) = 0;
    virtual void RequestRedraw() {}
    // After each exchange, on the thread that ran it: "targets" or "tracks" and its outcome.
    virtual void OnExchange(const char* /*exchange*/, i32 /*outcome*/) {}
    // At each change of the worker's state: "running", "stopping" or "stopped".
    virtual void OnState(const char* /*state*/) {}

protected:
    ~MonitoringHost() = default;
};

// The client's settings as the program keeps them.
struct MonitoringSettings {
    u32 lengthMinutes = 0;    // MonitoringLengthTrack
    u32 intervalSeconds = 0;  // MonitoringInterval; 0: no periodic update
    std::u16string server = u"localhost";
    u32 port = 1973;
    i64 connectTimeoutSeconds = 60;
    i64 attempts = 3;
    i64 attemptWaitSeconds = 1;
    double breakDistance = 20000.0;  // metres
    u32 breakMinutes = 60;
    bool enabled = false;  // MonitoringEnabled
};

// The monitoring service inside the document: its settings, the store of targets and tracks, and
// a worker thread that, while monitoring runs, updates the shown tracks at each wake-up: every
// interval by a thread timer, and when asked.
class MonitoringClient {
public:
    MonitoringClient() = default;
    // The worker ends before the client goes.
    ~MonitoringClient();
    MonitoringClient(const MonitoringClient&) = delete;
    MonitoringClient& operator=(const MonitoringClient&) = delete;

    // Takes the settings, loads the store at `storePath` and starts the worker when enabled.
    void LoadSettings(MonitoringHost& host, const MonitoringSettings& settings,
                      std::filesystem::path storePath);
    // Stops the worker, breaking off an exchange in progress, and waits for it; saves the store;
    // the settings to write back (the track length, the interval and whether the worker ran).
    MonitoringSettings SaveSettings();

    // Starts the worker unless it runs (a stopping one runs on), sets the interval's timer when
    // the interval is not 0, and wakes it when asked or when there is an interval.
    bool Start(bool wakeNow);
    // Asks the worker to end; with `wait` waits for it.
    bool Stop(bool wait);
    // Breaks off an exchange in progress, without waiting: a close lets every client go before
    // it waits for any, whose exchange may hold the network lock.
    void BreakOff();
    // A worker is recorded and not asked to stop.
    bool Running() const;

    // The exchanges; each returns its outcome (monitoring_exchange.h).
    i32 UpdateTracks();
    i32 RequestTargets();

    // The lock that guards the store; the overlay and the dialog hold it while they use it.
    platform::CriticalSection& StoreLock() RETURN_CAPABILITY(lock_) { return lock_; }
    std::vector<MonitoringStoredTrack>& Store() REQUIRES(lock_) { return store_; }
    MonitoringSettings Settings() const;
    void SetSettings(const MonitoringSettings& settings);

private:
    void Run();
    // Leaves the loop when, under the lock, the stop flag is still set: a Start between the
    // flag's setting and this look keeps the worker.
    bool LeaveIfStopped();
    void TellState() REQUIRES(lock_);
    void KillTimer() REQUIRES(lock_);
    bool StartLocked(bool wakeNow) REQUIRES(lock_);

    mutable platform::CriticalSection lock_;
    MonitoringHost* host_ = nullptr;
    std::optional<platform::Event> wake_ GUARDED_BY(lock_);
    std::unique_ptr<platform::Thread> thread_ GUARDED_BY(lock_);
    // The worker has not left its loop.
    bool workerRecorded_ GUARDED_BY(lock_) = false;
    std::atomic<bool> stop_ = false;
    ExchangeAbort abort_;
    u32 timer_ GUARDED_BY(lock_) = 0;
    MonitoringSettings settings_ GUARDED_BY(lock_);
    std::filesystem::path storePath_ GUARDED_BY(lock_);
    // False when the store at the path was not read and could not be set aside.
    bool storeWritable_ GUARDED_BY(lock_) = true;
    std::vector<MonitoringStoredTrack> store_ GUARDED_BY(lock_);
};

}  // namespace mv
