#include "platform/ports/bluetooth_radio.h"

#include <fcntl.h>
#include <linux/rfkill.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mv::platform {
namespace {

// The first line of a small attribute file of a switch; empty when it cannot be read.
std::string ReadAttribute(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

RfkillRadio::RfkillRadio(std::string switchesFolder, std::string controlDevice)
    : switchesFolder_(std::move(switchesFolder)), controlDevice_(std::move(controlDevice)) {}

int RfkillRadio::GetRadioMode(u32& mode) {
    std::error_code error;
    std::filesystem::directory_iterator entries(switchesFolder_, error);
    if (error) return error.value();
    bool found = false;
    mode = 0;
    for (const auto& entry : entries) {
        if (ReadAttribute(entry.path() / "type") != "bluetooth") continue;
        found = true;
        if (ReadAttribute(entry.path() / "soft") == "0" &&
            ReadAttribute(entry.path() / "hard") == "0") {
            mode = 1;
        }
    }
    return found ? 0 : ENODEV;
}

int RfkillRadio::SetRadioMode(u32 mode) {
    const int fd = open(controlDevice_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    rfkill_event event{};
    event.type = RFKILL_TYPE_BLUETOOTH;
    event.op = RFKILL_OP_CHANGE_ALL;
    event.soft = mode == 0 ? 1 : 0;
    // The first form of the event, which every kernel takes.
    const ssize_t written = write(fd, &event, RFKILL_EVENT_SIZE_V1);
    const int code = written == static_cast<ssize_t>(RFKILL_EVENT_SIZE_V1) ? 0
                     : written < 0                                         ? errno
                                                                           : EIO;
    close(fd);
    return code;
}

BluetoothRadio& SystemBluetoothRadio() {
    static RfkillRadio radio;
    return radio;
}

}  // namespace mv::platform
