// The receiver link: opening the serial port, closing it, and the Bluetooth radio around it.
#include <cstdio>
#include <string>

#include "core/gps/gps_context.h"
#include "core/map/support/error_log.h"
#include "core/receiver/receiver_port.h"
#include "platform/time/clock.h"

namespace mv {
namespace {

void LogTimeStamped(const char* format, i32 value) {
    char text[128];
    std::snprintf(text, sizeof text, format, value);
    ErrorLogTimeStamped(text);
}

}  // namespace

bool jGPSContext::OpenComPort() {
    if (IsComPortOpen()) return true;
    std::shared_ptr<platform::SerialPort> port =
        OpenReceiverPort(openPort, comPort, baudIndex, radioSwitchedOn ? 2 : 1);
    if (!port) return false;
    sentences.Drop();
    SetPort(std::move(port));
    return true;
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
