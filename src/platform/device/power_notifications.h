#pragma once

#include <cstddef>
#include <deque>

#include "platform/int_types.h"
#include "platform/locks/mutex.h"
#include "platform/threads/event.h"

namespace mv::platform {

// What a power message reports, numbered as the device numbers them; other values may come too.
enum class PowerMessageType : u32 {
    kTransition = 1,       // the power state is changing
    kResume = 2,           // the device woke from suspend
    kPowerInfoChange = 8,  // battery or mains status changed
};

struct PowerMessage {
    PowerMessageType type = PowerMessageType::kTransition;
};

enum class PowerWait {
    kMessageReady,  // Read has a message
    kStopped,       // the stop event was set
};

// A queue of power messages, as the power thread opens one to hear of power changes: from its
// making to its end it receives every message posted. Linux offers nothing this program can hear
// of suspend and resume, so messages come only from Post, which tests use to script them.
// One thread reads a queue; any thread may post.
class PowerNotifications {
public:
    // The queue holds at most `capacity` unread messages; later ones are lost, as on the device.
    explicit PowerNotifications(std::size_t capacity = 4);
    ~PowerNotifications();
    PowerNotifications(const PowerNotifications&) = delete;
    PowerNotifications& operator=(const PowerNotifications&) = delete;

    // Waits until a message can be read or `stop` is set (its signal is then taken), whichever
    // comes first; a stop wins when both are there.
    PowerWait Wait(const Event& stop);
    // The oldest unread message, without waiting; false when there is none.
    bool Read(PowerMessage& message);

    // Sends a message to every queue that is open.
    static void Post(PowerMessageType type);

private:
    void Deliver(PowerMessage message);

    Mutex mutex_;
    std::deque<PowerMessage> messages_ GUARDED_BY(mutex_);
    std::size_t capacity_;
    Event ready_{EventReset::kManual};  // set while messages wait
};

}  // namespace mv::platform
