#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv {

// Labelled time stamps of the search start-up, kept in memory only: each checkpoint as the
// tick count it was taken at, and as the milliseconds since the one before.
class CheckpointLog {
public:
    struct Entry {
        u32 milliseconds;
        std::u16string label;
    };

    // The one log of the process.
    static CheckpointLog& Instance();

    void Reset();
    // Reads the tick count once and records it under `label` (null counts as empty). The delta
    // of the first checkpoint is 0; the others are taken modulo 2^32, so a wrap of the tick
    // count in between still gives the elapsed time. Dropped when memory is refused.
    void Add(const char16_t* label);
    void Add(std::u16string_view label);

    // Tick counts, and deltas, in the order added.
    const std::vector<Entry>& Absolute() const { return absolute_; }
    const std::vector<Entry>& Deltas() const { return deltas_; }

private:
    std::vector<Entry> absolute_;
    std::vector<Entry> deltas_;
};

}  // namespace mv
