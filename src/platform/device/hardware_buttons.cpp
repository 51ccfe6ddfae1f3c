#include "platform/device/hardware_buttons.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/device/device_trace.h"

namespace mv::platform {
namespace {

std::atomic<bool> buttonsTaken{false};

bool ButtonsRefused() {
    const char* value = std::getenv("MARAVEL_GX");
    return value != nullptr && std::string_view(value) == "fail";
}

bool TraceGx(std::string_view what, bool ok) {
    DeviceTrace(std::string("gx ").append(what).append(ok ? " ok" : " failed"));
    return ok;
}

}  // namespace

bool GXOpenInput() {
    const bool ok = !ButtonsRefused();
    if (ok) buttonsTaken = true;
    return TraceGx("open", ok);
}

bool GXCloseInput() {
    return TraceGx("close", buttonsTaken.exchange(false));
}

}  // namespace mv::platform
