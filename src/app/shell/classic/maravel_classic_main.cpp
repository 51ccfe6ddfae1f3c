// maravel-classic [DOCUMENT]: the older edition's map on the device's screen, in a window or
// headless. DOCUMENT defaults to the older edition's sample map beside the program.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/dialogs/dialog_script_lines.h"
#include "app/settings/program_settings.h"
#include "app/shell/await_script_line.h"
#include "app/shell/classic/classic_app.h"
#include "app/shell/missing_font_files.h"
#include "app/shell/program_start.h"
#include "classic/fonts/symbol_font_files.h"
#include "classic/fonts/symbol_fonts.h"
#include "platform/files/program_folder.h"
#include "platform/sdl/sdl_device.h"
#include "platform/settings/settings_store.h"
#include "platform/text/text.h"
#include "platform/window/window.h"
#include "replay/classic_receiver.h"

using namespace mv;

int main(int argc, char** argv) {
    ProgramStart start("maravel-classic");
    if (const std::optional<int> status = start.ReadCommandLine(argc, argv)) return *status;
    platform::InstallSdlDevice();
    if (const std::optional<int> status = start.ReadScriptAndMakeFolder()) return *status;
    if (const std::optional<int> status = start.ClaimOneInstance()) return *status;
    if (const std::optional<int> status = start.OpenScreen()) return *status;
    platform::Display& display = start.Screen();

    const std::filesystem::path document = start.DocumentArgument()
                                               ? std::filesystem::path(*start.DocumentArgument())
                                               : platform::ShippedPath("li-classic.qmf");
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
    std::string error;
    if (!app.InitInstance(display, platform::Utf8ToUtf16(document.string()), error))
        return start.Fail(error, 1);
    if (tool::NmeaFeed* feed = start.Feed())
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
    start.MainWindowShown();
    const int result = start.Run(closeMainWindow, menus);
    start.MainWindowClosed();
    return result;
}
