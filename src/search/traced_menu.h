#pragma once

#include <string>
#include <type_traits>

#include "platform/device_trace.h"
#include "search/menu_trace_lines.h"

namespace mv {

// A menu of a full-screen dialog that traces its layout after every Load that succeeds (and a
// keyboard its geometry), so that a script can find the controls to tap.
template <typename Base>
class TracedMenu : public Base {
public:
    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override {
        const StatusCode code = Base::Load(left, top, right, bottom, flags);
        if (code != kStatusOk) return code;
        for (const std::string& line : MenuLayoutLines(*this))
            platform::DeviceTrace(line);
        if constexpr (std::is_base_of_v<VirtKeyboard, Base>)
            platform::DeviceTrace(KeyboardGeometryLine(*this));
        return code;
    }
};

}  // namespace mv
