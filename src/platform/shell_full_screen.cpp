#include "platform/shell_full_screen.h"

#include <string>

#include "platform/device_trace.h"

namespace mv::platform {

i32 SHFullScreen(HWND window, u32 flags) {
    if (window == nullptr) return 0;
    DeviceTrace("shfullscreen " + std::to_string(flags));
    return 1;
}

}  // namespace mv::platform
