#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/document/classic/classic_doc.h"
#include "app/shell/frame_windows.h"
#include "app/view/classic/classic_view.h"
#include "platform/settings/settings_store.h"
#include "platform/widgets/menus/menu_path_player.h"
#include "platform/window/window.h"

namespace mv::classic {

// The older edition's program: the frame with the older menu and command bar, the document and
// its view, and the commands routed between them.
class ClassicApp {
public:
    explicit ClassicApp(platform::SettingsStore& store) : store_(store) {}
    ~ClassicApp();
    ClassicApp(const ClassicApp&) = delete;
    ClassicApp& operator=(const ClassicApp&) = delete;

    // Makes the frame, the document and the view and opens `document`; false, with `error`
    // said, when the program cannot start.
    bool InitInstance(platform::Display& display, std::u16string_view document, std::string& error);
    // The document's close, then the windows go and the program ends.
    bool CloseMainWindow();
    platform::MenuPathResult PlayMenuPath(std::span<const std::u16string> path);
    void CancelOpenMenus();
    // The open document; null before the start and after the close.
    ClassicDoc* Document() { return doc_ ? &*doc_ : nullptr; }

private:
    void Handle(const platform::Message& message);
    // The takers in the framework's order: view, document, application; traced.
    void OnCommand(u32 id);
    std::optional<platform::CommandState> CommandState(u32 id);
    // Help: the manual in the program folder, "Cannot open PATH" when it cannot be opened.
    void OnHelp();
    void OnAppAbout();
    ClassicDocumentHooks DocumentHooks();

    platform::SettingsStore& store_;
    platform::Display* display_ = nullptr;
    std::optional<FrameWindows> frame_;
    std::optional<ClassicDoc> doc_;
    std::optional<ClassicView> view_;
};

}  // namespace mv::classic
