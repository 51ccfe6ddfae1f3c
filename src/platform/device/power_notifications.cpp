#include "platform/device/power_notifications.h"

#include <vector>

#include "platform/locks/lock_guard.h"

namespace mv::platform {
namespace {

// The open queues. Its lock is taken before a queue's own, never the other way.
struct OpenQueues {
    Mutex mutex;
    std::vector<PowerNotifications*> queues GUARDED_BY(mutex);
};

OpenQueues& Open() {
    static OpenQueues open;
    return open;
}

}  // namespace

PowerNotifications::PowerNotifications(std::size_t capacity) : capacity_(capacity) {
    OpenQueues& open = Open();
    const LockGuard lock(open.mutex);
    open.queues.push_back(this);
}

PowerNotifications::~PowerNotifications() {
    OpenQueues& open = Open();
    const LockGuard lock(open.mutex);
    std::erase(open.queues, this);
}

PowerWait PowerNotifications::Wait(const Event& stop) {
    const Event events[] = {stop, ready_};
    return Event::WaitAny(events, kInfinite) == 0 ? PowerWait::kStopped : PowerWait::kMessageReady;
}

bool PowerNotifications::Read(PowerMessage& message) {
    const LockGuard lock(mutex_);
    if (messages_.empty()) return false;
    message = messages_.front();
    messages_.pop_front();
    if (messages_.empty()) ready_.Reset();
    return true;
}

void PowerNotifications::Post(PowerMessageType type) {
    OpenQueues& open = Open();
    const LockGuard lock(open.mutex);
    for (PowerNotifications* queue : open.queues)
        queue->Deliver(PowerMessage{type});
}

void PowerNotifications::Deliver(PowerMessage message) {
    const LockGuard lock(mutex_);
    if (messages_.size() >= capacity_) return;
    messages_.push_back(message);
    ready_.Set();
}

}  // namespace mv::platform
