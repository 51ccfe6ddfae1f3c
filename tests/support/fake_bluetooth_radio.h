#pragma once

#include <vector>

#include "platform/ports/bluetooth_radio.h"

namespace mv::test {

// A radio and a tray that a test scripts, noting what was asked of them.
class FakeBluetoothRadio final : public platform::BluetoothRadio {
public:
    bool FindTray() override { return trayRuns; }
    i64 SendTrayMessage(platform::TrayMessage message) override {
        trayMessages.push_back(message);
        if (!trayRuns) return 0;
        switch (message) {
            case platform::TrayMessage::kGetStackStatus:
                return stackStatus;
            case platform::TrayMessage::kRadioOn:
                return radioOnAnswer;
            case platform::TrayMessage::kRadioOff:
                return radioOffAnswer;
        }
        return 0;
    }
    int GetRadioMode(u32& value) override {
        value = mode;
        return getCode;
    }
    int SetRadioMode(u32 value) override {
        modesSet.push_back(value);
        if (setCode == 0) mode = value;
        return setCode;
    }

    bool trayRuns = false;
    i64 stackStatus = 0;
    i64 radioOnAnswer = 1;
    i64 radioOffAnswer = 1;
    u32 mode = 0;
    int getCode = 0;
    int setCode = 0;
    std::vector<platform::TrayMessage> trayMessages;
    std::vector<u32> modesSet;
};

}  // namespace mv::test
