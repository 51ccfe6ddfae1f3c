#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/device/debug_output.h"

namespace mv::test {

// Collects the debugger output for the life of the object.
class DebugOutputCapture {
public:
    DebugOutputCapture() {
        platform::SetDebugOutputHook([this](std::string_view text) { text_ += text; });
    }
    ~DebugOutputCapture() { platform::SetDebugOutputHook(nullptr); }
    DebugOutputCapture(const DebugOutputCapture&) = delete;
    DebugOutputCapture& operator=(const DebugOutputCapture&) = delete;

    // Everything written so far, and forgets it.
    std::string Take() { return std::exchange(text_, {}); }

private:
    std::string text_;
};

}  // namespace mv::test
