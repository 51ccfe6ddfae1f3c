#include "app/document/classic/classic_doc.h"

#include <utility>
#include <vector>

#include "app/document/cannot_save_text.h"
#include "app/document/files/map_lists_and_layers.h"
#include "app/document/road_edits/edit_file_path.h"
#include "app/document/road_edits/road_edit_reset.h"
#include "app/document/road_edits/traffic_edit_commands.h"
#include "app/settings/classic/classic_traffic_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/classic/clocked_prompt_sound.h"
#include "app/shell/ui_code_page.h"
#include "app/view/new_map_view.h"
#include "platform/device/device_info.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv::classic {
ClassicDoc::ClassicDoc(platform::SettingsStore& store, ClassicDocumentHooks hooks)
    : store_(store),
      hooks_(std::move(hooks)),
      context(power, std::make_unique<ClockedPromptSound>(), ContextHooks()) {
    settings = ReadClassicDocumentSettings(store_, context);
    // Kept for the settings pages; nothing sends mail.
    mailServer = store_.GetString(kSettingsSection, u"MailServer", {});
    mailPort = store_.GetInt(kSettingsSection, u"MailPort", 110);
    carControl = store_.GetInt(kSettingsSection, u"CarControl", 0);
    restoreFullScreen = platform::OsMajorVersion() < 5;
    ReadClassicSheetSettings(store_, sheet_);
    sheet_.restartTraffic = [this] { StartTraffic(); };
    sheet_.seekRoute = [this] { SeekRoute(); };
    sheet_.showStop = [this](std::u16string_view text) {
        ShowMessage(text, platform::kMessageBoxIconStop);
    };
    sheet_.tellCannotSave = [this](const std::filesystem::path& path) {
        ShowMessage(CannotSaveText(path), platform::kMessageBoxIconExclamation);
    };
}

ClassicDoc::~ClassicDoc() {
    // The worker asks the context; the receiver's threads reach the hooks of this object.
    traffic_.reset();
    context.GpsOff();
    updates.Stop();
    bubbles.RemoveAll();
}

AppContext::Hooks ClassicDoc::ContextHooks() {
    AppContext::Hooks made;
    made.invalidateViews = [this] {
        if (hooks_.invalidateViews) hooks_.invalidateViews();
    };
    made.postResume = [this] {
        if (hooks_.postResume) hooks_.postResume();
    };
    made.postTrackLogFailed = [this] {
        if (hooks_.postTrackLogFailed) hooks_.postTrackLogFailed();
    };
    made.applyRoadEdits = [this] { ApplyRoadEdits(); };
    made.isFullScreen = [this] { return Frame().IsOn(); };
    made.comPortChanged = [this](bool open) { OnComPortChanged(open); };
    return made;
}

bool ClassicDoc::OnNewDocument() {
    recentFile = store_.GetString(kSettingsSection, u"RecentFile", {});
    context.roadEditBits = static_cast<u32>(store_.GetInt(kSettingsSection, u"ShowTraffic", 0)) & 7;
    jamsApplied = store_.GetInt(kSettingsSection, u"JamsApplyed", 0) != 0;
    return true;
}

bool ClassicDoc::OnOpenDocument(std::u16string_view path) {
    // The old map's worker uploads nothing of the new one.
    traffic_.reset();
    const bool first = context.GetDocumentPath().empty();
    openResult = context.OpenDocument(path);
    if (openResult != 0) {
        // The map that stays open uploads again.
        if (!first) StartTraffic();
        return false;
    }
    PlaceViewOnNewMap(context, !first);
    // The bookmarks both editions keep beside the program.
    if (first) context.LoadBookmarks(platform::ProgramFolder() / "bookmarks.dat");
    recentFile = std::u16string(path);
    ApplyListsAndLayers(context.catalog, path);
    context.LoadRoutingChart();
    if (jamsApplied) ApplyJams();
    context.GpsOn();
    StartTraffic();
    context.redraw = true;
    RequestRedraw();
    return true;
}

