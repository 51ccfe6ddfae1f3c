#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "app/settings/document_settings.h"
#include "net/exchange_abort.h"
#include "net/update_check.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv {

// What the update cycle asks of the program around it, from the update thread.
struct UpdateCycleHost {
    // Takes (true) or lets go of (false) the lock that lets one network exchange run at a time.
    std::function<void(bool busy)> setNetworkBusy;
    // Shows a notification text received.
    std::function<void(std::u16string_view text)> notify;
    // A check succeeded: the next paint takes its result.
    std::function<void()> resultReady;
    // A check failed.
    std::function<void()> failed;
};

// The background update checks: a thread made for the first and sleeping between them, which
// hands its results to the user-interface thread through an atomic exchanged at each paint.
// The user-interface thread drives it.
class UpdateCycle {
public:
    explicit UpdateCycle(UpdateCycleHost host);
    // Stops the thread.
    ~UpdateCycle();
    UpdateCycle(const UpdateCycle&) = delete;
    UpdateCycle& operator=(const UpdateCycle&) = delete;

    // What the next checks send: the thread reads a copy, never the document's settings.
    void SetRequest(const UpdateCheckRequest& request);
    // One check on the update thread, made when there is none; false when it cannot be made.
    bool RunInBackground();
    // While a background check talks to the server.
    bool Busy() const { return shared_->busy.load(); }
    // The result of the last background check that succeeded, once; 0 when there is none.
    u32 TakeResult() { return shared_->result.exchange(0); }
    // Ends the thread, breaking off a check in progress, waiting up to 30000 ms (logged when it
    // does not end); a later run makes a new one.
    void Stop();
    // Asks the thread to end and breaks off a check in progress, without waiting: a close lets
    // every client go before it waits for any, whose exchange may hold the network lock.
    void BreakOff();

private:
    // What the thread shares with this object; it outlives an abandoned thread.
    struct Shared {
        explicit Shared(UpdateCycleHost h) : host(std::move(h)) {}
        const UpdateCycleHost host;
        platform::Mutex lock;
        UpdateCheckRequest request GUARDED_BY(lock);
        std::atomic<bool> busy{false};
        std::atomic<u32> result{0};
        ExchangeAbort abort;
    };
    // One thread's own: its end and its wake-up.
    struct Run {
        std::atomic<bool> stop{false};
        platform::Event wake{platform::EventReset::kAuto};
    };
    static void ThreadProc(Shared& shared, Run& run);
    static void CheckOnce(Shared& shared, const Run& run);

    const std::shared_ptr<Shared> shared_;
    std::shared_ptr<Run> run_;
    std::unique_ptr<platform::Thread> thread_;
};

// The update check of the map at `mapPath` with the document's service settings.
UpdateCheckRequest DocumentUpdateRequest(const DocumentSettings& settings,
                                         std::u16string_view mapPath, bool interactive);

// "update interactive|background 0xRRRRR".
std::string UpdateTraceLine(bool interactive, u32 result);

}  // namespace mv
