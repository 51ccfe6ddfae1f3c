#include "platform/device/hardware_buttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/device_trace.h"
#include "support/scoped_env.h"

namespace mv::platform {
namespace {

TEST(HardwareButtons, AreTakenUnlessTheDeviceRefusesAndGivenBackOnlyWhenHeld) {
    std::vector<std::string> trace;
    SetDeviceTraceHook([&](std::string_view line) { trace.emplace_back(line); });
    const struct {
        std::optional<std::string> gx;
        bool (*call)();
        bool ok;
        const char* line;
    } steps[] = {
        {std::nullopt, GXOpenInput, true, "gx open ok"},
        {std::nullopt, GXCloseInput, true, "gx close ok"},
        {std::nullopt, GXCloseInput, false, "gx close failed"},
        {"fail", GXOpenInput, false, "gx open failed"},
        {"fail", GXCloseInput, false, "gx close failed"},
        {"other", GXOpenInput, true, "gx open ok"},
        // Held buttons go back even where a new opening would be refused.
        {"fail", GXCloseInput, true, "gx close ok"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.line);
        const test::ScopedEnv gx("MARAVEL_GX", step.gx);
        trace.clear();
        EXPECT_EQ(step.call(), step.ok);
        EXPECT_EQ(trace, std::vector<std::string>{step.line});
    }
    SetDeviceTraceHook(nullptr);
}

}  // namespace
}  // namespace mv::platform
