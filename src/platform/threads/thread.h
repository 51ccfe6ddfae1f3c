#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace mv::platform {

// A thread that is created suspended: its body runs only once Resume is called. The body and
// what it captures belong to the thread itself, so a thread that had to be abandoned by Stop can
// finish later without touching freed memory. One owner drives Resume and Stop.
class Thread {
public:
    Thread(std::string name, std::function<void()> body);
    // Waits for a body that is still running.
    ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts the body; later calls do nothing. False when the system could not start the thread,
    // or when it was stopped before it ever ran.
    bool Resume();

    // Waits up to `timeout` of the process clock for the body to return (the caller has already
    // asked it to end and woken it). A body that does not return in time is logged as
    // "<time> -- cannot stop <name> thread" and left to finish on its own; the result is false.
    // A thread that never ran is stopped at once and will never run.
    bool Stop(std::chrono::milliseconds timeout);

    bool IsRunning() const;

    // Waits without limit for a body that Stop had to leave running.
    void WaitForEnd();

private:
    struct State;
    enum class Phase { kSuspended, kStarted, kStopped };

    std::shared_ptr<State> state_;
    Phase phase_ = Phase::kSuspended;
    std::thread thread_;
};

// A seam for tests: the thread start that comes after `startsBefore` more successful ones fails
// as the system's refusal would, once.
void FailThreadStart(int startsBefore = 0);

}  // namespace mv::platform
