#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ports/scripted_serial_port.h"

namespace mv::fuzz {

// Queues `bytes` on `port` in pieces of 1 to 200 bytes, one piece every 100 ms after `tick`, the
// sizes drawn from `seed`, so that sentences arrive split wherever a receiver might split them.
inline void QueueInPieces(platform::ScriptedSerialPort& port, u32 tick, std::uint32_t seed,
                          std::span<const u8> bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        seed = seed * 1103515245u + 12345u;
        const std::size_t piece = std::min<std::size_t>(bytes.size() - at, 1 + (seed >> 16) % 200);
        tick += 100;
        port.AddChunk(tick, bytes.subspan(at, piece));
        at += piece;
    }
}

}  // namespace mv::fuzz
