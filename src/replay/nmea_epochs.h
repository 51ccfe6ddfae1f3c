#pragma once

#include <span>
#include <vector>

#include "platform/int_types.h"

namespace mv::tool {

// One piece of a recorded log as a receiver sends it at once: from an RMC or GGA whose time
// field changes up to the next such sentence, every byte, and how long after the piece before.
struct NmeaEpoch {
    u32 delayMs = 0;
    std::span<const u8> bytes;
};

// Cuts `log` into epochs. An epoch begins at each RMC or GGA whose time field differs from the
// one before; the bytes before the first belong to the first epoch. The delay is the time
// difference modulo 24 h, 1 s when a time is missing or the difference is none or over 1 h;
// the first epoch comes at once.
std::vector<NmeaEpoch> SplitNmeaEpochs(std::span<const u8> log);

}  // namespace mv::tool
