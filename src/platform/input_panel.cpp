#include "platform/input_panel.h"

#include <string>

#include "platform/device_trace.h"

namespace mv::platform {
namespace {

const char* SipStateName(SipState state) {
    switch (state) {
        case SipState::kUp:
            return "up";
        case SipState::kDown:
            return "down";
        case SipState::kForceDown:
            return "forcedown";
        case SipState::kInputDialog:
            return "inputdialog";
        default:
            return "unchanged";
    }
}

}  // namespace

bool SipShowIM(u32 flags) {
    DeviceTrace((flags & kSipfOn) != 0 ? "sip on" : "sip off");
    return true;
}

bool SHSipPreference(HWND, SipState state) {
    DeviceTrace(std::string("sip ") + SipStateName(state));
    return true;
}

}  // namespace mv::platform
