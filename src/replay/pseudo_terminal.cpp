#include "replay/pseudo_terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace mv::tool {

PseudoTerminal::PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    // The rig writes only what the line takes, and moves the reader's clock meanwhile.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    slavePath_ = ptsname(master_);
    slave_ = open(slavePath_.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // A receiver's line from the start, before any reader sets it: a line discipline would
    // hold bytes back until a line end, eat control characters and turn carriage returns.
    termios settings{};
    if (slave_ >= 0 && tcgetattr(slave_, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(slave_, TCSANOW, &settings);
    }
}

PseudoTerminal::~PseudoTerminal() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

std::optional<std::size_t> PseudoTerminal::WriteSome(std::span<const u8> bytes) {
    if (bytes.empty()) return 0;
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    if (written >= 0) return static_cast<std::size_t>(written);
    if (errno == EAGAIN || errno == EINTR) return 0;
    return std::nullopt;
}

bool PseudoTerminal::WriteAll(std::span<const u8> bytes, const std::function<void()>& wait,
                              std::string& failure) {
    auto progress = std::chrono::steady_clock::now();
    for (std::span<const u8> left = bytes; !left.empty();) {
        const std::optional<std::size_t> taken =
            WriteSome(left.first(std::min(left.size(), kPiece)));
        if (!taken) {
            failure = "the line refused the bytes";
            return false;
        }
        left = left.subspan(*taken);
        const auto now = std::chrono::steady_clock::now();
        if (*taken > 0) progress = now;
        if (now - progress >= kReplayStallBound) {
            failure =
                "the line took nothing in " + std::to_string(kReplayStallBound.count()) + " s";
            return false;
        }
        if (!left.empty()) wait();
    }
    return true;
}

std::size_t PseudoTerminal::Waiting() const {
    int count = 0;
    if (ioctl(slave_, FIONREAD, &count) != 0 || count < 0) return 0;
    return static_cast<std::size_t>(count);
}

}  // namespace mv::tool
