#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv {

// The program's notification bubbles, numbered from 1 in the order they are added and
// numbered again from 1 once all are removed. Any thread may add them.
class NotificationBubbles {
public:
    // The command of a bubble's Close button.
    static constexpr u32 kCloseCommand = 225;
    // The program's icon, which each bubble shows.
    static constexpr u32 kIcon = 225;
    static constexpr u32 kSeconds = 20;

    // Adds a bubble of `text` (CR LF a line break); its number.
    u32 Add(std::u16string_view text);
    // Removes every bubble, the newest first.
    void RemoveAll();

private:
    platform::Mutex lock_;
    u32 added_ GUARDED_BY(lock_) = 0;
};

// `text` as a bubble shows it: & < > " ' escaped, then each CR LF a "<br>".
std::u16string NotificationText(std::u16string_view text);
// The bubble's HTML body around the text of NotificationText, with its Close button.
std::u16string NotificationBody(std::u16string_view notificationText);

}  // namespace mv
