#include "platform/ports/serial_port.h"

#include <charconv>
#include <cstdlib>

namespace mv::platform {

int SerialPortNumber(std::string_view deviceName) {
    std::string_view digits;
    if (deviceName.starts_with("\\\\.\\COM")) {
        digits = deviceName.substr(7);
    } else if (deviceName.starts_with("COM") && deviceName.ends_with(':')) {
        digits = deviceName.substr(3, deviceName.size() - 4);
    } else {
        return 0;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        number < 1) {
        return 0;
    }
    return number;
}

std::string SerialDevicePath(int portNumber) {
    const std::string variable = "MARAVEL_COM" + std::to_string(portNumber);
    if (const char* path = std::getenv(variable.c_str()); path != nullptr && *path != '\0')
        return path;
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}

}  // namespace mv::platform
