#pragma once

#include <memory>
#include <string>

#include "platform/int_types.h"

namespace mv::platform {

// The messages the Bluetooth tray program answers.
enum class TrayMessage {
    kGetStackStatus,  // above 4: the radio is on
    kRadioOn,         // nonzero: switched on
    kRadioOff,        // nonzero: switched off
};

// The device's Bluetooth radio: the tray program, where one runs, and the utility calls that
// read and set the radio mode.
class BluetoothRadio {
public:
    virtual ~BluetoothRadio() = default;

    // Whether the tray program runs.
    virtual bool FindTray() = 0;
    // The tray's answer to `message`; 0 when there is no tray.
    virtual i64 SendTrayMessage(TrayMessage message) = 0;
    // Reads the radio mode (0 = off) into `mode`; the result is 0 on success, else the code.
    virtual int GetRadioMode(u32& mode) = 0;
    // Switches the radio on (1) or off (0); the result is 0 on success, else the code.
    virtual int SetRadioMode(u32 mode) = 0;
};

// The radio through the kernel's rfkill switches: on when a Bluetooth switch is neither soft-
// nor hard-blocked; switching writes a change of all Bluetooth switches to the control device.
// Linux has no tray. A missing switch or a refused access gives errno as the code.
class RfkillRadio final : public BluetoothRadio {
public:
    explicit RfkillRadio(std::string switchesFolder = "/sys/class/rfkill",
                         std::string controlDevice = "/dev/rfkill");

    bool FindTray() override { return false; }
    i64 SendTrayMessage(TrayMessage) override { return 0; }
    int GetRadioMode(u32& mode) override;
    int SetRadioMode(u32 mode) override;

private:
    std::string switchesFolder_;
    std::string controlDevice_;
};

// The radio of the device, shared by every context.
BluetoothRadio& SystemBluetoothRadio();

}  // namespace mv::platform
