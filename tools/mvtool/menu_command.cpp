// mvtool menu: one full-screen menu run headless in a dialog of the menu dialogs' base on a
// manual clock, played by an input script, printing its layouts, firings and dispatches.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "commands.h"
#include "pack_options.h"
#include "platform/input_script.h"
#include "platform/manual_clock.h"
#include "platform/text.h"
#include "search/lang_manager_startup.h"
#include "ui/adm_base_dialog.h"
#include "ui/image_cache.h"
#include "ui/lang_manager.h"

namespace mv::tool {
namespace {

std::string Narrow(std::u16string_view text) {
    return platform::Utf16ToUtf8(text);
}

// The menu of the run: the controls it is told repeat, and a line for each layout and firing.
class ToolMenu : public AdvancedMenu {
public:
    ToolMenu(const std::set<std::u16string>& repeating, const u32& startTick)
        : repeating_(repeating), startTick_(startTick) {}

    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override {
        const StatusCode code = AdvancedMenu::Load(left, top, right, bottom, flags);
        if (code != kStatusOk) return code;
        std::printf("layout\t%s\t%d\t%d\t%zu\n", Narrow(GetMenuName()).c_str(), GetPageOffset(),
                    GetPageSize(), GetControls().size());
        for (std::size_t i = 0; i < GetControls().size(); ++i) {
            const MenuControl& control = *GetControls()[i];
            const platform::Rect& r = control.GetRect();
            std::printf("control\t%zu\t%s\t%d\t%d\t%d\t%d\t%d\t%s\n", i,
                        Narrow(control.GetName()).c_str(), static_cast<i32>(control.GetKind()),
                        r.left, r.top, r.right, r.bottom, Narrow(control.GetText()).c_str());
        }
        return code;
    }
    void OnKeyControl(MenuControl* control, StatusCode*) override {
        if (control == nullptr) return;
        std::printf("fired\t%s\t%u\t%u\n", Narrow(control->GetName()).c_str(),
                    control->GetRepeatCount(), platform::TickCount() - startTick_);
    }
    bool IsAutoRepeatControl(std::u16string_view name) override {
        return repeating_.contains(std::u16string(name));
    }

private:
    const std::set<std::u16string>& repeating_;
    const u32& startTick_;
};

// The dialog of the run, started as every menu dialog starts.
class ToolMenuDialog : public CADMBaseDialog {
public:
    ToolMenuDialog(platform::Display& display, std::u16string menuName, u32 flags,
                   const std::set<std::u16string>& repeating, std::string png)
        : CADMBaseDialog(display),
          menu(repeating, startTick_),
          menuName_(std::move(menuName)),
          flags_(flags),
          png_(std::move(png)) {}
    ~ToolMenuDialog() override { DetachMenu(); }

    bool OnInitDialog() override {
        startTick_ = platform::TickCount();
        CADMBaseDialog::OnInitDialog();
        menu.SetImageCache(&ImageCache::Instance());
        menu.LoadMenu(menuName_, false);
        AttachMenu(&menu, flags_);
        const platform::Rect client = GetWindow()->ClientRect();
        ResizeMenu(client.right, client.bottom);
        return true;
    }
    i32 OnControl(MenuControl* control) override {
        std::printf("dispatched\t%s\n", Narrow(control->GetName()).c_str());
        return CADMBaseDialog::OnControl(control);
    }
    void OnInputEnded() override {
        inputEnded = true;
        if (!png_.empty()) pngWritten = GetDisplay().GetScreen().WritePng(png_);
    }

