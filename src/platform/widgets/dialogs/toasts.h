#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"
#include "platform/locks/lock_guard.h"
#include "platform/locks/mutex.h"
#include "platform/thread_safety.h"

namespace mv::platform {

// A notification bubble of the device: a title, an HTML body, how long it stays and its icon.
struct Toast {
    u32 number = 0;
    std::u16string title;
    std::u16string htmlBody;
    u32 seconds = 0;
    u32 icon = 0;
};

// The bubbles the device shows, added and removed from any thread.
class Toasts {
public:
    // A bubble of a number already shown replaces it.
    void Add(Toast toast);
    void Remove(u32 number);
    // The bubbles shown, oldest first.
    std::vector<Toast> Shown() const;
    // Counts the changes, so that the screen knows when to show them again.
    u64 Changes() const { return changes_.load(); }

private:
    std::atomic<u64> changes_{0};
    mutable Mutex lock_;
    std::vector<Toast> shown_ GUARDED_BY(lock_);
};

// The device's bubbles.
Toasts& DeviceToasts();

// The lines of text a bubble's body shows: tags dropped, "<br>" a line break, the entities
// &amp; &lt; &gt; &quot; &apos; &#39; and &nbsp; decoded; an unknown entity stays as it is.
std::vector<std::u16string> ToastBodyLines(std::u16string_view html);

}  // namespace mv::platform
