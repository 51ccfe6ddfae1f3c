#pragma once

#include <optional>
#include <string>

#include "app/document/maravel_doc.h"
#include "app/settings/program_settings.h"
#include "app/shell/main_frame.h"
#include "app/view/maravel_view.h"
#include "platform/settings/settings_store.h"
#include "platform/window/window.h"

namespace mv {

// The application object: it chooses the language, makes the document and its view from the
// command line, takes the commands that reach the main window and closes it as the user does.
class MaravelApp {
public:
    // Runs before anything else of the program: the local-time conversions take the zone.
    MaravelApp();
    ~MaravelApp();
    MaravelApp(const MaravelApp&) = delete;
    MaravelApp& operator=(const MaravelApp&) = delete;

    // Start-up on `display`: the settings, the language, the document (opening `document` when
    // given), the view. False when the document could not be made or opened; the reason was
    // shown and is in `error`.
    bool InitInstance(platform::Display& display, const std::optional<std::u16string>& document,
                      std::string& error);
    // Shows the first screen, then finishes the load of the map it shows (see
    // MaravelDoc::HoldLoadTail).
    void ShowFirstScreen();
    // The end of the program; its exit code.
    i32 ExitInstance();

    // A command of a menu, the command bar, a tap zone or a key, to its first taker.
    void OnCommand(u32 id);
    // Tells of the map and the program in a box of its own.
    void OnAppAbout();
    // Opens the user's manual beside the program in the desktop's browser.
    void OnHelp();
    // Closes the main window as the user does; false when the user kept it open.
    bool CloseMainWindow();
    bool MainWindowOpen() const { return doc_.has_value(); }
    // What the commands' menu items show: none for a command nobody takes.
    std::optional<platform::CommandState> CommandState(u32 id);
    // The script's "menu" line on the command bar's menu.
    platform::MenuPathResult PlayMenuPath(std::span<const std::u16string> path);
    // Closes the open menus, dialogs and boxes without a choice.
    void CancelOpenMenus();

    MaravelDoc* Document() { return doc_ ? &*doc_ : nullptr; }
    MainFrame* Frame() { return frame_ ? &*frame_ : nullptr; }

private:
    void Handle(platform::Window& window, const platform::Message& message);
    void OnPosted(const platform::Message& message);
    // The hooks through which the document reaches the frame and the language packs.
    DocumentHooks DocumentHooksOfTheProgram();

    platform::SettingsStore settings_;
    ProgramSettingsScope scopedSettings_;
    platform::Display* display_ = nullptr;
    // Made before the document and gone after it, whose hooks reach it.
    std::optional<MainFrame> frame_;
    std::optional<MaravelDoc> doc_;
    std::optional<MaravelView> view_;
    // The load failures of a document on the command line, which the program reports on exit.
    std::u16string lastMessage_;
};

}  // namespace mv
