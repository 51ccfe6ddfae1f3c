// The document's commands: what each does and how its menu item shows.
#include <algorithm>
#include <array>

#include "app/document/files/track_log_commands.h"
#include "app/document/maravel_doc.h"
#include "app/document/road_edits/traffic_edit_commands.h"
#include "app/resources/command_ids.h"
#include "app/resources/scale_presets.h"
#include "app/settings_pages/settings_sheet.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/context_menu.h"
#include "platform/widgets/dialogs/message_box.h"

namespace mv {
namespace {

// The command that writes nothing and is always checked: the receiver's port as configured.
constexpr u32 kCommandPortConfigured = 32811;
constexpr u32 kCommandLeaveMenuMode = 32809;
constexpr u32 kCommandEnterMenuMode = 32810;
constexpr u32 kCommandStylusSelectToo = 32820;

using platform::CommandState;

bool ReceiverPortSet(MaravelDoc& doc) {
    return doc.context.comPort != 0;
}

bool HasRouteEnd(MaravelDoc& doc) {
    return doc.context.GetRouteStart(nullptr) || doc.context.GetRouteFinish(nullptr);
}

void Redraw(MaravelDoc& doc) {
    doc.context.RequestRedraw(1);
}

void RedrawIf(MaravelDoc& doc, bool changed) {
    if (changed) Redraw(doc);
}

// The whole map drawn again from its cells.
void FullRedraw(MaravelDoc& doc) {
    doc.context.redraw = true;
    Redraw(doc);
}

void ToggleRoadEditBit(MaravelDoc& doc, u32 bit) {
    doc.context.SetRoadEditDisplay(doc.context.roadEditBits ^ bit);
    Redraw(doc);
}

void TurnNorthUp(MaravelDoc& doc) {
    if (doc.context.Projection().RotationDeg() == 0) return;
    const IntPoint centre = ViewCentre(doc.context.GetViewRect());
    doc.context.SetRotation(centre.x, centre.y, 0.0);
    Redraw(doc);
}

void RunMonitoring(MaravelDoc& doc) {
    if (doc.settings.login.empty() || doc.settings.password.empty()) {
        doc.ShowMessage(Localised(u"Fill Login and Password in the Settings (Traffic Service tab)!",
                                  u"Для пользования Мониторингом необходимо заполнить Имя и Пароль "
                                  u"в Настройках (см. закладку Дор.Сервис)"),
                        platform::kMessageBoxIconExclamation);
        return;
    }
    Trace("ask monitoring");
    // The exchanges log in as the settings say now, not as they said at start-up.
    doc.monitoringHost.Refresh();
    if (doc.dialogs.monitoring) doc.dialogs.monitoring();
}

void RunCommandOf(MaravelDoc& doc, u32 id) {
    AppContext& context = doc.context;
    if (id >= kCommandFirstScale && id <= kCommandLastScale) {
        RedrawIf(doc, context.SetScale(kScalePresets[id - kCommandFirstScale]));
        return;
    }
    switch (id) {
        case kCommandOpenMaps:
            return doc.OnOpenMaps();
        case kCommandOverview:
            context.ShowWholeMap();
            return Redraw(doc);
        case kCommandZoomIn:
            return RedrawIf(doc, context.ZoomIn());
        case kCommandZoomOut:
            return RedrawIf(doc, context.ZoomOut());
        case kCommandStepBack:
            return RedrawIf(doc, context.StepBack());
        case kCommandOrientNorth:
            return TurnNorthUp(doc);
        case kCommandLeaveMenuMode:
            if (context.menuMode) context.LeaveMenuMode();
            return Redraw(doc);
        case kCommandEnterMenuMode:
            if (!context.menuMode) context.EnterMenuMode();
            return Redraw(doc);
        case kCommandSelectViewByStylus:
        case kCommandStylusSelectToo:
            doc.settings.stylusSelect = !doc.settings.stylusSelect;
            return;
        case kCommandPortConfigured:
            return;
        case kCommandRouteOverview:
            if (!HasRouteEnd(doc)) return;
            context.StopFollowGps();
            return RedrawIf(doc, context.ShowWholeRoute());
        case kCommandRouteRemove:
            if (!HasRouteEnd(doc)) return;
            context.ClearRoute();
            return Redraw(doc);
        case kCommandGps:
            return doc.OnGps();
        case kCommandPosition:
            return doc.ShowPosition();
        case kCommandAutoZoom:
            context.SetAutoZoom(!context.autoZoom);
            return Redraw(doc);
        case kCommandWriteTrack:
            if (ReceiverPortSet(doc)) doc.OnWriteTrack();
            return;
        case kCommandTrafficSpeed:
            return ToggleRoadEditBit(doc, kRoadEditSpeed);
        case kCommandOneWay:
            return ToggleRoadEditBit(doc, kRoadEditOneWay);
        case kCommandNoTurn:
            return ToggleRoadEditBit(doc, kRoadEditNoTurn);
        case kCommandTrafficReset:
            return ResetTrafficEdits(doc, [&doc] { doc.ClearJams(1); });
        case kCommandTrafficSave:
            return SaveTrafficEdits(doc);
        case kCommandUpdate:
            return doc.OnCheckUpdates();
        case kCommandJams:
            return doc.OnJams();
        case kCommandSettings:
            return RunSettingsSheet(doc);
        case kCommandFind:
            return doc.RunFullSearch();
        case kCommandHighlightOff:
            context.ClearMarks();
            return FullRedraw(doc);
        case kCommandBookmarks:
            if (!context.bookmarks.empty()) doc.RunBookmarksDialog(nullptr, nullptr);
            return;
        case kCommandFullScreen:
            return doc.SetFullScreen(!doc.IsFullScreen());
        case kCommandNightPalette:
            context.SetNightPalette(!context.Palette().night);
            return Redraw(doc);
        case kCommandScreenMap:
            context.SetScreenMode(0);
            return FullRedraw(doc);
        case kCommandPerspective:
            context.SetScreenMode(2);
            return FullRedraw(doc);
        case kCommandMovingScheme:
            context.SetMovingScheme(context.displayMode == 0);
            return Redraw(doc);
        case kCommandMonitoring:
            return RunMonitoring(doc);
        default:
            return;
    }
}

CommandState Enabled(bool enabled) {
    return CommandState{.enabled = enabled};
}

CommandState Checked(bool checked, bool enabled = true) {
    return CommandState{.enabled = enabled, .checked = checked};
}

CommandState StateOf(MaravelDoc& doc, u32 id) {
    AppContext& context = doc.context;
    switch (id) {
        case kCommandOverview:
            return Enabled(!context.GetDocumentPath().empty());
        case kCommandStepBack:
            return Enabled(context.HasHistory());
        case kCommandOrientNorth:
            return Enabled(context.Projection().RotationDeg() != 0);
        case kCommandSelectViewByStylus:
        case kCommandStylusSelectToo:
            return Checked(doc.settings.stylusSelect);
        case kCommandPortConfigured:
            return Checked(true, ReceiverPortSet(doc));
        case kCommandRouteOverview:
        case kCommandRouteRemove:
            return Enabled(HasRouteEnd(doc));
        case kCommandGps:
            return Checked(context.GetGpsState() != 0, ReceiverPortSet(doc));
        case kCommandPosition:
            return Checked(context.followGps, ReceiverPortSet(doc));
        case kCommandAutoZoom:
            return Checked(context.autoZoom);
        case kCommandWriteTrack:
            return Checked(context.TrackLogOpen(), ReceiverPortSet(doc));
        case kCommandTrafficSpeed:
            return Checked((context.roadEditBits & kRoadEditSpeed) != 0);
        case kCommandOneWay:
            return Checked((context.roadEditBits & kRoadEditOneWay) != 0);
        case kCommandNoTurn:
            return Checked((context.roadEditBits & kRoadEditNoTurn) != 0);
        case kCommandTrafficReset:
        case kCommandTrafficSave:
            return Enabled(HasTrafficEdits(doc));
        case kCommandUpdate:
            return doc.UpdateState();
        case kCommandJams:
            return doc.JamsState();
        case kCommandFind:
            return Enabled(context.catalog.HasDocument());
        case kCommandHighlightOff:
            return Enabled(context.HasVisibleMarks());
        case kCommandBookmarks:
            return Enabled(!context.bookmarks.empty());
        case kCommandFullScreen:
            return Checked(doc.IsFullScreen());
        case kCommandNightPalette:
            return Checked(context.Palette().night);
        case kCommandScreenMap:
            return Checked(context.screenMode == 0);
        case kCommandPerspective:
            return Checked(context.screenMode != 0);
        case kCommandMovingScheme:
            return Checked(context.displayMode != 0);
        default:
            return CommandState{};
    }
}

}  // namespace

bool MaravelDoc::TakesCommand(u32 id) {
    if (id >= kCommandFirstScale && id <= kCommandLastScale) return true;
    static constexpr std::array kTaken{
        kCommandOpenMaps,
        kCommandOverview,
        kCommandZoomIn,
        kCommandZoomOut,
        kCommandStepBack,
        kCommandOrientNorth,
        kCommandLeaveMenuMode,
        kCommandEnterMenuMode,
        kCommandSelectViewByStylus,
        kCommandStylusSelectToo,
        kCommandPortConfigured,
        kCommandRouteOverview,
        kCommandRouteRemove,
        kCommandGps,
        kCommandPosition,
        kCommandAutoZoom,
        kCommandWriteTrack,
        kCommandTrafficSpeed,
        kCommandOneWay,
        kCommandNoTurn,
        kCommandTrafficReset,
        kCommandTrafficSave,
        kCommandUpdate,
        kCommandJams,
        kCommandSettings,
        kCommandFind,
        kCommandHighlightOff,
        kCommandBookmarks,
        kCommandFullScreen,
        kCommandNightPalette,
        kCommandScreenMap,
        kCommandPerspective,
        kCommandMovingScheme,
        kCommandMonitoring,
    };
    return std::ranges::find(kTaken, id) != kTaken.end();
}

void MaravelDoc::OnCommand(u32 id) {
    RunCommandOf(*this, id);
}

platform::CommandState MaravelDoc::CommandState(u32 id) {
    return StateOf(*this, id);
}

void MaravelDoc::OnWriteTrack() {
    SwitchWriteTrack(*this);
}

void MaravelDoc::OnTrackLogFailed() {
    TellTrackLogFailure(*this);
}

void MaravelDoc::WakeTraffic() {
    Trace("traffic wake");
    traffic.Refresh();
    traffic.Wake();
}

bool MaravelDoc::SeekRoute(bool useStartCourse) {
    context.DrawMessage(nullptr, context.GetSeekingText());
    const bool found = context.CalculateRouteToFinish(useStartCourse);
    if (!found) ShowMessageId(kIdsCannotFindRoute, platform::kMessageBoxIconStop);
    return found;
}

}  // namespace mv
