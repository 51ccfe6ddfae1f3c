// The receiver link both editions share: opening and configuring the receiver's serial port.
#include "core/receiver/receiver_port.h"

#include <cstdio>
#include <optional>
#include <string>

#include "core/map/support/error_log.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

// Line speeds of the baud indexes 1 to 8.
constexpr i64 kBaudTable[] = {1200, 2400, 4800, 9600, 14400, 38400, 57600, 115200};

i64 BaudRate(i8 index) {
    return index >= 1 && index <= 8 ? kBaudTable[index - 1] : index;
}

std::string DeviceName(i32 port) {
    char name[32];
    std::snprintf(name, sizeof name, port <= 9 ? "COM%d:" : "\\\\.\\COM%d", port);
    return name;
}

void LogPortFailure(const char* format, i32 port, i32 error = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, port, error);
    ErrorLogTimeStamped(text);
}

class PortSetup {
public:
    PortSetup(const platform::SerialPortOpener& open, i32 comPort)
        : open_(open), comPort_(comPort) {}

    std::shared_ptr<platform::SerialPort> OpenDevice() const {
        int error = 0;
        return open_(DeviceName(comPort_), error);
    }

    // False (the port closed, a line logged) when the line cannot be set.
    bool Configure(std::shared_ptr<platform::SerialPort>& port, i8 baudIndex) const {
        platform::Sleep(100);
        std::optional<platform::SerialLineState> state;
        int error = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (attempt > 0) {
                port.reset();
                port = OpenDevice();
                if (!port) return false;
                platform::Sleep(1000);
            }
            state = port->GetState();
            if (state) break;
            error = port->LastError();
        }
        if (!state) {
            LogPortFailure(" -- cannot get COM%d state: %d", comPort_, error);
            port.reset();
            return false;
        }
        state->baudRate = BaudRate(baudIndex);
        if (!port->SetState(*state)) return Fail(port, " -- cannot set COM%d: state");
        std::optional<platform::SerialTimeouts> timeouts = port->GetTimeouts();
        if (!timeouts) return Fail(port, " -- cannot get COM%d: timeouts");
        // A read returns at once with whatever has arrived.
        timeouts->minimumBytes = 0;
        timeouts->waitTenths = 0;
        if (!port->SetTimeouts(*timeouts)) return Fail(port, " -- cannot set COM%d: timeouts");
        return true;
    }

private:
    bool Fail(std::shared_ptr<platform::SerialPort>& port, const char* message) const {
        port.reset();
        LogPortFailure(message, comPort_);
        return false;
    }

    const platform::SerialPortOpener& open_;
    const i32 comPort_;
};

}  // namespace

std::shared_ptr<platform::SerialPort> OpenReceiverPort(const platform::SerialPortOpener& open,
                                                       i32 comPort, i8 baudIndex,
                                                       i32 openAttempts) {
    if (comPort == 0) return nullptr;
    const PortSetup setup(open, comPort);
    std::shared_ptr<platform::SerialPort> port = setup.OpenDevice();
    for (i32 attempt = 1; !port && attempt < openAttempts; ++attempt) {
        platform::Sleep(500);
        port = setup.OpenDevice();
    }
    if (!port) return nullptr;
    if (baudIndex != 0 && !setup.Configure(port, baudIndex)) return nullptr;
    return port;
}

}  // namespace mv
