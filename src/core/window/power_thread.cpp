#include "core/window/power_thread.h"

#include <atomic>
#include <utility>

#include "platform/device/power_notifications.h"
#include "platform/threads/event.h"
#include "platform/threads/thread.h"

namespace mv {

// What the thread works with. `listening` falls once the owner no longer listens, and then the
// thread touches neither the owner nor the queue again.
struct PowerThread::Listener {
    Listener(platform::PowerNotifications& queue, std::function<void()> handler)
        : power(queue), onResume(std::move(handler)) {}

    void Listen() {
        while (listening && power.Wait(stop) == platform::PowerWait::kMessageReady) {
            platform::PowerMessage message;
            while (listening && power.Read(message)) {
                if (message.type != platform::PowerMessageType::kResume) continue;
                if (listening) onResume();
            }
        }
    }

    platform::PowerNotifications& power;
    std::function<void()> onResume;
    platform::Event stop{platform::EventReset::kAuto};
    std::atomic<bool> listening{true};
};

PowerThread::PowerThread(platform::PowerNotifications& power, std::function<void()> onResume)
    : listener_(std::make_shared<Listener>(power, std::move(onResume))) {}

PowerThread::~PowerThread() {
    Stop();
}

void PowerThread::Start() {
    if (thread_ || !listener_->listening) return;
    thread_ =
        std::make_unique<platform::Thread>("Power", [listener = listener_] { listener->Listen(); });
    thread_->Resume();
}

bool PowerThread::Stop(std::chrono::milliseconds timeout) {
    listener_->listening = false;
    if (!thread_) return true;
    listener_->stop.Set();
    const bool stopped = thread_->Stop(timeout);
    thread_.reset();
    return stopped;
}

}  // namespace mv
