// maravel-classic [DOCUMENT]: the older edition's map on the device's screen, in a window or
// headless. DOCUMENT defaults to the older edition's sample map beside the program.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/classic/classic_app_context.h"
#include "app/classic/classic_bookmarks_command.h"
#include "app/classic/classic_settings_sheet.h"
#include "app/classic/classic_traffic_settings.h"
#include "app/classic/classic_traffic_worker.h"
#include "app/classic/classic_view.h"
#include "app/classic/clocked_prompt_sound.h"
#include "app/classic/find_command.h"
#include "app/dialog_script_lines.h"
#include "app/resources/command_ids.h"
#include "app/settings/program_settings.h"
#include "app/settings/single_settings.h"
#include "app/ui_code_page.h"
#include "classic/symbol_fonts.h"
#include "platform/device_info.h"
#include "platform/headless_clock.h"
#include "platform/power_notifications.h"
#include "platform/program_folder.h"
#include "platform/program_loop.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/window.h"

using namespace mv;

int main(int argc, char** argv) {
    constexpr const char* kProgram = "maravel-classic";
    if (argc > 2) {
        std::fprintf(stderr, "usage: maravel-classic [DOCUMENT]\n");
        return 1;
    }
    const bool headless = platform::EnvIs("MARAVEL_VIDEO", "headless");
    // The script works the dialogs the program opens.
    AddDialogScriptLines();
    std::string error;
    // Headless time is the script's: it moves only by its waits.
    std::optional<platform::HeadlessClock> clock;
    if (headless) {
        const std::optional<platform::HeadlessTimeSettings> time =
            platform::ReadHeadlessTimeSettings(error);
        if (!time) {
            std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
            return 2;
        }
        clock.emplace(*time);
    }
    int status = 0;
    const std::unique_ptr<platform::Display> screen =
        platform::OpenProgramDisplay(kProgram, status);
    if (!screen) return status;
    platform::Display& display = *screen;

    const std::filesystem::path document = argc == 2
                                               ? std::filesystem::path(argv[1])
                                               : platform::ProgramRelativePath("li-classic.qmf");
    // The map's symbols are glyphs of the fonts beside the program, known to the system while
    // it runs.
    classic::SymbolFonts fonts;
    fonts.CheckSymbolFonts(platform::Utf8ToUtf16(platform::ProgramFolder().string()));
    // The settings file both editions share, read by the context as it is made.
    platform::SettingsStore settings(platform::SettingsFilePath());
    const ProgramSettingsScope settingsScope(settings);
    // The language of the dialogs and prompts, as the current edition chooses it.
    SetUiCodePage(ChooseInterfaceLanguage(settings, platform::SystemLanguageName()).codePage);
    AddDialogScriptLines();
    platform::PowerNotifications power;
    platform::Window& window = display.MainWindow();
    // The power thread posts its resume; the view takes it on the user-interface thread.
    classic::AppContext::Hooks hooks;
    hooks.invalidateViews = [&window] { window.Invalidate(); };
    hooks.postResume = [&display] { display.PostMessage(classic::kWmPowerResumed, 0); };
    classic::AppContext context(power, std::make_unique<ClockedPromptSound>(), std::move(hooks));
    const platform::Rect client = window.ClientRect();
    context.SetScreenSize(client.right, client.bottom);
    if (context.OpenDocument(platform::Utf8ToUtf16(document.string())) != 0) {
        std::fprintf(stderr, "%s: cannot open %s\n", kProgram, document.string().c_str());
        return 1;
    }
    // The bookmarks both editions keep beside the program.
    context.LoadBookmarks(platform::ProgramRelativePath("bookmarks.dat"));
    context.ShowWholeMap();
    context.LoadRoutingChart();
    // The older edition's document starts the receiver as it opens.
    context.GpsOn();
    // The traffic service uploads the transits while the program runs, when it has a period;
    // the worker stops before the context goes.
    DocumentSettings documentSettings = classic::ReadClassicTrafficSettings(settings, context);
    auto traffic = std::make_unique<classic::ClassicTrafficWorker>(context, documentSettings);
    if (!traffic->Start()) traffic.reset();
    classic::SettingsSheetHost sheet(context, documentSettings);
    classic::ReadClassicSheetSettings(settings, sheet);
    sheet.restartTrafficTimer = [&traffic] {
        if (traffic) traffic->RestartTimer();
    };
    ClassicView view(context, window);
    view.SetCommandHandler([&sheet, &context, &window](u32 command) {
        if (command == kCommandSettings) classic::RunClassicSettingsSheet(sheet);
        if (command == kCommandFind) classic::RunClassicFind(context, window);
        if (command == kCommandBookmarks) classic::RunBookmarksDialog(context, &window, nullptr);
    });
    window.SetHandler([&view](platform::Window&, const platform::Message& m) { view.Handle(m); });
    window.Invalidate();
    const auto closeMainWindow = [&display] {
        display.Quit(0);
        return true;
    };
    const int result =
        headless ? platform::RunHeadless(kProgram, display, clock->Time(), closeMainWindow)
                 : display.Run();
    window.SetHandler(nullptr);
    return result;
}
