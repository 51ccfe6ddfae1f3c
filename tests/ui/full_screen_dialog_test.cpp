#include "ui/menus/full_screen_dialog.h"

#include <gtest/gtest.h>

#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/shell_bar.h"
#include "support/device_trace_lines.h"
#include "support/scoped_env.h"
#include "ui/menus/dialog_services.h"

namespace mv {
namespace {

// A full-screen dialog that notes its size messages and runs `inside` in its modal loop.
class SizedDialog : public CFullScreenDialog {
public:
    using CFullScreenDialog::CFullScreenDialog;
    void OnSize(i32 cx, i32 cy) override { sizes.push_back({cx, cy}); }
    bool OnInitDialog() override {
        return fullScreenAtStart ? CFullScreenDialog::OnInitDialog() : true;
    }

    std::vector<platform::Size> sizes;
    bool fullScreenAtStart = true;
};

struct FullScreenHost {
    test::ScopedEnv screen{"MARAVEL_SCREEN", "240x320"};
    platform::Display display{platform::MakeHeadlessBackend(), {240, 320}};

    // Runs the dialog with `inside` as its loop's only input.
    i32 Run(SizedDialog& dialog, const std::function<void()>& inside) {
        bool played = false;
        display.SetModalFeed([&] {
            if (!played) inside();
            played = true;
            return false;
        });
        const i32 result = dialog.DoModal();
        display.SetModalFeed({});
        return result;
    }
};

TEST(CFullScreenDialog, CoversTheScreenOverAHiddenTaskBarUntilItCloses) {
    FullScreenHost host;
    SizedDialog dialog(host.display);
    platform::Window& bar = host.display.TaskBar();
    const i32 result = host.Run(dialog, [&] {
        EXPECT_TRUE(dialog.IsFullScreen());
        EXPECT_FALSE(bar.IsVisible());
        EXPECT_EQ(dialog.GetWindow()->Placement(), (platform::Rect{0, 0, 240, 320}));
        const std::size_t sizes = dialog.sizes.size();
        dialog.SetFullScreen(true);
        EXPECT_EQ(dialog.sizes.size(), sizes);

        // Deactivated, it stays full screen; activated, it hides the task bar the shell showed
        // meanwhile and is sized again.
        dialog.OnActivate(platform::kWaInactive);
        EXPECT_TRUE(dialog.IsFullScreen());
        SetTaskbarHidden(dialog.GetWindow(), 0);
        ASSERT_TRUE(bar.IsVisible());
        dialog.OnActivate(platform::kWaActive);
        EXPECT_FALSE(bar.IsVisible());
        EXPECT_EQ(dialog.sizes.size(), sizes + 1);
    });
    EXPECT_EQ(result, static_cast<i32>(platform::kIdCancel));
    EXPECT_TRUE(bar.IsVisible());
    EXPECT_FALSE(dialog.IsFullScreen());
    ASSERT_FALSE(dialog.sizes.empty());
    EXPECT_EQ(dialog.sizes.front().cy, 320);
}

TEST(CFullScreenDialog, ADialogNeverFullScreenLeavesTheTaskBarAlone) {
    FullScreenHost host;
    platform::SHFullScreen(&host.display.MainWindow(), platform::kShfsHideTaskbar);
    SizedDialog dialog(host.display);
    dialog.fullScreenAtStart = false;
    host.Run(dialog, [] {});
    EXPECT_FALSE(host.display.TaskBar().IsVisible());
}

TEST(CFullScreenDialog, ItsGrantsOfTheHardwareButtonsPairUp) {
    FullScreenHost host;
    SetDialogServicesHost(
        {.codePage = {}, .hardwareButtons = [] { return HardwareButtonsState::kWanted; }});
    test::DeviceTraceLines device;
    {
        SizedDialog dialog(host.display);
        host.Run(dialog, [&] {
            EXPECT_EQ(device.lines, (std::vector<std::string>{"gx open ok", "gx open ok"}));
        });
    }
    EXPECT_EQ(device.lines, (std::vector<std::string>{"gx open ok", "gx open ok", "gx close ok"}));
    SetDialogServicesHost({});
}

}  // namespace
}  // namespace mv
