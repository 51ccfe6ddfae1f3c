#include "platform/window/message_beep.h"

#include <string>

#include "platform/device/device_trace.h"
#include "platform/window/window.h"

namespace mv::platform {

bool MessageBeep(u32 type) {
    DeviceTrace("beep " + std::to_string(type));
    Display* display = LiveDisplay();
    if (display == nullptr || !display->HasUser()) return true;
    return display->Beep();
}

}  // namespace mv::platform
