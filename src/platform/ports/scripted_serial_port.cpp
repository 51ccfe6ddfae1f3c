#include "platform/ports/scripted_serial_port.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/locks/lock_guard.h"
#include "platform/time/clock.h"

namespace mv::platform {

void ScriptedSerialPort::AddChunk(u32 tick, std::span<const u8> bytes) {
    if (bytes.empty()) return;
    const LockGuard lock(mutex_);
    chunks_.push_back({tick, std::vector<u8>(bytes.begin(), bytes.end()), 0});
}

void ScriptedSerialPort::SetReadLimit(std::size_t bytes) {
    const LockGuard lock(mutex_);
    readLimit_ = std::max<std::size_t>(bytes, 1);
}

void ScriptedSerialPort::FailReads(int error) {
    const LockGuard lock(mutex_);
    readError_ = error;
}

void ScriptedSerialPort::SetReadHook(std::function<void()> hook) {
    const LockGuard lock(mutex_);
    hook_ = std::move(hook);
}

std::size_t ScriptedSerialPort::PendingBytes() {
    const LockGuard lock(mutex_);
    std::size_t pending = 0;
    for (const Chunk& chunk : chunks_)
        pending += chunk.bytes.size() - chunk.taken;
    return pending;
}

std::optional<std::size_t> ScriptedSerialPort::Read(std::span<u8> buffer) {
    std::function<void()> hook;
    ++reads;
    {
        const LockGuard lock(mutex_);
        hook = hook_;
    }
    if (hook) hook();
    const u32 now = TickCount();
    const LockGuard lock(mutex_);
    if (readError_ != 0) {
        lastError_ = readError_;
        return std::nullopt;
    }
    std::size_t count = 0;
    const std::size_t limit = std::min(buffer.size(), readLimit_);
    // Chunks come in order: one that is not due holds back those after it.
    while (count < limit && !chunks_.empty() && static_cast<i32>(now - chunks_.front().tick) >= 0) {
        Chunk& chunk = chunks_.front();
        const std::size_t take = std::min(limit - count, chunk.bytes.size() - chunk.taken);
        std::memcpy(buffer.data() + count, chunk.bytes.data() + chunk.taken, take);
        count += take;
        chunk.taken += take;
        if (chunk.taken == chunk.bytes.size()) chunks_.pop_front();
    }
    return count;
}

int ScriptedSerialPort::LastError() const {
    const LockGuard lock(mutex_);
    return lastError_;
}

void ScriptedSerialPort::SetLastError(int error) {
    const LockGuard lock(mutex_);
    lastError_ = error;
}

std::optional<SerialLineState> ScriptedSerialPort::GetState() {
    if (stateReadFailures > 0) {
        --stateReadFailures;
        SetLastError(stateReadError);
        return std::nullopt;
    }
    return state;
}

bool ScriptedSerialPort::SetState(const SerialLineState& wanted) {
    ++stateSets;
    if (refuseState || wanted.baudRate <= 0) {
        SetLastError(EINVAL);
        return false;
    }
    state = wanted;
    return true;
}

std::optional<SerialTimeouts> ScriptedSerialPort::GetTimeouts() {
    if (failTimeoutRead) {
        SetLastError(EIO);
        return std::nullopt;
    }
    return timeouts;
}

bool ScriptedSerialPort::SetTimeouts(const SerialTimeouts& wanted) {
    ++timeoutSets;
    if (refuseTimeouts) {
        SetLastError(EINVAL);
        return false;
    }
    timeouts = wanted;
    return true;
}

}  // namespace mv::platform
