#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Labelled time stamps of the search start-up, kept in memory only: each checkpoint as the
// tick count it was taken at, and as the milliseconds since the one before. Only the latest
// checkpoints are kept, so that a long session of rebuilds neither grows the log nor slows
// each rebuild down.
class CheckpointLog {
public:
    struct Checkpoint {
        u32 tick;
        u32 sincePrevious;
        std::u16string label;
    };
    // Several rebuilds' worth of checkpoints.
    static constexpr std::size_t kKept = 1024;

    // The one log of the process.
    static CheckpointLog& Instance();

    void Reset();
    // Reads the tick count once and records it under `label` (null counts as empty), dropping
    // the oldest checkpoint beyond kKept. The delta of the first checkpoint is 0; the others
    // are taken modulo 2^32, so a wrap of the tick count in between still gives the elapsed
    // time. Dropped when memory is refused.
    void Add(const char16_t* label);
    void Add(std::u16string_view label);

    // Oldest first.
    const std::deque<Checkpoint>& Checkpoints() const { return checkpoints_; }

private:
    std::deque<Checkpoint> checkpoints_;
};

}  // namespace mv
