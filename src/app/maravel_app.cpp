#include "app/maravel_app.h"

#include <ctime>

#include "app/about_box_texts.h"
#include "app/dialog_services_host.h"
#include "app/resources/command_ids.h"
#include "app/settings/single_settings.h"
#include "app/trace.h"
#include "app/ui_code_page.h"
#include "platform/device_info.h"
#include "platform/message_box.h"
#include "platform/program_folder.h"
#include "platform/shell_open.h"
#include "platform/text.h"

namespace mv {
MaravelApp::MaravelApp() : settings_(platform::SettingsFilePath()), scopedSettings_(settings_) {
    tzset();
    InstallDialogServicesHost();
    TraceSettings(settings_);
}

MaravelApp::~MaravelApp() {
    view_.reset();
    doc_.reset();
}

void MaravelApp::ChooseLanguage() {
    const std::u16string name = platform::SystemLanguageName();
    const InterfaceLanguage language = ChooseInterfaceLanguage(settings_, name);
    SetUiCodePage(language.codePage);
    if (language.unsupported) {
        platform::MessageBoxW(name + u" language is not supported, English is used.", u"Maravel",
                              platform::kMessageBoxIconExclamation);
    }
}

bool MaravelApp::InitInstance(platform::Display& display,
                              const std::optional<std::u16string>& document, std::string& error) {
    display_ = &display;
    ChooseLanguage();
    doc_.emplace();
    view_.emplace(*doc_, display.MainWindow(), TraceOn());
    display.MainWindow().SetHandler(
        [this](platform::Window& window, const platform::Message& m) { Handle(window, m); });
    const platform::Rect client = display.MainWindow().ClientRect();
    view_->OnSize(client.right - client.left, client.bottom - client.top);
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
        return false;
    }
    doc_->context.redraw = true;
    doc_->context.RequestRedraw(1);
    return true;
}

i32 MaravelApp::ExitInstance() {
    return 0;
}

void MaravelApp::OnCommand(u32 id) {
    // The takers in the framework's order: view, document, frame, application.
    if (doc_ && MaravelDoc::TakesCommand(id)) {
        Trace("command " + std::to_string(id) + " doc");
        doc_->OnCommand(id);
        return;
    }
    const bool taken = id == kCommandExit || id == kCommandHelp || id == kCommandAbout;
    Trace("command " + std::to_string(id) + (taken ? " app" : " none"));
    if (id == kCommandExit) {
        CloseMainWindow();
    } else if (id == kCommandHelp) {
        OnHelp();
    } else if (id == kCommandAbout) {
        OnAppAbout();
    }
}

void MaravelApp::OnAppAbout() {
    platform::DialogBox(AboutTemplateFor(UiCodePage()), &display_->MainWindow(),
                        [this](platform::Dialog& dialog, const platform::DialogEvent& event) {
                            if (event.kind != platform::DialogEvent::Kind::kInit) return false;
                            InitAboutBox(dialog, Document());
                            return true;
                        });
    if (doc_) doc_->context.RequestRedraw(1);
}

void MaravelApp::OnHelp() {
    constexpr std::string_view kManual = "Help/MaravelManual.htm";
    // Named from the program folder: the trace is the same on every machine.
    Trace("shell open " + TraceQuoted(kManual));
    platform::ShellOpen(platform::FindFileIgnoringCase(platform::ProgramFolder(), kManual)
                            .value_or(platform::ProgramRelativePath(kManual)));
}

bool MaravelApp::CloseMainWindow() {
    if (!doc_) return true;
    // Asked first: a user who keeps the program open keeps its workers running.
    if (!doc_->SaveModified()) return false;
    doc_->OnCloseDocument();
    view_.reset();
    doc_.reset();
    display_->Quit(0);
    return true;
}

void MaravelApp::Handle(platform::Window&, const platform::Message& m) {
    if (m.kind == platform::MessageKind::kPosted && m.id == platform::kWmCommand) {
        OnCommand(static_cast<u32>(m.wParam & 0xFFFF));
    } else if (m.kind == platform::MessageKind::kPosted && m.id == kRaiseMessage) {
        Trace("raise");
        display_->Raise();
    } else if (m.kind == platform::MessageKind::kPosted && m.id == kWmPowerResumed && doc_) {
        doc_->OnPowerResume();
    } else if (m.kind == platform::MessageKind::kPosted && m.id == kWmGpsTimeout && doc_) {
        doc_->RestartGps();
    } else if (m.kind == platform::MessageKind::kClose) {
        CloseMainWindow();
    } else if (view_) {
        view_->Handle(m);
    }
}

}  // namespace mv
