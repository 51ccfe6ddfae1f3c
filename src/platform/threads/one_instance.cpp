#include "platform/threads/one_instance.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "platform/files/program_folder.h"
#include "platform/locks/lock_guard.h"
#include "platform/time/clock.h"

namespace mv::platform {
namespace {

// What the first instance says to a knock it answers.
constexpr char kRaisedAnswer = 'R';
// How long a knock waits for its answer: a first instance that is stopped or hung must not hold
// the start for longer than its own pause.
constexpr int kAnswerWaitMs = 250;
// The leading zero of an abstract address is not part of the name.
constexpr std::size_t kLongestAbstractName = sizeof(sockaddr_un::sun_path) - 1;

enum class DoorOpening { kOpened, kHeldElsewhere, kImpossible };

// The address of `name` in the abstract namespace; its length in `length`. A name longer than an
// address holds is cut.
sockaddr_un AbstractAddress(const std::string& name, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::size_t size = std::min(name.size(), kLongestAbstractName);
    std::memcpy(address.sun_path + 1, name.data(), size);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + size);
    return address;
}

// Whether the process at the other end of `socket` runs as this one's user.
bool PeerIsSameUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == getuid();
}

// 64-bit FNV-1a: stable from run to run and machine to machine, which std::hash need not be.
u64 PathHash(std::string_view text) {
    u64 hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

class SocketCloser {
public:
    explicit SocketCloser(int socket) : socket_(socket) {}
    ~SocketCloser() {
        if (socket_ >= 0) close(socket_);
    }
    SocketCloser(const SocketCloser&) = delete;
    SocketCloser& operator=(const SocketCloser&) = delete;

private:
    int socket_;
};

}  // namespace

std::string InstanceName(const std::filesystem::path& programFile, u32 user) {
    const std::string prefix = "maravel " + std::to_string(user) + " ";
    const std::string path = programFile.string();
    if (prefix.size() + path.size() <= kLongestAbstractName) return prefix + path;
    char hash[17];
    std::snprintf(hash, sizeof(hash), "%016llx", static_cast<unsigned long long>(PathHash(path)));
    return prefix + "#" + hash;
}

std::string ProgramInstanceName() {
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(ProgramFile(), error);
    return InstanceName((error ? ProgramFile() : file).lexically_normal(), getuid());
}

OneInstance::OneInstance(std::string name) : name_(std::move(name)) {}

OneInstance::~OneInstance() {
    if (doorThread_.joinable()) {
        const u64 one = 1;
        if (write(stop_, &one, sizeof(one)) == sizeof(one)) doorThread_.join();
        // A door that cannot be told to stop is left to end with the process.
        if (doorThread_.joinable()) doorThread_.detach();
    }
    if (door_ >= 0) close(door_);
    if (stop_ >= 0) close(stop_);
}

InstanceClaim OneInstance::Claim() {
    const auto open = [this] {
        // Close-on-exec throughout: a program that this one starts (the manual's browser) must
        // not hold the name after this one has gone.
        const int door = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (door < 0) return DoorOpening::kImpossible;
        socklen_t length = 0;
        const sockaddr_un address = AbstractAddress(name_, length);
        if (bind(door, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            const bool held = errno == EADDRINUSE;
            close(door);
            return held ? DoorOpening::kHeldElsewhere : DoorOpening::kImpossible;
        }
        door_ = door;
        stop_ = eventfd(0, EFD_CLOEXEC);
        // Without a listening door or a way to stop its thread the name is held but no knock is
        // answered: the next starts wait their while and run.
        if (listen(door, SOMAXCONN) != 0 || stop_ < 0) return DoorOpening::kOpened;
        try {
            doorThread_ = std::thread([this] { AnswerKnocks(); });
        } catch (const std::system_error&) {
        }
        return DoorOpening::kOpened;
    };
    DoorOpening opening = open();
    for (u32 knock = 0; opening == DoorOpening::kHeldElsewhere && knock < kInstanceKnocks;
         ++knock) {
        if (Knock()) return InstanceClaim::kAnswered;
        Sleep(kInstanceKnockPauseMs);
        opening = open();
    }
    return opening == DoorOpening::kOpened ? InstanceClaim::kFirst : InstanceClaim::kUnanswered;
}

bool OneInstance::Knock() const {
    const int knock = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (knock < 0) return false;
    const SocketCloser closer(knock);
    socklen_t length = 0;
    const sockaddr_un address = AbstractAddress(name_, length);
    if (connect(knock, reinterpret_cast<const sockaddr*>(&address), length) != 0) return false;
    pollfd answer{knock, POLLIN, 0};
    if (poll(&answer, 1, kAnswerWaitMs) != 1) return false;
    char said = 0;
    return recv(knock, &said, 1, 0) == 1 && said == kRaisedAnswer && PeerIsSameUser(knock);
}

void OneInstance::AnswerKnocks() {
    while (true) {
        pollfd watched[2] = {{door_, POLLIN, 0}, {stop_, POLLIN, 0}};
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[1].revents != 0 || (watched[0].revents & (POLLERR | POLLNVAL)) != 0) return;
        const int knock = accept4(door_, nullptr, nullptr, SOCK_CLOEXEC);
        if (knock < 0) {
            // Gone before it was taken, or taken by nobody: the door stays open. Anything else
            // would repeat at once, so the door is no longer answered.
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        const SocketCloser closer(knock);
        if (!PeerIsSameUser(knock)) continue;
        const LockGuard lock(mutex_);
        if (!raise_) continue;
        raise_();
        send(knock, &kRaisedAnswer, 1, MSG_NOSIGNAL);
    }
}

void OneInstance::MainWindowShown(std::function<void()> raise) {
    const LockGuard lock(mutex_);
    raise_ = std::move(raise);
}

void OneInstance::MainWindowClosed() {
    const LockGuard lock(mutex_);
    raise_ = nullptr;
}

}  // namespace mv::platform
