#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/files/file_descriptor.h"
#include "platform/int_types.h"
#include "platform/time/tick_deadline.h"

namespace mv::platform {

// A TCP client connection of one network exchange (IPv4). Every operation is bounded by the
// time-out in real time, whatever the peer does: the connect, and each whole receipt or sending;
// and every wait by the limit set on the program's clock. A peer that closes the connection, or
// any error, fails the operation; nothing is retried.
class TcpSocket {
public:
    explicit TcpSocket(std::chrono::milliseconds timeout) : timeout_(timeout) {}
    ~TcpSocket() { Close(); }
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    // Closes a socket held, resolves `host` and connects to the first of its addresses that
    // answers. False when none did within the time-out.
    bool Connect(const std::string& host, u32 port);
    bool WaitWritable();
    // All `count` bytes or false; 0 bytes succeed without touching the socket.
    bool ReceiveExact(void* buffer, std::size_t count);
    bool SendAll(const void* buffer, std::size_t count);
    void Close();
    // From any thread: every operation in progress or to come fails at once, so that a program
    // that closes need not wait for a stalled peer.
    void ShutDown();

    bool IsConnected() const { return connected_; }
    std::chrono::milliseconds Timeout() const { return timeout_; }
    // No wait goes past `limit` (none by default): the bound of a whole frame or exchange,
    // which a peer that sends a little within each time-out would otherwise stretch.
    void SetLimit(TickDeadline limit) { limit_ = limit; }
    TickDeadline Limit() const { return limit_; }

private:
    using Deadline = std::chrono::steady_clock::time_point;
    // Waits until the socket is ready for `events` or the deadline has passed.
    bool WaitUntilReady(short events, Deadline deadline);
    bool ConnectTo(const void* address, u32 length, Deadline deadline);

    std::chrono::milliseconds timeout_;
    TickDeadline limit_;
    // Guards the descriptor's replacement against a shut-down from another thread, which must
    // never reach a number the system has given to another file meanwhile.
    std::mutex descriptorMutex_;
    FileDescriptor socket_;
    std::atomic<bool> shutDown_ = false;
    bool connected_ = false;
};

// A seam for tests: the sending that comes after `sendsBefore` more successful ones fails, once,
// as on a connection the peer has reset; what a peer cannot make fail at a chosen step. A
// negative count fails none.
void FailSocketSend(int sendsBefore = 0);

}  // namespace mv::platform
