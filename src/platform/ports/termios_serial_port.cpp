// The serial port on Linux: termios2, so that any rate can be set through BOTHER. This file
// includes the kernel's terminal definitions, which clash with <termios.h>; nothing else here
// may include that.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/ports/serial_port.h"

namespace mv::platform {
namespace {

class TermiosPort final : public SerialPort {
public:
    explicit TermiosPort(int fd) : fd_(fd) {}
    ~TermiosPort() override {
        // The claim ends with this program's use, even where others hold the device open.
        ioctl(fd_, TIOCNXCL);
        close(fd_);
    }
    TermiosPort(const TermiosPort&) = delete;
    TermiosPort& operator=(const TermiosPort&) = delete;

    std::optional<std::size_t> Read(std::span<u8> buffer) override {
        const ssize_t count = read(fd_, buffer.data(), buffer.size());
        if (count >= 0) return static_cast<std::size_t>(count);
        if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
        Failed();
        return std::nullopt;
    }

    std::optional<SerialLineState> GetState() override {
        termios2 settings{};
        if (ioctl(fd_, TCGETS2, &settings) != 0) {
            Failed();
            return std::nullopt;
        }
        return SerialLineState{static_cast<i64>(settings.c_ospeed)};
    }

    bool SetState(const SerialLineState& state) override {
        if (state.baudRate <= 0 || state.baudRate > 0xFFFFFFFF) {
            lastError_ = EINVAL;
            return false;
        }
        termios2 settings{};
        if (ioctl(fd_, TCGETS2, &settings) != 0) return Failed();
        // Raw bytes: no input translation or flow control, no output processing, no echo or
        // line editing; 8 data bits, no parity, one stop bit, the receiver on, modem lines kept.
        settings.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR |
                                                   IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
        settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
        settings.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        settings.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD);
        settings.c_cflag |= CS8 | CREAD | CLOCAL | BOTHER;
        settings.c_ispeed = static_cast<speed_t>(state.baudRate);
        settings.c_ospeed = static_cast<speed_t>(state.baudRate);
        if (ioctl(fd_, TCSETS2, &settings) != 0) return Failed();
        // A pseudo-terminal has no modem lines; a port without them is no failure.
        int lines = TIOCM_DTR | TIOCM_RTS;
        ioctl(fd_, TIOCMBIS, &lines);
        return true;
    }

    std::optional<SerialTimeouts> GetTimeouts() override {
        termios2 settings{};
        if (ioctl(fd_, TCGETS2, &settings) != 0) {
            Failed();
            return std::nullopt;
        }
        return SerialTimeouts{settings.c_cc[VMIN], settings.c_cc[VTIME]};
    }

    bool SetTimeouts(const SerialTimeouts& timeouts) override {
        termios2 settings{};
        if (ioctl(fd_, TCGETS2, &settings) != 0) return Failed();
        settings.c_cc[VMIN] = timeouts.minimumBytes;
        settings.c_cc[VTIME] = timeouts.waitTenths;
        if (ioctl(fd_, TCSETS2, &settings) != 0) return Failed();
        return true;
    }

    int LastError() const override { return lastError_; }

private:
    // Notes errno; false, the answer of a failed setting.
    bool Failed() {
        lastError_ = errno;
        return false;
    }

    int fd_;
    int lastError_ = 0;
};

}  // namespace

std::shared_ptr<SerialPort> OpenTermiosPort(std::string_view deviceName, int& error) {
    const int number = SerialPortNumber(deviceName);
    if (number == 0) {
        error = ENOENT;
        return nullptr;
    }
    const std::string path = SerialDevicePath(number);
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return nullptr;
    }
    // Not shared: a second open of the device is refused where the device supports that.
    ioctl(fd, TIOCEXCL);
    error = 0;
    return std::make_shared<TermiosPort>(fd);
}

}  // namespace mv::platform
