#include "net/traffic_worker.h"

#include <array>
#include <chrono>
#include <utility>

#include "platform/clock.h"
#include "platform/lock_guard.h"

namespace mv::ARIClient {

using platform::LockGuard;

CWorker::~CWorker() {
    Stop();
}

bool CWorker::Start() {
    Stop();
    if constexpr (NetEditionTraits::kOlder) {
        // The older worker lives only with an upload period, and uploads first as it starts.
        const TrafficContext* context = GetContext();
        if (context == nullptr || context->GetSendTrafficPeriod() == 0) return false;
    }
    LockGuard guard(lock_);
    stop_ = false;
    {
        LockGuard wakeGuard(wakeMutex_);
        wake_.emplace(platform::EventReset::kAuto);
    }
    thread_ = std::make_unique<platform::Thread>("traffic", [this] { ThreadProc(); });
    if (!thread_->Resume()) {
        thread_.reset();
        LockGuard wakeGuard(wakeMutex_);
        wake_.reset();
        return false;
    }
    RestartTimer();
    if constexpr (NetEditionTraits::kOlder) Wake();
    return true;
}

bool CWorker::RestartTimer() {
    const TrafficContext* context = GetContext();
    const u32 minutes = context != nullptr ? context->GetSendTrafficPeriod() : 0;
    {
        LockGuard guard(wakeMutex_);
        periodMs_ = minutes * 60000;
        periodStart_ = platform::TickCount();
    }
    rearm_.Set();
    return true;
}

void CWorker::Wake() {
    std::optional<platform::Event> wake;
    {
        LockGuard guard(wakeMutex_);
        wake = wake_;
    }
    if (wake) wake->Set();
}

bool CWorker::Stop() {
    std::unique_ptr<platform::Thread> thread;
    {
        LockGuard guard(lock_);
        thread = std::move(thread_);
        if (thread) {
            stop_ = true;
            Wake();
        }
    }
    // Letting the thread go waits for its end, outside the lock its last steps take.
    thread.reset();
    return true;
}

void CWorker::ThreadProc() {
    Run();
    LockGuard guard(lock_);
    LockGuard wakeGuard(wakeMutex_);
    periodMs_ = 0;
    wake_.reset();
}

i32 CWorker::Run() {
    for (;;) {
        if (stop_) return 0;
        std::optional<platform::Event> wake;
        {
            LockGuard guard(wakeMutex_);
            wake = wake_;
        }
        if (!wake) return 0;
        if (!WaitForTurn(*wake)) continue;
        // The older worker runs its exchange without the network lock.
        TrafficContext* context = NetEditionTraits::kOlder ? nullptr : GetContext();
        if (context != nullptr) context->SetNetworkBusy(true);
        i32 result = 0;
        if (!stop_) {
            idle_ = false;
            {
                LockGuard guard(lock_);
                result = Exchange();
            }
            idle_ = true;
        }
        if (context != nullptr) context->SetNetworkBusy(false);
        if (stop_ || result != 0) return result;
    }
}

bool CWorker::Running() const {
    const LockGuard guard(wakeMutex_);
    return wake_.has_value();
}

bool CWorker::Resting() const {
    const LockGuard guard(wakeMutex_);
    if (!wake_) return true;
    return waiting_ && (periodMs_ == 0 || platform::TickCount() - periodStart_ < periodMs_);
}

bool CWorker::WaitForTurn(const platform::Event& wake) {
    auto timeout = platform::kInfinite;
    u32 since = 0;
    {
        LockGuard guard(wakeMutex_);
        if (periodMs_ != 0) {
            const u32 now = platform::TickCount();
            const u32 elapsed = now - periodStart_;
            if (elapsed >= periodMs_) {
                // The next period counts from this one's end, unless the thread fell a whole
                // period behind.
                periodStart_ = elapsed - periodMs_ < periodMs_ ? periodStart_ + periodMs_ : now;
                return true;
            }
            since = periodStart_;
            timeout = std::chrono::milliseconds(periodMs_);
        }
        waiting_ = true;
    }
    const std::array events{wake, rearm_};
    // Counted from the period's start, the wait ends at the period's end, however late it began.
    const std::optional<std::size_t> woken = platform::Event::WaitAny(events, since, timeout);
    {
        LockGuard guard(wakeMutex_);
        waiting_ = false;
    }
    // A period that ran out is taken by the next look at the clock.
    return woken == 0u;
}

}  // namespace mv::ARIClient
