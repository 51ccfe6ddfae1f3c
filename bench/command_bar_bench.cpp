// The command bar and its menus at 480 x 640 pixels and 192 dots per inch: opening the menu
// and its View submenu with the paint that shows them (goal: under 3 ms), a paint of the bar
// alone and the bars' share of a frame's paint (goals: under 0.3 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "app/resources/command_ids.h"
#include "app/resources/menus.h"
#include "app/resources/toolbars.h"
#include "app/shell/main_frame.h"
#include "app/shell/ui_code_page.h"
#include "platform/widgets/menus/command_bar.h"
#include "platform/widgets/menus/menu_path_player.h"
#include "platform/window/screen.h"

namespace {

using namespace mv;

constexpr platform::Size kScreen{480, 640};

struct BenchBar {
    platform::Screen screen{kScreen};
    platform::CommandBar bar{kScreen, LoadMenuResource(kMainMenu).value(),
                             LoadToolbarResource(ToolbarForScreen(kScreen)).value(),
                             platform::MenuMetricsForDpi(192)};
};

void OpenViewMenu(benchmark::State& state) {
    BenchBar b;
    b.bar.SetCommandStates([](u32) { return std::optional(platform::CommandState{}); });
    const auto dc = b.screen.GetDC();
    const std::vector<std::u16string> view{u"Menu", u"View"};
    for (auto _ : state) {
        const platform::MenuPathResult result = platform::PlayMenuPath(b.bar, view);
        b.bar.Paint(dc.get());
        benchmark::DoNotOptimize(result);
        b.bar.CloseMenu();
    }
}
BENCHMARK(OpenViewMenu)->Unit(benchmark::kMillisecond);

void PaintCommandBar(benchmark::State& state) {
    BenchBar b;
    b.bar.CheckButton(kCommandPosition, true);
    const auto dc = b.screen.GetDC();
    for (auto _ : state) {
        b.bar.Paint(dc.get());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PaintCommandBar)->Unit(benchmark::kMicrosecond);

}  // namespace

// A frame's paint at 480 x 640 in which only the task bar and the command bar were invalid:
// their paint, then the screen composed and shown.
void PaintFrameBars(benchmark::State& state) {
    SetUiCodePage(kEnglishCodePage);
    setenv("MARAVEL_DPI", "192", 1);
    platform::Display display(platform::MakeHeadlessBackend(), kScreen);
    MainFrame frame(display);
    if (!frame.OnCreate()) {
        state.SkipWithError("no command bar");
        return;
    }
    frame.CheckToolbarButton(kCommandPosition, true);
    display.PumpMessages();
    for (auto _ : state) {
        display.TaskBar().Invalidate();
        frame.CommandBar()->BarWindow().Invalidate();
        display.PumpMessages();
    }
}
BENCHMARK(PaintFrameBars)->Unit(benchmark::kMicrosecond);
