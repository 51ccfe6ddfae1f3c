// The input panel, which there is none of here: its calls only say what was asked of them.
#include "platform/input_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/device_trace.h"

namespace mv::platform {
namespace {

TEST(InputPanel, EachCallSucceedsAndSaysWhatWasAsked) {
    const struct {
        std::function<bool()> call;
        std::string line;
    } cases[] = {
        {[] { return SipShowIM(kSipfOn); }, "sip on"},
        {[] { return SipShowIM(kSipfOff); }, "sip off"},
        {[] { return SHSipPreference(nullptr, SipState::kUp); }, "sip up"},
        {[] { return SHSipPreference(nullptr, SipState::kForceDown); }, "sip forcedown"},
    };
    for (const auto& c : cases) {
        std::string said;
        SetDeviceTraceHook([&said](std::string_view line) { said = line; });
        EXPECT_TRUE(c.call()) << c.line;
        EXPECT_EQ(said, c.line);
    }
    SetDeviceTraceHook(nullptr);
}

}  // namespace
}  // namespace mv::platform
