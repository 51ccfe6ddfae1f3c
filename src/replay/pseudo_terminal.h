#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/int_types.h"

namespace mv::tool {

// How long a replay waits for the line or the reader without progress, in the wall's time,
// before it gives up.
inline constexpr std::chrono::seconds kReplayStallBound{10};

// A pseudo-terminal pair standing for a serial receiver: what is written into the master is
// read on the slave, raw, byte for byte. The pair keeps a slave descriptor of its own, opened
// before anyone else's, to see what has arrived.
class PseudoTerminal {
public:
    // The most written at once: what the slave holds, whatever the system, with room to spare.
    static constexpr std::size_t kPiece = 1024;

    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return master_ >= 0 && slave_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }

    // Writes what the line takes now, without waiting; the count taken, or nothing when the
    // master refuses.
    std::optional<std::size_t> WriteSome(std::span<const u8> bytes);
    // Writes all of `bytes`, a piece at a time, running `wait` whenever the line is full. False,
    // with one line in `failure`, when the master refuses them or takes nothing for
    // kReplayStallBound.
    bool WriteAll(std::span<const u8> bytes, const std::function<void()>& wait,
                  std::string& failure);
    // Bytes that have arrived on the slave and nobody has read.
    std::size_t Waiting() const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace mv::tool
