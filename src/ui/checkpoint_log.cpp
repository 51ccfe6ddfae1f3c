#include "ui/checkpoint_log.h"

#include <new>

#include "platform/time/clock.h"

namespace mv {

CheckpointLog& CheckpointLog::Instance() {
    static CheckpointLog log;
    return log;
}

void CheckpointLog::Reset() {
    checkpoints_.clear();
}

void CheckpointLog::Add(const char16_t* label) {
    Add(label != nullptr ? std::u16string_view(label) : std::u16string_view());
}

void CheckpointLog::Add(std::u16string_view label) {
    const u32 tick = platform::TickCount();
    const u32 sincePrevious = checkpoints_.empty() ? 0 : tick - checkpoints_.back().tick;
    try {
        checkpoints_.push_back({tick, sincePrevious, std::u16string(label)});
    } catch (const std::bad_alloc&) {
        return;
    }
    if (checkpoints_.size() > kKept) checkpoints_.pop_front();
}

}  // namespace mv
