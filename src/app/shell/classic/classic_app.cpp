#include "app/shell/classic/classic_app.h"

#include <string>
#include <utility>

#include "app/dialogs/about_box_texts.h"
#include "app/document/load_failure_text.h"
#include "app/resources/command_ids.h"
#include "app/shell/command_routing.h"
#include "app/shell/program_language.h"
#include "app/shell/program_start.h"
#include "app/shell/trace.h"
#include "app/shell/user_manual.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/file_open_dialog.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::classic {

ClassicApp::~ClassicApp() {
    view_.reset();
    doc_.reset();
    frame_.reset();
}

ClassicDocumentHooks ClassicApp::DocumentHooks() {
    ClassicDocumentHooks hooks;
    hooks.invalidateViews = [this] {
        if (frame_) frame_->ViewWindow().Invalidate();
    };
    hooks.postResume = [this] { display_->PostMessage(kWmPowerResumed, 0); };
    hooks.postTrackLogFailed = [this] { display_->PostMessage(kWmTrackLogFailed, 0); };
    hooks.isFullScreen = [this] { return frame_ && frame_->IsFullScreen(); };
    hooks.setFullScreen = [this](bool on) {
        if (frame_) frame_->SetFullScreen(on, true);
    };
    hooks.setTimer = [this](u32 id, u32 ms) {
        if (frame_) frame_->ViewWindow().SetTimer(id, ms);
    };
    hooks.killTimer = [this](u32 id) {
        if (frame_) frame_->ViewWindow().KillTimer(id);
    };
    hooks.mapWindow = [this] { return frame_ ? &frame_->ViewWindow() : nullptr; };
    hooks.askMapFile = [this] {
        return platform::GetOpenFileName(
            &frame_->FrameWindow(),
            platform::OpenFileRequest{.folder = platform::ProgramFolder(),
                                      .filter = u"Map File (*.qmf)|*.qmf||"});
    };
    return hooks;
}

bool ClassicApp::InitInstance(platform::Display& display, std::u16string_view document,
                              std::string& error) {
    display_ = &display;
    ChooseProgramLanguage(store_);
    frame_.emplace(display, [this] {
        if (doc_) doc_->context.redraw = true;
    });
    if (!frame_->OnCreate()) {
        error = "cannot make the main window";
        frame_.reset();
        return false;
    }
    frame_->FrameWindow().SetHandler(
        [this](platform::Window&, const platform::Message& m) { Handle(m); });
    frame_->CommandBar()->Bar().SetCommandStates([this](u32 id) { return CommandState(id); });
    doc_.emplace(store_, DocumentHooks());
    ClassicView::Hooks viewHooks;
    viewHooks.runCommand = [this](u32 id) { OnCommand(id); };
    viewHooks.trackPopupMenu = [this](platform::Menu menu, platform::Point at) {
        frame_->TrackPopupMenu(std::move(menu), at, [this](u32 id) { return CommandState(id); });
    };
    view_.emplace(*doc_, frame_->ViewWindow(), std::move(viewHooks));
    frame_->ViewWindow().SetHandler(
        [this](platform::Window&, const platform::Message& m) { view_->Handle(m); });
    const platform::Rect client = frame_->ViewWindow().ClientRect();
    doc_->context.SetScreenSize(client.right - client.left, client.bottom - client.top);
    doc_->OnNewDocument();
    if (!doc_->OnOpenDocument(document)) {
        error = "cannot open " + platform::Utf16ToUtf8(document) + ": " +
                platform::Utf16ToUtf8(
                    LoadFailureText(platform::PathFromText(document), doc_->openResult));
        view_.reset();
        doc_.reset();
        frame_.reset();
        return false;
    }
    frame_->PlaceOverWorkArea();
    if (store_.GetInt(u"Settings", u"FullScreen", 0) != 0) frame_->SetFullScreen(true, true);
    return true;
}

bool ClassicApp::CloseMainWindow() {
    if (!doc_) return true;
    // Asked first: a user who keeps the program open keeps the edits to save later.
    if (!doc_->SaveModified()) return false;
    doc_->OnCloseDocument();
    view_.reset();
    doc_.reset();
    frame_.reset();
    display_->Quit(0);
    return true;
}

platform::MenuPathResult ClassicApp::PlayMenuPath(std::span<const std::u16string> path) {
    if (!frame_) return platform::NoMenuForPath(path);
    return frame_->PlayMenuPath(path);
}

void ClassicApp::CancelOpenMenus() {
    if (frame_) frame_->CloseMenus();
}

void ClassicApp::OnCommand(u32 id) {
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

void ClassicApp::OnHelp() {
    const platform::ShellOpenResult result = OpenUserManual();
    if (result == platform::ShellOpenResult::kOpened) return;
    // Without an opener on the machine the box has been shown already.
    if (result != platform::ShellOpenResult::kNoOpener) {
        platform::MessageBoxW(u"Cannot open " + platform::Utf8ToUtf16(UserManualPath().string()),
                              u"Maravel", platform::kMessageBoxIconStop);
    }
    if (doc_) doc_->context.RequestRedraw(1);
}

void ClassicApp::OnAppAbout() {
    RunAboutBox(&display_->MainWindow(),
                doc_ ? AboutMapInfoOf(doc_->context, doc_->nextJamExpiry) : AboutMapInfo{});
    if (doc_) doc_->context.RequestRedraw(1);
}

std::optional<platform::CommandState> ClassicApp::CommandState(u32 id) {
    if (doc_ && ClassicDoc::TakesCommand(id)) return doc_->CommandState(id);
    if (IsApplicationCommand(id) || ClassicView::TakesCommand(id)) return platform::CommandState{};
    return platform::CommandState{.enabled = false};
}

void ClassicApp::Handle(const platform::Message& m) {
    using platform::MessageKind;
    switch (m.kind) {
        case MessageKind::kPosted:
            if (m.id == platform::kWmCommand) {
                OnCommand(static_cast<u32>(m.wParam & 0xFFFF));
            } else if (m.id == kWmPowerResumed && doc_) {
                doc_->context.ResumeGuidance();
            } else if (m.id == kWmTrackLogFailed && doc_) {
                doc_->OnTrackLogFailed();
            } else if (m.id == kWmRaise) {
                RaiseMainWindow(*display_);
            }
            return;
        case MessageKind::kClose:
            CloseMainWindow();
            return;
        case MessageKind::kSize:
            if (frame_) frame_->RecalcLayout();
            return;
        default:
            return;
    }
}

}  // namespace mv::classic
