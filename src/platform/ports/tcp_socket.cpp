#include "platform/ports/tcp_socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/failure_countdown.h"

namespace mv::platform {
namespace {

FailureCountdown refusedSend;

struct AddressListFree {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};

int MillisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<i64>(left.count(), 0, 0x7FFFFFFF));
}

}  // namespace

void FailSocketSend(int sendsBefore) {
    refusedSend.Arm(sendsBefore);
}

bool TcpSocket::WaitUntilReady(short events, Deadline deadline) {
    for (;;) {
        if (shutDown_ || limit_.Passed()) return false;
        pollfd watched{socket_.Get(), events, 0};
        const int wait =
            static_cast<int>(std::min<i64>(MillisecondsUntil(deadline), limit_.Left()));
        const int ready = poll(&watched, 1, wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0 && wait < MillisecondsUntil(deadline)) continue;
        if (ready <= 0 || limit_.Passed()) return false;
        return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
    }
}

bool TcpSocket::ConnectTo(const void* address, u32 length, Deadline deadline) {
    {
        const std::lock_guard guard(descriptorMutex_);
        socket_ = FileDescriptor(
            socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_TCP));
    }
    if (!socket_.IsOpen() || shutDown_) return false;
    int result = connect(socket_.Get(), static_cast<const sockaddr*>(address), length);
    while (result != 0 && errno == EINTR)
        result = connect(socket_.Get(), static_cast<const sockaddr*>(address), length);
    if (result != 0) {
        if (errno != EINPROGRESS && errno != EALREADY) return false;
        if (!WaitUntilReady(POLLOUT, deadline)) return false;
        int error = 0;
        socklen_t size = sizeof error;
        if (getsockopt(socket_.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    return true;
}

bool TcpSocket::Connect(const std::string& host, u32 port) {
    Close();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    const std::unique_ptr<addrinfo, AddressListFree> list(found);
    const Deadline deadline = std::chrono::steady_clock::now() + timeout_;
    for (const addrinfo* address = found; address != nullptr; address = address->ai_next) {
        if (address->ai_socktype != SOCK_STREAM) continue;
        if (ConnectTo(address->ai_addr, address->ai_addrlen, deadline)) {
            connected_ = true;
            return true;
        }
        const std::lock_guard guard(descriptorMutex_);
        socket_.Reset();
    }
    return false;
}

bool TcpSocket::WaitWritable() {
    return socket_.IsOpen() && WaitUntilReady(POLLOUT, std::chrono::steady_clock::now() + timeout_);
}

bool TcpSocket::ReceiveExact(void* buffer, std::size_t count) {
    if (count == 0) return true;
    if (!socket_.IsOpen()) return false;
    const Deadline deadline = std::chrono::steady_clock::now() + timeout_;
    auto* into = static_cast<char*>(buffer);
    std::size_t got = 0;
    while (got < count) {
        if (!WaitUntilReady(POLLIN, deadline)) return false;
        const ssize_t received = recv(socket_.Get(), into + got, count - got, MSG_DONTWAIT);
        if (received < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (received <= 0) return false;
        got += static_cast<std::size_t>(received);
    }
    return true;
}

bool TcpSocket::SendAll(const void* buffer, std::size_t count) {
    if (count == 0) return true;
    if (!socket_.IsOpen() || refusedSend.Fails()) return false;
    const Deadline deadline = std::chrono::steady_clock::now() + timeout_;
    const auto* from = static_cast<const char*>(buffer);
    std::size_t sent = 0;
    while (sent < count) {
        if (!WaitUntilReady(POLLOUT, deadline)) return false;
        const ssize_t written =
            send(socket_.Get(), from + sent, count - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (written <= 0) return false;
        sent += static_cast<std::size_t>(written);
    }
    return true;
}

void TcpSocket::Close() {
    const std::lock_guard guard(descriptorMutex_);
    if (socket_.IsOpen()) shutdown(socket_.Get(), SHUT_RDWR);
    socket_.Reset();
    connected_ = false;
}

void TcpSocket::ShutDown() {
    const std::lock_guard guard(descriptorMutex_);
    shutDown_ = true;
    if (socket_.IsOpen()) shutdown(socket_.Get(), SHUT_RDWR);
}

}  // namespace mv::platform
