// maravel [DOCUMENT]: the map on the device's screen, in a window or headless.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/shell/maravel_app.h"
#include "app/shell/program_script_lines.h"
#include "app/shell/program_start.h"
#include "platform/device/memory_pressure_monitor.h"
#include "platform/files/program_folder.h"
#include "platform/sdl/sdl_device.h"
#include "platform/text/text.h"
#include "platform/window/window.h"
#include "replay/current_receiver.h"
#include "ui/menus/menu_trace.h"

using namespace mv;

int main(int argc, char** argv) {
    ProgramStart start("maravel");
    if (const std::optional<int> status = start.ReadCommandLine(argc, argv)) return *status;
    platform::InstallSdlDevice();
    if (const std::optional<int> status = start.ReadScriptAndMakeFolder()) return *status;
    if (const std::optional<int> status = start.ClaimOneInstance()) return *status;
    if (const std::optional<int> status = start.OpenScreen()) return *status;
    platform::Display& display = start.Screen();
    // Made after the clock, the receiver's feed and the display, and so gone before them: the
    // document's threads use them until it stops.
    MaravelApp app;
    std::optional<std::u16string> document;
    // Made absolute, so that the map named for the next start is found from any folder.
    std::error_code absoluteError;
    if (start.DocumentArgument())
        document = platform::Utf8ToUtf16(
            std::filesystem::absolute(*start.DocumentArgument(), absoluteError).string());
    std::string error;
    if (!app.InitInstance(display, document, error)) return start.Fail(error, 1);
    if (tool::NmeaFeed* feed = start.Feed())
        feed->Attach(std::make_unique<tool::CurrentReceiver>(app.Document()->context), [&app] {
            MaravelDoc* doc = app.Document();
            return doc == nullptr || doc->traffic.Resting();
        });
    // The system's word that memory runs low, as the kernel gives it; a headless run, whose
    // every step its script makes, hears it only from its script's "hibernate".
    std::optional<platform::MemoryPressureMonitor> memoryPressure;
    if (!start.Headless())
        memoryPressure.emplace([&display] { display.PostMessage(platform::kWmHibernate, 0); });
    start.MainWindowShown();
    AddProgramScriptLines(app);
    app.ShowFirstScreen();
    const platform::ScriptMenuPlayer menus = [&app](std::span<const std::u16string> texts) {
        return app.PlayMenuPath(texts);
    };
    const auto closeMainWindow = [&app] {
        app.CancelOpenMenus();
        return !app.MainWindowOpen() || app.CloseMainWindow();
    };
    // The full-screen dialogs trace their menus after each line played in them.
    const platform::ScriptStepObserver steps = [](const platform::ScriptStep& step) {
        TraceMenuStep(step.line);
        return true;
    };
    const int result = start.Run(closeMainWindow, menus, steps);
    start.MainWindowClosed();
    app.ExitInstance();
    return result;
}
