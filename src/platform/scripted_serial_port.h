#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/serial_port.h"

namespace mv::platform {

// A serial port that plays a script, for tests, tools, fuzzing and benchmarks: chunks of bytes
// that become readable at ticks of the process clock, reads of at most a set size, reads that
// fail, and a hook that runs inside every read (to block it, or to change the world meanwhile).
// Any thread may add to the script while another reads.
class ScriptedSerialPort final : public SerialPort {
public:
    // `bytes` become readable once the clock reaches `tick`, after every chunk added before.
    void AddChunk(u32 tick, std::span<const u8> bytes);
    // Each read returns at most this many bytes (at least 1).
    void SetReadLimit(std::size_t bytes);
    // From now on every read fails with `error`; 0 lets reads succeed again.
    void FailReads(int error);
    // Runs inside every read, before the bytes are taken.
    void SetReadHook(std::function<void()> hook);
    // Bytes added and not yet read, whether due or not.
    std::size_t PendingBytes();

    std::optional<std::size_t> Read(std::span<u8> buffer) override;
    std::optional<SerialLineState> GetState() override;
    bool SetState(const SerialLineState& state) override;
    std::optional<SerialTimeouts> GetTimeouts() override;
    bool SetTimeouts(const SerialTimeouts& timeouts) override;
    int LastError() const override { return lastError_; }

    // The line as the port holds it; tests set the refusals and read what was set.
    SerialLineState state{9600};
    SerialTimeouts timeouts{1, 0};
    // How many GetState calls fail before one succeeds, and with which error.
    int stateReadFailures = 0;
    int stateReadError = 0;
    bool refuseState = false;
    bool failTimeoutRead = false;
    bool refuseTimeouts = false;
    int stateSets = 0;
    int timeoutSets = 0;
    int reads = 0;

private:
    struct Chunk {
        u32 tick = 0;
        std::vector<u8> bytes;
        std::size_t taken = 0;
    };

    std::mutex mutex_;
    std::deque<Chunk> chunks_;
    std::size_t readLimit_ = static_cast<std::size_t>(-1);
    int readError_ = 0;
    std::function<void()> hook_;
    int lastError_ = 0;
};

}  // namespace mv::platform
