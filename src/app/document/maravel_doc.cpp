#include "app/document/maravel_doc.h"

#include <numbers>
#include <vector>

#include "app/document/document_search_host.h"
#include "app/document/load_failure_text.h"
#include "app/document/road_edits/traffic_edit_commands.h"
#include "app/monitoring/monitoring_client_overlay.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_transfer.h"
#include "app/settings/single_settings.h"
#include "app/shell/ui_code_page.h"
#include "app/view/maravel_view.h"
#include "app/view/new_map_view.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/support/error_log.h"
#include "core/route/correction_files.h"
#include "net/monitoring_store.h"
#include "platform/device/device_info.h"
#include "platform/device/hardware_buttons.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

MaravelDoc* activeDoc = nullptr;

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace

MaravelDoc* GetActiveDoc() {
    return activeDoc;
}

AppContext& GetAppContext() {
    return activeDoc->context;
}

MaravelDoc::MaravelDoc(DocumentHooks hooks) : context(power), hooks_(std::move(hooks)) {
    context.document = this;
    context.soundQueue = &sounds;
    activeDoc = this;
    context.displayCodePage = static_cast<u32>(UiCodePage());
    InstallDocumentSearchHost(context);
    if (const platform::SettingsStore* store = ProgramSettings()) {
        SettingsSubject subject(context, &settings);
        subject.takeButtons = platform::GXOpenInput;
        ReadDocumentSettings(*store, subject);
    }
    Call(hooks_.monitoringLoadSettings);
    monitoringHost.Refresh();
    const platform::SettingsStore* settingsStore = ProgramSettings();
    monitoring.LoadSettings(
        monitoringHost,
        settingsStore != nullptr ? ReadMonitoringSettings(*settingsStore) : MonitoringSettings{},
        MonitoringStorePath());
    context.drawTracks = [this](HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
        DrawMonitoringClientTracks(monitoring, dc, {left, top, right, bottom}, context);
    };
    traffic.Refresh();
    traffic.Start();
    restoreFullScreen = platform::OsMajorVersion() < 5;
    Call(hooks_.langManagerStartup);
}

MaravelDoc::~MaravelDoc() {
    Stop();
    // The client goes before the context that would draw its tracks.
    context.drawTracks = nullptr;
    RemoveDocumentSearchHost(context);
    if (activeDoc == this) activeDoc = nullptr;
}

bool MaravelDoc::OnNewDocument() {
    context.DrawMessage(nullptr, context.GetLoadingText());
    ReadAtlasAndBookmarks();
    Call(hooks_.updateMenuStates);
    return true;
}

void MaravelDoc::ReadAtlasAndBookmarks() {
    if (const platform::SettingsStore* store = ProgramSettings()) {
        const std::vector<std::filesystem::path> atlas = ReadAtlasPaths(*store);
        if (!atlas.empty()) context.SelectDocuments(nullptr, atlas);
    }
    context.LoadBookmarks(platform::ProgramFolder() / "bookmarks.dat");
}

bool MaravelDoc::OnOpenDocument(std::u16string_view path) {
    RequestRedraw();
    const bool wasOpen = !context.GetDocumentPath().empty();
    context.navigation.mapSwitching = true;
    if (!LoadMaps(path)) {
        context.navigation.mapSwitching = false;
        return false;
    }
    nextJamExpiry = 0;
    if (view != nullptr) view->jamsDue = 0;
    context.ClearTrafficJams();
    if (context.roadEditBits != 0 && context.LoadRoutingChart() == nullptr) {
        context.SetRoadEditDisplay(0);
    }
    if (context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr)) {
        if (context.GetGpsState() != 0) {
            // The next fix routes from the vehicle to the kept finish.
            context.SetRouteStart(2 * std::numbers::pi, 2 * std::numbers::pi, kNoHeading);
        } else {
            context.CalculateRouteToFinish(false);
        }
    }
    PlaceViewOnNewMap(context, wasOpen);
    context.navigation.mapSwitching = false;
    RequestRedraw();
    return true;
}

bool MaravelDoc::LoadMaps(std::u16string_view path) {
    context.DrawMessage(nullptr, context.GetLoadingText());
    const i32 result = context.OpenDocument(path);
    if (result != 0) {
        TellLoadFailure(path, result);
        return false;
    }
    ApplyLayers(nullptr);
    if (platform::SettingsStore* store = ProgramSettings()) {
        if (holdLoadTail_) {
            // Set now, as the first paint reads it; the file written when the load finishes.
            SetRecentFile(*store, path);
            recentFileFlushHeld_ = true;
        } else {
            WriteRecentFile(*store, path);
        }
    }
    return true;
}

