#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/int_types.h"

namespace mv::tool {

// A pseudo-terminal pair standing for a serial receiver: what is written into the master is
// read on the slave. The pair keeps a slave descriptor of its own, opened before anyone else's,
// to see what has arrived.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool ok() const { return master_ >= 0 && slave_ >= 0; }
    const std::string& slavePath() const { return slavePath_; }

    // Writes what the line takes now, without waiting; the count taken, or nothing when the
    // master refuses.
    std::optional<std::size_t> WriteSome(std::span<const u8> bytes);
    // Bytes that have arrived on the slave and nobody has read.
    std::size_t Waiting() const;

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};

}  // namespace mv::tool
