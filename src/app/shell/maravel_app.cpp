#include "app/shell/maravel_app.h"

#include <ctime>

#include "app/dialogs/about_box_texts.h"
#include "app/dialogs/dialog_services_host.h"
#include "app/dialogs/search_dialog_hooks.h"
#include "app/monitoring/monitoring_dialog.h"
#include "app/resources/command_ids.h"
#include "app/settings/settings_table.h"
#include "app/shell/command_routing.h"
#include "app/shell/language_pack_hooks.h"
#include "app/shell/missing_font_files.h"
#include "app/shell/program_language.h"
#include "app/shell/program_start.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/shell/user_manual.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace mv {
MaravelApp::MaravelApp() : settings_(platform::SettingsFilePath()), scopedSettings_(settings_) {
    tzset();
    InstallDialogServicesHost();
    ObserveProgramSettings(settings_, true);
}

MaravelApp::~MaravelApp() {
    view_.reset();
    doc_.reset();
    frame_.reset();
}

DocumentHooks MaravelApp::DocumentHooksOfTheProgram() {
    DocumentHooks hooks;
    SetLanguagePackHooks(hooks);
    hooks.isFullScreen = [this] { return frame_ && frame_->IsFullScreen(); };
    hooks.setFullScreen = [this](bool on) { frame_->SetFullScreen(on, true); };
    hooks.setTitle = [this](std::u16string_view title) { frame_->FrameWindow().SetText(title); };
    hooks.checkToolbarButton = [this](u32 command, bool checked) {
        frame_->CheckToolbarButton(command, checked);
    };
    // The menu's items were set up by who opened it: no handler is asked.
    hooks.trackPopupMenu = [this](platform::Menu menu, platform::Point at) {
        frame_->TrackPopupMenu(std::move(menu), at, {});
    };
    return hooks;
}

bool MaravelApp::InitInstance(platform::Display& display,
                              const std::optional<std::u16string>& document, std::string& error) {
    display_ = &display;
    ChooseProgramLanguage(settings_);
    frame_.emplace(display);
    if (!frame_->OnCreate()) {
        error = "cannot make the main window";
        frame_.reset();
        return false;
    }
    frame_->FrameWindow().SetHandler(
        [this](platform::Window& window, const platform::Message& m) { Handle(window, m); });
    frame_->CommandBar()->Bar().SetCommandStates([this](u32 id) { return CommandState(id); });
    doc_.emplace(DocumentHooksOfTheProgram());
    if (!platform::FindShippedFile("system.mvf")) {
        const std::u16string fontFile[] = {u"system.mvf"};
        TellMissingFontFiles(fontFile);
    } else if (doc_->context.fontSet == nullptr) {
        // The context read the font file as it was made.
        TellUnreadableFontFile(u"system.mvf");
    }
    view_.emplace(*doc_, frame_->ViewWindow(), TraceOn());
    InstallSearchDialogs(display, *doc_, *view_);
    doc_->dialogs.monitoring = [this] { MonitoringDialog(*doc_).DoModal(); };
    frame_->ViewWindow().SetHandler(
        [this](platform::Window&, const platform::Message& m) { view_->Handle(m); });
    const platform::Rect client = frame_->ViewWindow().ClientRect();
    view_->OnSize(client.right - client.left, client.bottom - client.top);
    doc_->HoldLoadTail();
    bool made = false;
    if (document) {
        // Read as a new document reads them, or the close would store an empty atlas and the
        // next bookmark save would lose the bookmarks kept.
        doc_->ReadAtlasAndBookmarks();
        made = doc_->OnOpenDocument(*document);
    } else {
        made = doc_->OnNewDocument();
    }
    if (!made) {
        error = platform::Utf16ToUtf8(doc_->loadError);
        view_.reset();
        doc_.reset();
        frame_.reset();
        return false;
    }
    frame_->PlaceOverWorkArea();
    doc_->context.redraw = true;
    doc_->context.RequestRedraw(1);
    if (settings_.GetInt(kSettingsSection, u"FullScreen", 0) != 0) doc_->SetFullScreen(true);
    return true;
}

void MaravelApp::ShowFirstScreen() {
    display_->PumpMessages(0);
    if (doc_) doc_->FinishLoad();
}

i32 MaravelApp::ExitInstance() {
    return 0;
}

void MaravelApp::OnCommand(u32 id) {
    // Jam prompts that come while a command runs, with any dialog it opened, are dropped.
    std::optional<MainFrame::CommandRouting> routing;
    if (frame_) routing.emplace(*frame_);
    // The takers in the framework's order: view, document, frame, application.
    if (RouteCommand(view_, id, "view") || RouteCommand(doc_, id, "doc")) return;
    if (!TraceApplicationCommand(id)) return;
    if (id == kCommandExit) {
        CloseMainWindow();
    } else if (id == kCommandHelp) {
        OnHelp();
    } else if (id == kCommandAbout) {
        OnAppAbout();
    }
}

void MaravelApp::OnAppAbout() {
    RunAboutBox(&display_->MainWindow(),
                doc_ ? AboutMapInfoOf(doc_->context, doc_->nextJamExpiry) : AboutMapInfo{});
    if (doc_) doc_->context.RequestRedraw(1);
}

void MaravelApp::OnHelp() {
    OpenUserManual();
}

std::optional<platform::CommandState> MaravelApp::CommandState(u32 id) {
    if (doc_ && MaravelDoc::TakesCommand(id)) return doc_->CommandState(id);
    if (IsApplicationCommand(id)) return platform::CommandState{};
    return std::nullopt;
}

platform::MenuPathResult MaravelApp::PlayMenuPath(std::span<const std::u16string> path) {
    if (!frame_) return platform::NoMenuForPath(path);
    return frame_->PlayMenuPath(path);
}

void MaravelApp::CancelOpenMenus() {
    if (frame_) frame_->CloseMenus();
}

bool MaravelApp::CloseMainWindow() {
    if (!doc_) return true;
    // Asked first: a user who keeps the program open keeps its workers running.
    if (!doc_->SaveModified()) return false;
    doc_->OnCloseDocument();
    view_.reset();
    doc_.reset();
    frame_.reset();
    display_->Quit(0);
    return true;
}

void MaravelApp::Handle(platform::Window&, const platform::Message& m) {
    using platform::MessageKind;
    switch (m.kind) {
        case MessageKind::kPosted:
            OnPosted(m);
            return;
        case MessageKind::kClose:
            CloseMainWindow();
            return;
        case MessageKind::kActivate:
            frame_->OnActivate(m.wParam != 0);
            return;
        case MessageKind::kSize:
            frame_->RecalcLayout();
            return;
        default:
            return;
    }
}

void MaravelApp::OnPosted(const platform::Message& m) {
    switch (m.id) {
        case platform::kWmCommand:
            OnCommand(static_cast<u32>(m.wParam & 0xFFFF));
            return;
        case kWmRaise:
            RaiseMainWindow(*display_);
            return;
        case kWmAskSendJam:
            frame_->OnAskSendJam(m.wParam, m.lParam);
            return;
        case kWmPowerResumed:
            if (doc_) doc_->OnPowerResume();
            return;
        case kWmGpsTimeout:
            if (doc_) doc_->RestartGps();
            return;
        case kWmTrackLogFailed:
            if (doc_) doc_->OnTrackLogFailed();
            return;
        case platform::kWmHibernate:
            // The system is short of memory: the cells come back as they are drawn.
            if (doc_) Trace("cells unloaded " + std::to_string(doc_->context.UnloadCells()));
            return;
        default:
            return;
    }
}

}  // namespace mv
