#include "platform/threads/thread.h"

#include <system_error>
#include <utility>

#include "platform/failure_countdown.h"
#include "platform/files/error_log_file.h"
#include "platform/threads/event.h"
#include "platform/time/clock.h"

namespace mv::platform {
namespace {

FailureCountdown refusedStart;

}  // namespace

void FailThreadStart(int startsBefore) {
    refusedStart.Arm(startsBefore);
}

struct Thread::State {
    State(std::string threadName, std::function<void()> threadBody)
        : name(std::move(threadName)), body(std::move(threadBody)) {}

    const std::string name;
    const std::function<void()> body;
    Event finished{EventReset::kManual};
};

Thread::Thread(std::string name, std::function<void()> body)
    : state_(std::make_shared<State>(std::move(name), std::move(body))) {}

Thread::~Thread() {
    if (thread_.joinable()) thread_.join();
}

bool Thread::Resume() {
    if (phase_ != Phase::kSuspended) return phase_ == Phase::kStarted;
    if (refusedStart.Fails()) return false;
    try {
        thread_ = std::thread([state = state_] {
            if (state->body) state->body();
            state->finished.Set();
        });
    } catch (const std::system_error&) {
        return false;
    }
    phase_ = Phase::kStarted;
    return true;
}

bool Thread::Stop(std::chrono::milliseconds timeout) {
    if (phase_ == Phase::kSuspended) phase_ = Phase::kStopped;
    if (phase_ == Phase::kStopped) return true;
    if (!state_->finished.Wait(timeout)) {
        AppendErrorLogLine(FormatTimeStamp(LocalTime()) + " -- cannot stop " + state_->name +
                           " thread");
        if (thread_.joinable()) thread_.detach();
        return false;
    }
    if (thread_.joinable()) thread_.join();
    return true;
}

void Thread::WaitForEnd() {
    if (phase_ == Phase::kStarted) state_->finished.Wait();
    if (thread_.joinable()) thread_.join();
}

bool Thread::IsRunning() const {
    return phase_ == Phase::kStarted && !state_->finished.Wait(std::chrono::milliseconds::zero());
}

}  // namespace mv::platform
