#include "platform/power_notifications.h"

#include <vector>

namespace mv::platform {
namespace {

// The open queues. Its lock is taken before a queue's own, never the other way.
struct OpenQueues {
    std::mutex mutex;
    std::vector<PowerNotifications*> queues;
};

OpenQueues& Open() {
    static OpenQueues open;
    return open;
}

}  // namespace

PowerNotifications::PowerNotifications(std::size_t capacity) : capacity_(capacity) {
    std::lock_guard lock(Open().mutex);
    Open().queues.push_back(this);
}

PowerNotifications::~PowerNotifications() {
    std::lock_guard lock(Open().mutex);
    std::erase(Open().queues, this);
}

PowerWait PowerNotifications::Wait(const Event& stop) {
    const Event events[] = {stop, ready_};
    return Event::WaitAny(events, kInfinite) == 0 ? PowerWait::kStopped : PowerWait::kMessageReady;
}

bool PowerNotifications::Read(PowerMessage& message) {
    std::lock_guard lock(mutex_);
    if (messages_.empty()) return false;
    message = messages_.front();
    messages_.pop_front();
    if (messages_.empty()) ready_.Reset();
    return true;
}

void PowerNotifications::Post(PowerMessageType type) {
    std::lock_guard lock(Open().mutex);
    for (PowerNotifications* queue : Open().queues)
        queue->Deliver(PowerMessage{type});
}

void PowerNotifications::Deliver(PowerMessage message) {
    std::lock_guard lock(mutex_);
    if (messages_.size() >= capacity_) return;
    messages_.push_back(message);
    ready_.Set();
}

}  // namespace mv::platform