void ClassicDoc::StartTraffic() {
    traffic_.reset();
    traffic_ = std::make_unique<ClassicTrafficWorker>(context, settings);
    if (!traffic_->Start()) traffic_.reset();
}

void ClassicDoc::ApplyRoadEdits() {
    LoadMapRoadEdits(context, context.GetDocumentPath());
}

bool ClassicDoc::SaveModified() {
    return SaveTrafficEditsBeforeClose(*this);
}

bool ClassicDoc::WriteTrafficEdits() {
    return WriteTrafficEditsTo(
        *this, platform::PathFromText(EditFilePath(context.GetDocumentPath(), kUserEditName)));
}

void ClassicDoc::DropRoadEdits() {
    ClearJams();
    RestoreFiledRoadEdits(context);
    modified = false;
    // The route between the set ends is made again over the roads as they are now.
    if (context.GetRouteStart(nullptr) && context.GetRouteFinish(nullptr)) {
        context.DrawMessage(nullptr, context.GetSeekingText());
        context.CalculateRouteToFinish(false);
    }
    context.redraw = true;
    RequestRedraw();
}

i32 ClassicDoc::ShowMessage(std::u16string_view text, u32 flags) {
    const bool restores = RestoresFullScreen();
    const i32 answer = platform::MessageBoxW(text, u"Maravel", flags);
    if (restores && hooks_.setFullScreen) hooks_.setFullScreen(true);
    return answer;
}

i32 ClassicDoc::ShowMessageId(StringPair text, u32 flags) {
    // Full screen applied again repaints; otherwise the box's place is drawn again.
    const bool restores = RestoresFullScreen();
    const i32 answer = ShowMessage(LoadResourceString(LocalisedId(text)).value_or(u""), flags);
    if (!restores) RequestRedraw();
    return answer;
}

bool ClassicDoc::SeekRoute() {
    context.DrawMessage(nullptr, context.GetSeekingText());
    const bool found = context.CalculateRouteToFinish(false) != 0;
    if (!found) ShowMessageId(kIdsCannotFindRoute, platform::kMessageBoxIconStop);
    return found;
}

void ClassicDoc::OnFileOpen() {
    if (!hooks_.askMapFile) return;
    const std::optional<std::filesystem::path> chosen = hooks_.askMapFile();
    if (!chosen) return;
    if (!OnOpenDocument(platform::Utf8ToUtf16(chosen->string())))
        ShowMessage(u"Cannot open " + platform::Utf8ToUtf16(chosen->string()),
                    platform::kMessageBoxIconStop);
}

void ClassicDoc::OnGps() {
    if (!HasComPort()) return;
    if (context.GetGpsState() != 0) {
        context.GpsOff();
    } else {
        RequestRedraw();
        context.DrawMessage(nullptr, Localised(u"Connecting GPS...", u"Включение GPS..."));
        if (context.GpsOn() == 0) {
            RequestRedraw();
            ShowMessageId(kIdsCannotOpenComPort, platform::kMessageBoxIconStop);
            return;
        }
    }
    // The position button's glyph follows the receiver.
    if (context.touchButtons != 0 && (context.touchButtons & kTouchButtonsInvisible) == 0)
        context.redraw = true;
    RequestRedraw();
}

void ClassicDoc::ShowPosition() {
    if (!HasComPort()) return;
    if (context.GetGpsState() == 0) {
        OnGps();
    } else if (context.GetFixState() == 2) {
        context.DrawMessage(nullptr, Localised(u"Reconnecting GPS...", u"Включение GPS..."));
        OnGps();
        OnGps();
        RequestRedraw();
    }
    if (context.GetGpsState() != 0 && !context.follow) {
        context.SetFollowGps(true, 0);
        RequestRedraw();
    }
}

}  // namespace mv::classic
