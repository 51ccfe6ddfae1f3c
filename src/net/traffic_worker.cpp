#include "net/traffic_worker.h"

#include <utility>

#include "platform/locks/lock_guard.h"
#include "platform/threads/thread_timers.h"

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
    abort_.Allow();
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
    LockGuard guard(wakeMutex_);
    if (timer_ != 0) platform::KillThreadTimer(std::exchange(timer_, 0));
    if (minutes == 0 || !wake_) return true;
    timer_ = platform::SetThreadTimer(minutes * 60000, [wake = *wake_]() mutable { wake.Set(); });
    return timer_ != 0;
}

void CWorker::Wake() {
    std::optional<platform::Event> wake;
    {
        LockGuard guard(wakeMutex_);
        wake = wake_;
    }
    if (wake) wake->Set();
}

void CWorker::BreakOff() {
    stop_ = true;
    abort_.Abort();
}

bool CWorker::Stop() {
    // An exchange in progress holds the lock for its whole run: broken off, it lets go at once.
    BreakOff();
    std::unique_ptr<platform::Thread> thread;
    {
        LockGuard guard(lock_);
        thread = std::move(thread_);
        if (thread) Wake();
    }
    // Letting the thread go waits for its end, outside the lock its last steps take.
    thread.reset();
    return true;
}

void CWorker::ThreadProc() {
    Run();
    LockGuard guard(lock_);
    LockGuard wakeGuard(wakeMutex_);
    if (timer_ != 0) platform::KillThreadTimer(std::exchange(timer_, 0));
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
        WaitForTurn(*wake);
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
    return !wake_ || (waiting_ && wake_->Waiting() > 0);
}

void CWorker::WaitForTurn(platform::Event wake) {
    {
        LockGuard guard(wakeMutex_);
        waiting_ = true;
    }
    wake.Wait();
    LockGuard guard(wakeMutex_);
    waiting_ = false;
}

}  // namespace mv::ARIClient
