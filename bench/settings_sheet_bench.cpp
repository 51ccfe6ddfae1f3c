// The settings sheet at 480 x 640 pixels, headless: opened on its first page, then each of the
// other four shown in turn, every page painted, and the sheet cancelled (goal: under 20 ms).
#include <benchmark/benchmark.h>

#include "app/document/maravel_doc.h"
#include "app/settings_pages/settings_sheet.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "platform/widgets/dialogs/property_sheet.h"

namespace {

using namespace mv;

constexpr platform::Size kScreen{480, 640};
constexpr u32 kPages = 5;

void ShowEverySettingsPage(benchmark::State& state) {
    SetUiCodePage(kEnglishCodePage);
    platform::Display display(platform::MakeHeadlessBackend(), kScreen);
    MaravelDoc doc;
    MaravelView view(doc, display.MainWindow(), false);
    view.OnSize(kScreen.cx, kScreen.cy);
    u32 next = 0;
    display.SetModalFeed([&] {
        // Each step is painted before the next one comes.
        display.PumpMessages();
        if (next < kPages) {
            platform::PressDialogControl(platform::kFirstPropertySheetTab + next++);
        } else {
            platform::PressDialogControl(platform::kIdCancel);
        }
        return true;
    });
    for (auto _ : state) {
        next = 1;
        RunSettingsSheet(doc);
    }
    display.SetModalFeed({});
}
BENCHMARK(ShowEverySettingsPage)->Unit(benchmark::kMillisecond);

}  // namespace
