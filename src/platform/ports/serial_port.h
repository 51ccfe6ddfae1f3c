#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// The line settings the receiver link asks for. Setting them makes the line raw 8N1 without
// flow control, with DTR and RTS raised where the port has modem lines.
struct SerialLineState {
    i64 baudRate = 0;
};

// When a read returns: after `minimumBytes` have come, or `waitTenths` tenths of a second after
// a byte; both 0 returns at once with what has arrived.
struct SerialTimeouts {
    u8 minimumBytes = 0;
    u8 waitTenths = 0;
};

// An open serial port, read only. No read ever waits.
class SerialPort {
public:
    virtual ~SerialPort() = default;

    // Reads what has arrived, at most `buffer.size()` bytes; 0 when nothing has. Nothing when
    // the read failed (LastError tells why).
    virtual std::optional<std::size_t> Read(std::span<u8> buffer) = 0;
    virtual std::optional<SerialLineState> GetState() = 0;
    // False when the port refuses the settings (a baud rate of 0 or less among them).
    virtual bool SetState(const SerialLineState& state) = 0;
    virtual std::optional<SerialTimeouts> GetTimeouts() = 0;
    virtual bool SetTimeouts(const SerialTimeouts& timeouts) = 0;
    // The system error code of the last failed operation.
    virtual int LastError() const = 0;
};

// Opens the port of a device name ("COM3:", "\\.\COM12"); the opener may hand out one port
// more than once (a scripted one). On failure nothing, with the system
// error code in `error`.
using SerialPortOpener =
    std::function<std::shared_ptr<SerialPort>(std::string_view deviceName, int& error)>;

// The port number of a device name: "COMn:" or "\\.\COMn" with n at least 1; 0 for any other.
int SerialPortNumber(std::string_view deviceName);

// The Linux device behind a port number: $MARAVEL_COMn when set, else /dev/ttyS<n-1>.
std::string SerialDevicePath(int portNumber);

// Opens the device of `deviceName` as a termios port: read only, never blocking, not the
// controlling terminal, taken exclusively where the device allows it.
std::shared_ptr<SerialPort> OpenTermiosPort(std::string_view deviceName, int& error);

}  // namespace mv::platform
