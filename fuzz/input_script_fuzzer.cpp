// Input scripts of the headless program over arbitrary texts: read, then played on a small
// headless display whose window keeps a timer running, so that waits fire its ticks and shows a
// message box for each command, so that boxes that wait play the lines after, with a command bar
// whose menu the menu lines tap. Screen shots are left out: they would write files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scripts/input_script.h"
#include "platform/scripts/scripted_choices.h"
#include "platform/widgets/dialogs/message_box.h"
#include "platform/widgets/menus/menu_path_player.h"

namespace {

using namespace mv::platform;

constexpr MenuTemplateLine kFuzzedMenu[] = {
    MenuPopup(u"Menu"),
    MenuCommand(u"&Open", 1),
    MenuSeparator(),
    MenuPopup(u"View"),
    MenuCommand(u"Zoom In", 2),
    MenuPopup(u"Scale"),
    MenuCommand(u"1 : 5 000", 3),
    MenuEnd(),
    MenuEnd(),
    MenuCommand(u"Выход", 4),
    MenuEnd(),
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto steps = ParseInputScript(text, error);
    if (!steps) return 0;
    std::erase_if(*steps, [](const ScriptStep& s) { return s.kind == ScriptStep::Kind::kShot; });
    ManualClock clock;
    Display display(MakeHeadlessBackend(), {16, 16});
    display.MainWindow().SetTimer(1, 1000);
    display.MainWindow().SetHandler([](Window& window, const Message& m) {
        if (m.kind == MessageKind::kStylusDown) SetCapture(&window);
        if (m.kind == MessageKind::kPosted) MessageBoxW(u"?", u"", static_cast<mv::u32>(m.wParam));
        window.GetDC();
    });
    CommandBar bar({16, 16}, LoadMenu(kFuzzedMenu).value_or(Menu{}), ToolbarTemplate{},
                   MenuMetricsForDpi(96));
    RunInputScript(display, clock, *steps, error, [&bar](std::span<const std::u16string> path) {
        return PlayMenuPath(bar, path);
    });
    // Answers that no box took would pile up from one input to the next.
    ClearMessageBoxAnswers();
    ClearScriptedChoices();
    return 0;
}
