// The receiver link: opening and configuring the serial port, closing it, and the Bluetooth
// radio around it.
#include <cstdio>
#include <string>

#include "core/gps/gps_context.h"
#include "core/map/error_log.h"
#include "platform/clock.h"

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

void LogTimeStamped(const char* format, i32 value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    ErrorLogTimeStamped(text);
}

void LogTimeStamped(const char* format, i32 first, i32 second) {
    char text[128];
    std::snprintf(text, sizeof text, format, first, second);
    ErrorLogTimeStamped(text);
}

}  // namespace

std::shared_ptr<platform::SerialPort> jGPSContext::OpenDevice() {
    int error = 0;
    return openPort(DeviceName(comPort), error);
}

bool jGPSContext::OpenComPort() {
    if (IsComPortOpen()) return true;
    if (comPort == 0) return false;
    std::shared_ptr<platform::SerialPort> port = OpenDevice();
    if (!port && radioSwitchedOn) {
        // A radio just switched on may need a moment before its port opens.
        platform::Sleep(500);
        port = OpenDevice();
    }
    if (!port) return false;
    if (baudIndex != 0 && !ConfigurePort(port)) return false;
    sentences.Drop();
    SetPort(std::move(port));
    return true;
}

bool jGPSContext::ConfigurePort(std::shared_ptr<platform::SerialPort>& port) {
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
        LogTimeStamped(" -- cannot get COM%d state: %d", comPort, error);
        port.reset();
        return false;
    }
    state->baudRate = BaudRate(baudIndex);
    if (!port->SetState(*state)) return FailConfiguration(port, " -- cannot set COM%d: state");
    std::optional<platform::SerialTimeouts> timeouts = port->GetTimeouts();
    if (!timeouts) return FailConfiguration(port, " -- cannot get COM%d: timeouts");
    // A read returns at once with whatever has arrived.
    timeouts->minimumBytes = 0;
    timeouts->waitTenths = 0;
    if (!port->SetTimeouts(*timeouts))
        return FailConfiguration(port, " -- cannot set COM%d: timeouts");
    return true;
}

bool jGPSContext::FailConfiguration(std::shared_ptr<platform::SerialPort>& port,
                                    const char* message) {
    port.reset();
    LogTimeStamped(message, comPort);
    return false;
}

i32 jGPSContext::CloseComPort() {
    SetPort(nullptr);
    sentences.Drop();
    return 1;
}

bool jGPSContext::SwitchBluetoothOn() {
    radioSwitchedOn = false;
    if (!useBluetooth) return true;
    const bool tray = radio->FindTray();
    if (tray) {
        if (radio->SendTrayMessage(platform::TrayMessage::kGetStackStatus) > 4) return true;
    } else {
        u32 mode = 0;
        if (const int code = radio->GetRadioMode(mode); code != 0) {
            LogTimeStamped(" -- cannot get Bluetooth: %d", code);
            return false;
        }
        if (mode != 0) return true;
    }
    const int code = tray ? (radio->SendTrayMessage(platform::TrayMessage::kRadioOn) != 0 ? 0 : 1)
                          : radio->SetRadioMode(1);
    if (code != 0) {
        LogTimeStamped(" -- cannot set Bluetooth: %d", code);
        return false;
    }
    radioSwitchedOn = true;
    // The radio and its stack take a while to come up.
    platform::Sleep(4000);
    return true;
}

bool jGPSContext::SwitchBluetoothOff() {
    if (!radioSwitchedOn) return true;
    if (radio->FindTray() && radio->SendTrayMessage(platform::TrayMessage::kRadioOff) != 0) {
        radioSwitchedOn = false;
        return true;
    }
    u32 mode = 0;
    if (radio->GetRadioMode(mode) != 0) return false;
    if (mode != 0 && radio->SetRadioMode(0) != 0) return false;
    radioSwitchedOn = false;
    return true;
}

}  // namespace mv
