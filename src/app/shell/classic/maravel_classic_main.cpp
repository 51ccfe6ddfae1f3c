// maravel-classic [DOCUMENT]: the older edition's map on the device's screen, in a window or
// headless. DOCUMENT defaults to the older edition's sample map beside the program.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/dialogs/dialog_script_lines.h"
#include "app/settings/program_settings.h"
#include "app/shell/await_script_line.h"
#include "app/shell/classic/classic_app.h"
#include "app/shell/device_reports.h"
#include "app/shell/help_and_version.h"
#include "app/shell/missing_font_files.h"
#include "classic/fonts/symbol_font_files.h"
#include "classic/fonts/symbol_fonts.h"
#include "platform/headless_clock.h"
#include "platform/program_folder.h"
#include "platform/program_loop.h"
#include "platform/sdl/sdl_device.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/window.h"
#include "replay/classic_receiver.h"
#include "replay/nmea_feed.h"

using namespace mv;

int main(int argc, char** argv) {
    constexpr const char* kProgram = "maravel-classic";
    if (argc > 2) {
        std::fprintf(stderr, "usage: maravel-classic [DOCUMENT]\n");
        return 1;
    }
    if (argc == 2) {
        if (const std::optional<std::string> answer = AnswerToArgument(kProgram, argv[1])) {
            std::fputs(answer->c_str(), stdout);
            return 0;
        }
        if (const std::optional<std::string> refusal = RefusalOfArgument(kProgram, argv[1])) {
            std::fputs(refusal->c_str(), stderr);
            return 2;
        }
    }
    platform::InstallSdlDevice();
    const bool headless = platform::EnvIs("MARAVEL_VIDEO", "headless");
    std::optional<platform::HeadlessScript> script;
    if (headless && !platform::ReadHeadlessScript(kProgram, script)) return 2;
    platform::MakeProgramFolder();
    std::string error;
    // Headless time is the script's: it moves only by its waits, unless MARAVEL_SPEEDUP runs
    // it at a multiple of the wall's pace. A recorded NMEA file may stand for the receiver.
    std::optional<platform::HeadlessClock> clock;
    std::unique_ptr<tool::NmeaFeed> feed;
    if (headless) {
        const std::optional<platform::HeadlessTimeSettings> time =
            platform::ReadHeadlessTimeSettings(error);
        if (!time) {
            std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
            return 2;
        }
        clock.emplace(*time);
        if (const char* nmea = std::getenv("MARAVEL_NMEA")) {
            feed = tool::NmeaFeed::Open(nmea, *clock, error);
            if (!feed) {
                std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
                return 2;
            }
        }
    }
    TraceDeviceReports();
    int status = 0;
    const std::unique_ptr<platform::Display> screen =
        platform::OpenProgramDisplay(kProgram, status);
    if (!screen) return status;
    platform::Display& display = *screen;

    const std::filesystem::path document =
        argc == 2 ? std::filesystem::path(argv[1]) : platform::ShippedPath("li-classic.qmf");
    // The map's symbols are glyphs of the fonts shipped with the program, known to the system
    // while it runs.
    const classic::SymbolFontFiles fontFiles = classic::FindSymbolFontFiles();
    TellMissingFontFiles(fontFiles.missing);
    classic::SymbolFonts fonts;
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(fontFiles.folder.string()));
    // The settings file both editions share, read by the context as it is made.
    platform::SettingsStore settings(platform::SettingsFilePath());
    const ProgramSettingsScope settingsScope(settings);
    ObserveProgramSettings(settings, true);
    AddDialogScriptLines();
    AddAwaitScriptLine();
    classic::ClassicApp app(settings);
    if (!app.InitInstance(display, platform::Utf8ToUtf16(document.string()), error)) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    if (feed)
        feed->Attach(std::make_unique<tool::ClassicReceiver>(app.Document()->context), [&app] {
            const classic::ClassicDoc* doc = app.Document();
            return doc == nullptr || doc->TrafficResting();
        });
    const auto closeMainWindow = [&app] {
        app.CancelOpenMenus();
        return app.CloseMainWindow();
    };
    const platform::ScriptMenuPlayer menus = [&app](std::span<const std::u16string> texts) {
        return app.PlayMenuPath(texts);
    };
    const int result = headless ? platform::RunHeadless(kProgram, script, display,
                                                        feed ? feed->Time() : clock->Time(),
                                                        closeMainWindow, menus)
                                : display.Run();
    return result;
}