void MaravelDoc::TellLoadFailure(std::u16string_view path, i32 result) {
    RequestRedraw();
    loadError = std::u16string(path) + u": " +
                std::u16string(LoadFailureText(platform::PathFromText(path), result));
    ErrorLogLine(platform::Utf16ToUtf8(loadError));
    ShowMessage(loadError, platform::kMessageBoxIconStop);
}

bool MaravelDoc::SaveModified() {
    return SaveTrafficEditsBeforeClose(*this);
}

bool MaravelDoc::WriteTrafficEdits() {
    return WriteTrafficEditsTo(*this, platform::PathFromText(context.UserEditPath()));
}

void MaravelDoc::OnCloseDocument() {
    Stop();
    platform::SettingsStore* store = ProgramSettings();
    if (store == nullptr) return;
    SettingsSubject subject(context, &settings);
    subject.fullScreen = IsFullScreen();
    WriteCloseSettings(*store, subject);
    SaveSettings(*store, subject);
}

void MaravelDoc::Stop() {
    if (closed_) return;
    if (settings.hardwareButtons == DocumentSettings::Buttons::kTaken && platform::GXCloseInput())
        settings.hardwareButtons = DocumentSettings::Buttons::kRequested;
    context.GpsOff(0);
    updates.BreakOff();
    traffic.BreakOff();
    monitoring.BreakOff();
    traffic.Stop();
    Call(hooks_.monitoringSaveSettings);
    const MonitoringSettings monitoringKept = monitoring.SaveSettings();
    if (platform::SettingsStore* settingsStore = ProgramSettings())
        WriteMonitoringSettings(*settingsStore, monitoringKept);
    updates.Stop();
    sounds.Stop();
    ShowNotification(std::nullopt);
    Call(hooks_.shutdownSearchUi);
    // A kill or a crash after this point loses nothing of the drive.
    context.ReleaseTrackLog();
    closed_ = true;
}

bool MaravelDoc::IsFullScreen() const {
    return hooks_.isFullScreen && hooks_.isFullScreen();
}

i32 MaravelDoc::ShowMessage(std::u16string_view text, u32 flags) {
    const bool restore = restoreFullScreen && IsFullScreen();
    const i32 answer = platform::MessageBoxW(text, u"Maravel", flags);
    if (restore && hooks_.setFullScreen) hooks_.setFullScreen(true);
    return answer;
}

i32 MaravelDoc::ShowMessageId(StringPair text, u32 flags) {
    // Full screen applied again repaints; otherwise the box's place is drawn again.
    const bool restores = restoreFullScreen && IsFullScreen();
    const i32 answer = ShowMessage(LoadResourceString(LocalisedId(text)).value_or(u""), flags);
    if (!restores) RequestRedraw();
    return answer;
}

void MaravelDoc::OnGps() {
    if (!HasComPort()) return;
    if (context.GetGpsState() != 0) {
        context.GpsOff(0);
    } else {
        RequestRedraw();
        context.DrawMessage(nullptr, Localised(u"Connecting GPS...", u"Включение GPS..."));
        if (!context.GpsOn()) {
            RequestRedraw();
            ShowMessageId(kIdsCannotOpenComPort, platform::kMessageBoxIconStop);
            return;
        }
        Call(hooks_.bringToForeground);
    }
    if (context.touchButtons != 0 && (context.touchButtons & 1) == 0) context.redraw = true;
    RequestRedraw();
}

void MaravelDoc::ShowPosition() {
    if (!HasComPort()) return;
    if (context.GetGpsState() == 0) {
        OnGps();
    } else if (context.GetFixState() == 2) {
        context.DrawMessage(nullptr, Localised(u"Reconnecting GPS...", u"Включение GPS..."));
        OnGps();
        OnGps();
        RequestRedraw();
    }
    if (context.GetGpsState() == 0) return;
    if (!context.followGps) {
        context.SetFollowGps(true, 0);
    } else {
        context.SetMovingScheme(context.displayMode != 2);
        RequestRedraw();
    }
}

void MaravelDoc::ShowNotification(std::optional<std::u16string_view> text) {
    if (text) {
        bubbles.Add(*text);
    } else {
        bubbles.RemoveAll();
    }
}

i32 MaravelDoc::Open(const std::filesystem::path& path, i32 width, i32 height) {
    context.SetScreenSize(width, height);
    const i32 result = context.OpenDocument(platform::Utf8ToUtf16(path.string()));
    if (result != 0) return result;
    const auto& [north, west, south, east] = context.catalog.extent;
    context.ZoomToGeoRect(north, west, south, east, 1.0);
    // Opening is not a move of the user's: there is nothing to step back to.
    context.ClearHistory();
    context.redraw = true;
    return 0;
}

}  // namespace mv
