// maravel [DOCUMENT]: the map on the device's screen, in a window or headless.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/device_reports.h"
#include "app/shell/help_and_version.h"
#include "app/shell/maravel_app.h"
#include "app/shell/program_script_lines.h"
#include "platform/headless_clock.h"
#include "platform/input_script.h"
#include "platform/memory_pressure_monitor.h"
#include "platform/one_instance.h"
#include "platform/program_folder.h"
#include "platform/program_loop.h"
#include "platform/sdl/sdl_device.h"
#include "platform/text.h"
#include "platform/window.h"
#include "replay/current_receiver.h"
#include "replay/nmea_feed.h"
#include "ui/menus/menu_trace.h"

using namespace mv;

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: maravel [DOCUMENT]\n");
        return 1;
    }
    if (argc == 2) {
        if (const std::optional<std::string> answer = AnswerToArgument("maravel", argv[1])) {
            std::fputs(answer->c_str(), stdout);
            return 0;
        }
        if (const std::optional<std::string> refusal = RefusalOfArgument("maravel", argv[1])) {
            std::fputs(refusal->c_str(), stderr);
            return 2;
        }
    }
    platform::InstallSdlDevice();
    const bool headless = platform::EnvIs("MARAVEL_VIDEO", "headless");
    std::optional<platform::HeadlessScript> script;
    if (headless && !platform::ReadHeadlessScript("maravel", script)) return 2;
    platform::MakeProgramFolder();
    // Before anything else is said or written: a start that the first instance answers leaves no
    // trace of itself but the line that says why it ended.
    platform::OneInstance instance(platform::ProgramInstanceName());
    if (instance.Claim() == platform::InstanceClaim::kAnswered) {
        std::fputs("maravel: already running on this program folder: its window comes forward\n",
                   stderr);
        return -1;
    }
    std::string error;
    // Headless time is the script's: it moves only by its waits, unless MARAVEL_SPEEDUP runs
    // it at a multiple of the wall's pace. A recorded NMEA file may stand for the receiver.
    std::optional<platform::HeadlessClock> clock;
    std::unique_ptr<tool::NmeaFeed> feed;
    if (headless) {
        const std::optional<platform::HeadlessTimeSettings> time =
            platform::ReadHeadlessTimeSettings(error);
        if (!time) {
            std::fprintf(stderr, "maravel: %s\n", error.c_str());
            return 2;
        }
        clock.emplace(*time);
        if (const char* nmea = std::getenv("MARAVEL_NMEA")) {
            feed = tool::NmeaFeed::Open(nmea, *clock, error);
            if (!feed) {
                std::fprintf(stderr, "maravel: %s\n", error.c_str());
                return 2;
            }
        }
    }
    TraceDeviceReports();

    int status = 0;
    const std::unique_ptr<platform::Display> screen =
        platform::OpenProgramDisplay("maravel", status);
    if (!screen) return status;
    platform::Display& display = *screen;
    // Made after the clock, the receiver's feed and the display, and so gone before them: the
    // document's threads use them until it stops.
    MaravelApp app;
    std::optional<std::u16string> document;
    // Made absolute, so that the map named for the next start is found from any folder.
    std::error_code absoluteError;
    if (argc == 2)
        document =
            platform::Utf8ToUtf16(std::filesystem::absolute(argv[1], absoluteError).string());
    if (!app.InitInstance(display, document, error)) {
        std::fprintf(stderr, "maravel: %s\n", error.c_str());
        return 1;
    }
    if (feed)
        feed->Attach(std::make_unique<tool::CurrentReceiver>(app.Document()->context), [&app] {
            MaravelDoc* doc = app.Document();
            return doc == nullptr || doc->traffic.Resting();
        });
    // The system's word that memory runs low, as the kernel gives it; a headless run, whose
    // every step its script makes, hears it only from its script's "hibernate".
    std::optional<platform::MemoryPressureMonitor> memoryPressure;
    if (!headless)
        memoryPressure.emplace([&display] { display.PostMessage(platform::kWmHibernate, 0); });
    instance.MainWindowShown([&display] { display.PostMessage(MaravelApp::kRaiseMessage, 0); });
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
    const int result = headless ? platform::RunHeadless("maravel", script, display,
                                                        feed ? feed->Time() : clock->Time(),
                                                        closeMainWindow, menus, steps)
                                : display.Run();
    instance.MainWindowClosed();
    app.ExitInstance();
    return result;
}
