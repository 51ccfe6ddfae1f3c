// mvtool menu: one full-screen menu (with a control bar, or a keyboard) run headless in a dialog of
// the menu dialogs' base on a manual clock, played by an input script, printing its layouts,
// firings and dispatches.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "commands.h"
#include "keyboard_content.h"
#include "keyboard_lines.h"
#include "pack_options.h"
#include "platform/scripts/input_script.h"
#include "platform/text/text.h"
#include "platform/time/manual_clock.h"
#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"
#include "search/virt_keyboard.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/adm_base_dialog.h"
#include "ui/menus/menu_trace.h"

namespace mv::tool {
namespace {

// The menu of the run: the controls it is told repeat, and a line for each layout and firing.
// A keyboard adds its geometry to each layout and prints a key as it fires, before it is typed.
template <typename Base>
class ToolMenu : public Base {
public:
    ToolMenu(const std::set<std::u16string>& repeating, const u32& startTick)
        : repeating_(repeating), startTick_(startTick) {}

    StatusCode Load(i32 left, i32 top, i32 right, i32 bottom, u32 flags) override {
        const StatusCode code = Base::Load(left, top, right, bottom, flags);
        if (code != kStatusOk) return code;
        for (const std::string& line : MenuLayoutLines(*this))
            std::printf("%s\n", line.c_str());
        if constexpr (std::is_base_of_v<VirtKeyboard, Base>) PrintKeyboardGeometry(*this);
        return code;
    }
    void OnKeyControl(MenuControl* control, StatusCode* result) override {
        if (control == nullptr) return;
        std::printf("fired\t%s\t%u\t%u\n", platform::Utf16ToUtf8(control->GetName()).c_str(),
                    control->GetRepeatCount(), platform::TickCount() - startTick_);
        Base::OnKeyControl(control, result);
    }
    bool IsAutoRepeatControl(std::u16string_view name) override {
        return repeating_.contains(std::u16string(name)) || Base::IsAutoRepeatControl(name);
    }

private:
    const std::set<std::u16string>& repeating_;
    const u32& startTick_;
};

// Which menu the run's dialog holds, and what a keyboard is given before its first Load.
struct MenuKind {
    bool extended = false;
    std::u16string controlButtons;
    bool keyboard = false;
    bool t9 = false;
    std::string content;
    std::u16string group;
    bool ticks = false;
};

// The dialog of the run, started as every menu dialog starts.
class ToolMenuDialog : public CADMBaseDialog {
public:
    ToolMenuDialog(platform::Display& display, std::u16string menuName, u32 flags,
                   const std::set<std::u16string>& repeating, std::string png, const MenuKind& kind,
                   ContentIndex* content)
        : CADMBaseDialog(display),
          menu(MakeMenu(kind, repeating)),
          keyboard(dynamic_cast<VirtKeyboard*>(menu.get())),
          content_(content),
          kind_(kind),
          menuName_(std::move(menuName)),
          flags_(flags),
          png_(std::move(png)) {}
    ~ToolMenuDialog() override { DetachMenu(); }

    bool OnInitDialog() override {
        startTick_ = platform::TickCount();
        CADMBaseDialog::OnInitDialog();
        menu->SetImageCache(&ImageCache::Instance());
        if (auto* extended = dynamic_cast<AdvancedMenuEx*>(menu.get()))
            extended->SetControlButtonsName(kind_.controlButtons);
        if (keyboard != nullptr) PrepareKeyboard();
        menu->LoadMenu(menuName_, false);
        AttachMenu(menu.get(), flags_);
        const platform::Rect client = GetWindow()->ClientRect();
        ResizeMenu(client.right, client.bottom);
        PaintAndPrint();
        return true;
    }
    i32 OnControl(MenuControl* control) override {
        std::printf("dispatched\t%s\n", platform::Utf16ToUtf8(control->GetName()).c_str());
        return CADMBaseDialog::OnControl(control);
    }
    void OnInputEnded() override {
        inputEnded = true;
        if (!png_.empty()) pngWritten = GetDisplay().GetScreen().WritePng(png_);
    }
    // Paints the menu over the client area now, and prints the keyboard's state as that paint
    // left it.
    void PaintAndPrint() {
        if (platform::Window* window = GetWindow(); window != nullptr && !Ended()) {
            const platform::Rect client = window->ClientRect();
            const std::unique_ptr<platform::DeviceContext> dc = window->GetDC();
            menu->Draw(dc.get(), 0, 0, client.right, client.bottom);
        }
        if (keyboard != nullptr) PrintKeyboardState(*keyboard, content_);
    }