    ToolMenu menu;
    bool inputEnded = false;
    bool pngWritten = true;

private:
    u32 startTick_ = 0;
    std::u16string menuName_;
    u32 flags_;
    std::string png_;
};

std::vector<platform::ScriptStep> ReadScript(const std::string& file) {
    std::vector<platform::ScriptStep> steps;
    if (file.empty()) return steps;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw UsageError{"cannot read " + file};
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = platform::ParseInputScript(text.str(), error);
    if (!parsed) throw UsageError{file + ": " + error};
    return *parsed;
}

}  // namespace

int RunMenu(Arguments& args) {
    if (args.Done() || args.Peek().starts_with("--")) throw UsageError{"menu: no menu given"};
    const std::string menuName(args.Take());
    PackOptions pack;
    platform::Size size{240, 320};
    u32 flags = 0;
    std::set<std::u16string> repeating;
    std::string scriptFile;
    std::string png;
    while (!args.Done()) {
        const std::string_view option = args.Take();
        if (pack.Take(args, option)) {
            continue;
        } else if (option == "--size") {
            const auto [width, height] = SplitPair(args.TakeValue(option), 'x', option);
            size = {ParseNumber(width, option, 1, platform::kLargestBitmapSide),
                    ParseNumber(height, option, 1, platform::kLargestBitmapSide)};
        } else if (option == "--flags") {
            flags =
                ParseNumber(args.TakeValue(option), option, 0u, std::numeric_limits<u32>::max());
        } else if (option == "--repeat") {
            repeating.insert(platform::Utf8ToUtf16(args.TakeValue(option)));
        } else if (option == "--script") {
            scriptFile = std::string(args.TakeValue(option));
        } else if (option == "--png") {
            png = std::string(args.TakeValue(option));
        } else {
            ThrowUnknownOption(option);
        }
    }
    std::vector<platform::ScriptStep> steps = ReadScript(scriptFile);

    // The screen metrics of the dialogs read the screen's size from here.
    const std::string screen = std::to_string(size.cx) + "x" + std::to_string(size.cy);
    setenv("MARAVEL_SCREEN", screen.c_str(), 1);
    LangManagerStartup(pack.packs, pack.language);
    const std::u16string wideName = platform::Utf8ToUtf16(menuName);
    if (LangManager::Instance().FindDocument(u"menu", wideName) == nullptr) {
        std::fprintf(stderr, "mvtool: no menu %s\n", menuName.c_str());
        return 1;
    }

    platform::ManualClock clock;
    platform::Display display(platform::MakeHeadlessBackend(), size);
    ToolMenuDialog dialog(display, wideName, flags, repeating, png);
    // The dialog opens from the main window, so that every line plays in its own loop.
    constexpr u32 kOpenDialog = 1;
    i32 result = 0;
    display.MainWindow().SetHandler([&](platform::Window&, const platform::Message& message) {
        if (message.kind == platform::MessageKind::kPosted && message.wParam == kOpenDialog)
            result = dialog.DoModal();
    });
    platform::ScriptStep open;
    open.kind = platform::ScriptStep::Kind::kCommand;
    open.command = kOpenDialog;
    steps.insert(steps.begin(), open);
    std::string error;
    const bool played = platform::RunInputScript(
        display, clock, steps, error, {}, [&](const platform::ScriptStep& step) {
            if (step.line == 0) return true;
            if (dialog.Ended()) return false;
            const MenuControl* current = dialog.menu.GetCurrentControl();
            std::printf("step\t%zu\t%s\t%d\t%s\t%zu\n", step.line,
                        Narrow(dialog.menu.GetMenuName()).c_str(), dialog.menu.GetPageOffset(),
                        current != nullptr ? Narrow(current->GetName()).c_str() : "-",
                        dialog.menu.GetHistory().size());
            return true;
        });
    if (!dialog.inputEnded) std::printf("end\t%d\n", result);
    std::fflush(stdout);
    if (!played) {
        std::fprintf(stderr, "mvtool: %s\n", error.c_str());
        return 2;
    }
    if (const std::optional<StatusCode> failure = dialog.GetMenuError()) {
        std::fprintf(stderr, "mvtool: menu error 0x%08X in %s\n", static_cast<u32>(*failure),
                     Narrow(dialog.menu.GetMenuName()).c_str());
        return 1;
    }
    if (!dialog.pngWritten) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", png.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
