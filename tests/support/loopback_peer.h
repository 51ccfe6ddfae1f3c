#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/files/file_descriptor.h"
#include "platform/int_types.h"

namespace mv::test {

// The server side of one connection, as a test's peer plays it.
class PeerConnection {
public:
    explicit PeerConnection(int descriptor) : socket_(descriptor) {}

    // Exactly `count` bytes, or what came before the client closed or went quiet for 10 s.
    std::string Read(std::size_t count) {
        std::string bytes;
        while (bytes.size() < count) {
            pollfd watched{socket_.Get(), POLLIN, 0};
            if (poll(&watched, 1, 10000) <= 0) break;
            char buffer[65536];
            const ssize_t got =
                recv(socket_.Get(), buffer, std::min(sizeof buffer, count - bytes.size()), 0);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }
    // A whole frame's image: its length, then that many bytes.
    std::string ReadFrame() {
        const std::string length = Read(4);
        if (length.size() < 4) return {};
        const auto bytes = reinterpret_cast<const unsigned char*>(length.data());
        return Read(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<u32>(bytes[3]) << 24);
    }
    // As much of `bytes` as the client takes: false when it took not all. A client that has
    // gone raises no signal.
    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }
    // Whether the client closed its side within `within`: the wait ends as soon as it has. What
    // it sends meanwhile is left unread.
    bool ClosedWithin(std::chrono::milliseconds within) {
        pollfd watched{socket_.Get(), POLLIN, 0};
        if (poll(&watched, 1, static_cast<int>(within.count())) <= 0) return false;
        char byte = 0;
        return recv(socket_.Get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }
    void Close() { socket_.Reset(); }
    // Closes with a reset rather than an orderly end: a client's next read fails at once.
    void Reset() {
        const linger abrupt{1, 0};
        setsockopt(socket_.Get(), SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
        socket_.Reset();
    }

private:
    platform::FileDescriptor socket_;
};

// A listener on 127.0.0.1 at a free port that serves one connection on a thread of its own; the
// test's client connects to port().
class LoopbackPeer {
public:
    explicit LoopbackPeer(std::function<void(PeerConnection&)> serve, int backlog = 1)
        : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        bind(listener_.Get(), reinterpret_cast<sockaddr*>(&address), size);
        listen(listener_.Get(), backlog);
        getsockname(listener_.Get(), reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        if (serve)
            thread_ = std::thread([this, serve = std::move(serve)] {
                pollfd watched{listener_.Get(), POLLIN, 0};
                if (poll(&watched, 1, 10000) <= 0) return;
                PeerConnection connection(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
                serve(connection);
            });
    }
    ~LoopbackPeer() { Join(); }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    u16 port() const { return port_; }
    // Waits until the peer has served its connection.
    void Join() {
        if (thread_.joinable()) thread_.join();
    }

private:
    platform::FileDescriptor listener_;
    u16 port_ = 0;
    std::thread thread_;
};

// The two bytes of a 16-bit code as they travel.
inline std::string CodeBytes(u16 code) {
    return {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
}

}  // namespace mv::test
