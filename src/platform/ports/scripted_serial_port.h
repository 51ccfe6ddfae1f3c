#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/locks/mutex.h"
#include "platform/ports/serial_port.h"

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
    int LastError() const override;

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
    std::atomic<int> reads{0};

private:
    struct Chunk {
        u32 tick = 0;
        std::vector<u8> bytes;
        std::size_t taken = 0;
    };

    // Written by the failing call's thread, read by whoever asks after it.
    void SetLastError(int error);

    mutable Mutex mutex_;
    std::deque<Chunk> chunks_ GUARDED_BY(mutex_);
    std::size_t readLimit_ GUARDED_BY(mutex_) = static_cast<std::size_t>(-1);
    int readError_ GUARDED_BY(mutex_) = 0;
    std::function<void()> hook_ GUARDED_BY(mutex_);
    int lastError_ GUARDED_BY(mutex_) = 0;
};

}  // namespace mv::platform
