#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "menu_pack.h"
#include "menu_test_packs.h"
#include "noting_menu.h"
#include "platform/scripts/input_script.h"
#include "platform/text/text.h"
#include "support/manual_clock.h"
#include "support/scoped_env.h"
#include "ui/menus/adm_base_dialog.h"

namespace mv::test {

// A dialog on one menu as every menu dialog starts: it loads its first menu, attaches it and
// sizes it; it notes the controls that reach OnControl and the size messages.
class MenuDialog : public CADMBaseDialog {
public:
    MenuDialog(platform::Display& display, std::u16string first, u32 flags = 0)
        : CADMBaseDialog(display), first_(std::move(first)), flags_(flags) {}
    ~MenuDialog() override { DetachMenu(); }

    bool OnInitDialog() override {
        CADMBaseDialog::OnInitDialog();
        menu.LoadMenu(first_, false);
        AttachMenu(&menu, flags_);
        const platform::Rect client = GetWindow()->ClientRect();
        ResizeMenu(client.right, client.bottom);
        return true;
    }
    i32 OnControl(MenuControl* control) override {
        controls.push_back(platform::Utf16ToUtf8(control->GetName()));
        return CADMBaseDialog::OnControl(control);
    }
    void OnSize(i32 cx, i32 cy) override {
        ++sizes;
        CADMBaseDialog::OnSize(cx, cy);
    }
    std::optional<platform::MemoryBitmap> CreatePaintBitmap(platform::HDC dc, i32 width,
                                                            i32 height) override {
        if (!buffered) return std::nullopt;
        return CADMBaseDialog::CreatePaintBitmap(dc, width, height);
    }

    NotingMenu menu;
    std::vector<std::string> controls;
    int sizes = 0;
    bool buffered = true;

private:
    std::u16string first_;
    u32 flags_;
};

// A headless screen whose main window runs `open` for the command 1 that a script posts, so that
// the lines after it play in the dialog's own loop; the test packs loaded.
struct MenuDialogHost {
    explicit MenuDialogHost(platform::Size size = {240, 320})
        : screen("MARAVEL_SCREEN", std::to_string(size.cx) + "x" + std::to_string(size.cy)),
          display(platform::MakeHeadlessBackend(), size) {
        display.MainWindow().SetHandler([this](platform::Window&, const platform::Message& m) {
            if (m.kind == platform::MessageKind::kPosted && m.wParam == 1 && open) open();
        });
    }
    // Plays "command 1" and then `script`, its lines numbered from 2; the error, empty when it
    // ran to its end.
    // `observer` hears of each line played.
    std::string Play(const std::string& script, const platform::ScriptStepObserver& observer = {}) {
        std::string error;
        const auto steps = platform::ParseInputScript("command 1\n" + script, error);
        if (!steps) return error;
        return platform::RunInputScript(display, clock, *steps, error, {}, observer) ? std::string()
                                                                                     : error;
    }

    ScopedEnv screen;
    MenuPack pack{MenuTestPack()};
    ManualClock clock;
    platform::Display display;
    std::function<void()> open;
};

}  // namespace mv::test
