#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace mv {

namespace platform {
class PowerNotifications;
class Thread;
}  // namespace platform

// The thread that waits for the device's power notifications and hands each resume from suspend
// to its owner. The owner starts it once it is whole, so that a resume never reaches a half-made
// object, and stops it before the members the resume handler touches go.
class PowerThread {
public:
    // `onResume` runs on the thread and must return promptly; `power` must outlive the thread.
    PowerThread(platform::PowerNotifications& power, std::function<void()> onResume);
    ~PowerThread();
    PowerThread(const PowerThread&) = delete;
    PowerThread& operator=(const PowerThread&) = delete;

    // Starts listening; resumes posted since the owner was made are not lost. Later calls, and
    // calls after Stop, do nothing.
    void Start();
    // No resume is handed on after this, and one being handled is waited for up to `timeout`; a
    // thread that does not end by then is logged and left to end on its own, touching nothing of
    // the owner. False when the thread had to be left.
    bool Stop(std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

private:
    struct Listener;

    // Shared with the thread, which may outlive the owner when it cannot be stopped.
    std::shared_ptr<Listener> listener_;
    std::unique_ptr<platform::Thread> thread_;
};

}  // namespace mv
