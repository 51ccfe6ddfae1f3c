#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/edition_traits.h"
#include "net/exchange_abort.h"
#include "platform/int_types.h"
#include "platform/locks/critical_section.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv {
class HistoryLog;
}  // namespace mv

namespace mv::ARIClient {

// One passage over a road edge as the traffic server takes it: the edge (negative when driven
// against its line's point order), when it was entered and left in local seconds since 1970; a
// jam report has no exit.
struct TransitRecord {
    i32 edge = 0;
    NetEditionTraits::TransitTime entry = 0;
    NetEditionTraits::TransitTime exit = 0;
    bool operator==(const TransitRecord&) const = default;
};

// What the traffic worker takes of the map context; the program's context gives it.
class TrafficContext {
public:
    // Minutes between two uploads; 0 uploads only when woken.
    virtual u16 GetSendTrafficPeriod() const = 0;
    // The lock that lets one network exchange run at a time, whichever client runs it.
    virtual bool SetNetworkBusy(bool busy) = 0;
    // Takes the passages to upload off the transit list under its lock, leaving the record of
    // the edge driven now: empty when there is nothing to upload, none when the list could not
    // be locked.
    virtual std::optional<std::vector<TransitRecord>> TakeEdgeTransits() = 0;
    // Puts back the user's jam reports of an upload that the server did not acknowledge, at
    // the list's end where reports stand, so that the next upload carries them. A report the
    // list cannot hold is lost.
    virtual void KeepJamReports(const std::vector<TransitRecord>& reports) = 0;
    // Whether there are passages to upload, looked at without taking them: the older edition's
    // worker asks before it connects and takes them once the server has accepted the map. A
    // context that cannot tell says so.
    virtual bool HasEdgeTransits() { return true; }

protected:
    ~TrafficContext() = default;
};

// Where and as whom the worker connects.
struct ConnectionSettings {
    std::u16string server;
    u32 port = 0;
    std::u16string login;
    std::u16string password;
    u32 connectTimeoutSeconds = 30;
    i32 attempts = 3;
    u32 attemptWaitSeconds = 1;
    // The Internet connection stays up after the exchange.
    bool holdConnection = true;
};

// The open map as the traffic server knows it.
struct MapInfo {
    std::u16string name;
    u16 version = 0;
    u16 subversion = 0;
};

// The traffic service's worker: a thread that sleeps until it is woken, by the upload period or
// on demand, and then runs one exchange. The host (the document) answers the three questions
// of an exchange. The user-interface thread starts, wakes, stops and destroys it.
class CWorker {
public:
    CWorker() = default;
    // Stops the thread; the host's operations are not called after that.
    virtual ~CWorker();
    CWorker(const CWorker&) = delete;
    CWorker& operator=(const CWorker&) = delete;

    // False when the login or the password is empty.
    virtual bool GetConnectionSettings(ConnectionSettings& settings) = 0;
    // False when no map document is open.
    virtual bool GetMapInfo(MapInfo& info) = 0;
    // None without a document.
    virtual TrafficContext* GetContext() = 0;
    // Told on the worker's thread after each exchange that took records off the list, with
    // whether the server accepted them.
    virtual void OnUpload(u32 /*taken*/, bool /*accepted*/) {}

    // Stops a running worker, then starts the thread and its upload period. False when the
    // thread cannot be started. The older edition's worker starts only with a period, and its
    // first exchange runs at once.
    bool Start();
    // The upload period again from the context: a changed setting takes effect at once.
    bool RestartTimer();
    // An exchange now, as when a jam report waits to be sent. Takes no lock, so that it never
    // waits for an exchange in progress.
    void Wake();
    // Asks the thread to end and waits for it; an exchange in progress is broken off at once.
    bool Stop();
    // Asks the thread to end and breaks off an exchange in progress, without waiting: a close
    // lets every client go before it waits for any, whose exchange may hold the network lock.
    void BreakOff();

    // 1 while no exchange runs: the receiver is not restarted under a running exchange.
    bool IsIdle() const { return idle_; }
    // The thread runs: started, and not ended by a stop or a denied access.
    bool Running() const;
    // No thread runs, or it waits for a wake-up that has not come: what a rig that moves a
    // manual clock waits for, with the thread timers at rest, before it moves the clock again.
    bool Resting() const;
    // Exchanges run since construction.
    u32 ExchangeCount() const { return exchanges_; }
    // The records the last exchange took off the list, and whether the server accepted them.
    u32 LastTaken() const { return lastTaken_; }
    bool LastAccepted() const { return lastAccepted_; }
    // The last exchange's result: 2 when the server denied access, else 0.
    i32 LastResult() const { return lastResult_; }

private:
    // The thread's body: the wait loop, then the thread's state is let go.
    void ThreadProc();
    i32 Run();
    // One exchange with the traffic server; 2 when the server denied access, else 0.
    i32 Exchange() REQUIRES(lock_);
    i32 ExchangeWithLog(HistoryLog* log) REQUIRES(lock_);
    // Waits for a wake-up, by the period's timer or on demand.
    void WaitForTurn(platform::Event wake);

    // Guards the thread and is held for the whole of each exchange.
    platform::CriticalSection lock_;
    std::unique_ptr<platform::Thread> thread_ GUARDED_BY(lock_);
    std::atomic<bool> stop_ = false;
    ExchangeAbort abort_;
    std::atomic<bool> idle_ = true;
    std::atomic<u32> exchanges_ = 0;
    std::atomic<u32> lastTaken_ = 0;
    std::atomic<bool> lastAccepted_ = false;
    std::atomic<i32> lastResult_ = 0;

    // The wake event and the period's timer, apart from the worker lock: waking and re-timing
    // never wait for an exchange in progress.
    mutable platform::Mutex wakeMutex_;
    std::optional<platform::Event> wake_ GUARDED_BY(wakeMutex_);
    // The thread timer that wakes the thread at the end of each period; 0: none.
    u32 timer_ GUARDED_BY(wakeMutex_) = 0;
    // The thread is in its wait (or about to enter it).
    bool waiting_ GUARDED_BY(wakeMutex_) = false;
};

}  // namespace mv::ARIClient