    std::unique_ptr<AdvancedMenu> menu;
    VirtKeyboard* keyboard = nullptr;
    bool inputEnded = false;
    bool pngWritten = true;

private:
    std::unique_ptr<AdvancedMenu> MakeMenu(const MenuKind& kind,
                                           const std::set<std::u16string>& repeating) {
        if (kind.keyboard) return std::make_unique<ToolMenu<VirtKeyboard>>(repeating, startTick_);
        if (kind.extended) return std::make_unique<ToolMenu<AdvancedMenuEx>>(repeating, startTick_);
        return std::make_unique<ToolMenu<AdvancedMenu>>(repeating, startTick_);
    }
    void PrepareKeyboard() {
        keyboard->SetT9Mode(kind_.t9);
        if (content_ == nullptr) return;
        if (kind_.ticks) ticks_.assign(content_->Count(), 0);
        keyboard->SetContent(content_, kind_.group, kind_.ticks ? ticks_.data() : nullptr);
    }

    u32 startTick_ = 0;
    ContentIndex* content_;
    const MenuKind& kind_;
    std::vector<u8> ticks_;
    std::u16string menuName_;
    u32 flags_;
    std::string png_;
};

// The options that choose the menu's kind.
OptionTable MenuKindOptions(MenuKind& kind) {
    return {
        Switch("--ex", "the menu carries its bar of control buttons", kind.extended),
        Valued("--set", "NAME", "imposes a shared set of control buttons",
               [&kind](std::string_view value) {
                   kind.controlButtons = platform::Utf8ToUtf16(value);
               }),
        Switch("--keyboard", "the menu is the on-screen keyboard", kind.keyboard),
        Switch("--t9", "the keyboard types with T9 keys", kind.t9),
        Valued("--content", "ARCHIVE", "the keyboard lists the names of a map, as search does",
               kind.content),
        Valued("--group", "G", "the group of names the keyboard lists",
               [&kind](std::string_view value) { kind.group = platform::Utf8ToUtf16(value); }),
        Switch("--ticks", "the keyboard shows which names were ticked", kind.ticks),
    };
}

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
    std::string menuName;
    PackOptions pack;
    platform::Size size{240, 320};
    u32 flags = 0;
    std::set<std::u16string> repeating;
    std::string scriptFile;
    std::string png;
    MenuKind kind;
    const OptionTable own{
        Valued("--size", "WxH", "the screen's width and height in pixels (240x320)",
               [&size](std::string_view value) {
                   const auto [width, height] = SplitPair(value, 'x', "--size");
                   size = {ParseNumber(width, "--size", 1, platform::kLargestBitmapSide),
                           ParseNumber(height, "--size", 1, platform::kLargestBitmapSide)};
               }),
        Valued("--flags", "N", "the menu dialog's flags",
               [&flags](std::string_view value) {
                   flags = ParseNumber(value, "--flags", 0u, std::numeric_limits<u32>::max());
               }),
        Valued("--repeat", "NAME", "control NAME repeats while held (again for more)",
               [&repeating](std::string_view value) {
                   repeating.insert(platform::Utf8ToUtf16(value));
               }),
        Valued("--script", "FILE", "runs the script lines of FILE on the dialog", scriptFile),
        Valued("--png", "FILE", "writes the screen to FILE when the script ends", png),
    };
    ReadOptions(args, Joined({pack.Options(), own, MenuKindOptions(kind)}),
                [&menuName](std::string_view word) {
                    if (!menuName.empty()) ThrowUnexpected(word);
                    menuName = word;
                });
    if (menuName.empty()) throw UsageError{"menu: no menu given"};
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

    KeyboardContent content;
    ContentIndex* index = nullptr;
    if (!kind.content.empty()) {
        index = content.Open(kind.content);
        if (index == nullptr) {
            std::fprintf(stderr, "mvtool: cannot open %s\n", kind.content.c_str());
            return 1;
        }
        if (kind.group.empty()) kind.group = ContentEnumerator::StreetWord();
    }

    platform::ManualClock clock;
    platform::Display display(platform::MakeHeadlessBackend(), size);
    ToolMenuDialog dialog(display, wideName, flags, repeating, png, kind, index);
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
            std::printf("%s\n", MenuStepLine(step.line, *dialog.menu).c_str());
            dialog.PaintAndPrint();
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
                     platform::Utf16ToUtf8(dialog.menu->GetMenuName()).c_str());
        return 1;
    }
    if (!dialog.pngWritten) {
        std::fprintf(stderr, "mvtool: cannot write %s\n", png.c_str());
        return 1;
    }
    return 0;
}

}  // namespace mv::tool
