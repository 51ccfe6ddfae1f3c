#include "ui/menus/dialog_services.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/device/device_trace.h"
#include "support/scoped_env.h"

namespace mv {
namespace {

// The device's lines that the services made, from the making of the object to its end.
class DeviceLines {
public:
    DeviceLines() {
        platform::SetDeviceTraceHook([this](std::string_view line) { lines_.emplace_back(line); });
    }
    ~DeviceLines() { platform::SetDeviceTraceHook(nullptr); }
    DeviceLines(const DeviceLines&) = delete;
    DeviceLines& operator=(const DeviceLines&) = delete;

    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

using State = HardwareButtonsState;

TEST(DialogServices, TheDialogsTakeTheButtonsOnlyWhereTheDocumentWantsThemAndCountTheirGrants) {
    struct Step {
        enum { kOpen, kClose } call;
        State state;
        std::optional<std::string> gx;
        // What Open returns; unused for Close.
        i32 result;
        std::vector<std::string> device;
        u32 count;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"two dialogs: the buttons go back at the second close",
         {{Step::kOpen, State::kWanted, {}, 1, {"gx open ok"}, 1},
          {Step::kOpen, State::kWanted, {}, 1, {"gx open ok"}, 2},
          {Step::kClose, State::kWanted, {}, 0, {}, 1},
          {Step::kClose, State::kWanted, {}, 0, {"gx close ok"}, 0}}},
        {"a close with nothing counted still gives the buttons back",
         {{Step::kClose, State::kWanted, {}, 0, {"gx close failed"}, 0}}},
        {"a refused grant is not counted",
         {{Step::kOpen, State::kWanted, "fail", 0, {"gx open failed"}, 0}}},
        {"not wanted: nothing",
         {{Step::kOpen, State::kNotWanted, {}, 0, {}, 0},
          {Step::kClose, State::kNotWanted, {}, 0, {}, 0}}},
        {"taken by the document: nothing, and the document keeps them",
         {{Step::kOpen, State::kTakenByDocument, {}, 0, {}, 0},
          {Step::kClose, State::kTakenByDocument, {}, 0, {}, 0}}},
        {"the document takes them between a dialog's open and close: the dialog's grant stays",
         {{Step::kOpen, State::kWanted, {}, 1, {"gx open ok"}, 1},
          {Step::kClose, State::kTakenByDocument, {}, 0, {}, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceLines device;
        HardwareButtonGrants grants;
        for (const Step& step : c.steps) {
            const test::ScopedEnv gx("MARAVEL_GX", step.gx);
            if (step.call == Step::kOpen) {
                EXPECT_EQ(grants.Open(step.state), step.result);
            } else {
                grants.Close(step.state);
            }
            EXPECT_EQ(device.Take(), step.device);
            EXPECT_EQ(grants.Count(), step.count);
        }
    }
}

TEST(DialogServices, TheProcessGrantsFollowTheStateTheProgramTellsAndTheCodePageItChose) {
    State state = State::kWanted;
    SetDialogServicesHost(
        {.codePage = [] { return 1251; }, .hardwareButtons = [&] { return state; }});
    DeviceLines device;
    EXPECT_EQ(GetCodePage(), 1251);
    EXPECT_EQ(OpenHardwareButtons(), 1);
    state = State::kNotWanted;
    CloseHardwareButtons();
    EXPECT_EQ(device.Take(), std::vector<std::string>{"gx open ok"});
    state = State::kWanted;
    CloseHardwareButtons();
    EXPECT_EQ(device.Take(), std::vector<std::string>{"gx close ok"});

    SetDialogServicesHost({});
    const test::ScopedEnv codePage("MARAVEL_CODEPAGE", "1252");
    EXPECT_EQ(GetCodePage(), 1252);
    EXPECT_EQ(OpenHardwareButtons(), 0);
    EXPECT_TRUE(device.Take().empty());
}

TEST(DialogServices, FontSizesAreCutTowardZero) {
    const struct {
        i32 points;
        // Logical heights at these dots per inch; none: pixels.
        std::optional<i32> dpi;
        i32 a;
        i32 b;
    } cases[] = {
        {7, std::nullopt, 5, 3},
        {0, std::nullopt, 0, 0},
        {21, std::nullopt, 15, 10},
        {-7, std::nullopt, -5, -3},
        {14, std::nullopt, 10, 6},
        // 7 x 5/7 x -72 / 96 = -3.75; 7 x 10/21 x -72 / 96 = -2.5.
        {7, 96, -3, -2},
        {21, 72, -15, -10},
        {14, 192, -3, -2},
        {10, 96, -5, -3},
        {0, 96, 0, 0},
        {10, 0, 0, 0},
        {10, -96, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " at " + std::to_string(c.dpi.value_or(-1)));
        i32 a = -99;
        i32 b = -99;
        const i32 result =
            c.dpi ? PointsToLogicalHeight(c.points, *c.dpi, a, b) : PointsToPixels(c.points, a, b);
        EXPECT_EQ(result, c.b);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST(DialogServices, TheTaskBarIsHiddenAndShownWithItsTwoNeighbours) {
    platform::Display display(platform::MakeHeadlessBackend(), {240, 320});
    platform::HWND window = &display.MainWindow();
    ASSERT_TRUE(display.TaskBar().IsVisible());
    EXPECT_EQ(SetTaskbarHidden(window, 1), 1);
    EXPECT_FALSE(display.TaskBar().IsVisible());
    EXPECT_EQ(SetTaskbarHidden(window, 7), 1);
    EXPECT_FALSE(display.TaskBar().IsVisible());
    EXPECT_EQ(SetTaskbarHidden(window, 0), 1);
    EXPECT_TRUE(display.TaskBar().IsVisible());
    EXPECT_EQ(SetTaskbarHidden(nullptr, 1), 0);
}

TEST(DialogServices, TheScreenIsTheDevicesFromItsCorner) {
    const struct {
        std::optional<std::string> screen;
        i32 width;
        i32 height;
    } cases[] = {
        {std::nullopt, 240, 320},
        {"480x640", 480, 640},
        {"640x480", 640, 480},
        {"wide", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.value_or("unset"));
        const test::ScopedEnv screen("MARAVEL_SCREEN", c.screen);
        const ScreenMetrics& metrics = GetScreenMetrics();
        EXPECT_EQ(metrics.GetWidth(), c.width);
        EXPECT_EQ(metrics.GetHeight(), c.height);
        EXPECT_EQ(metrics.GetLeft(), 0);
        EXPECT_EQ(metrics.GetTop(), 0);
    }
}

}  // namespace
}  // namespace mv
