#include "ui/checkpoint_log.h"

#include <new>

#include "platform/clock.h"

namespace mv {

CheckpointLog& CheckpointLog::Instance() {
    static CheckpointLog log;
    return log;
}

void CheckpointLog::Reset() {
    absolute_.clear();
    deltas_.clear();
}

void CheckpointLog::Add(const char16_t* label) {
    Add(label != nullptr ? std::u16string_view(label) : std::u16string_view());
}

void CheckpointLog::Add(std::u16string_view label) {
    const u32 ticks = platform::TickCount();
    const u32 delta = absolute_.empty() ? 0 : ticks - absolute_.back().milliseconds;
    try {
        absolute_.reserve(absolute_.size() + 1);
        deltas_.reserve(deltas_.size() + 1);
        Entry timed{ticks, std::u16string(label)};
        Entry elapsed{delta, timed.label};
        absolute_.push_back(std::move(timed));
        deltas_.push_back(std::move(elapsed));
    } catch (const std::bad_alloc&) {
    }
}

}  // namespace mv
