// The older document's commands: what each does and how its menu item shows.
#include <array>

#include "app/dialogs/classic/classic_bookmarks_command.h"
#include "app/dialogs/classic/find_command.h"
#include "app/document/classic/classic_doc.h"
#include "app/document/files/track_log_commands.h"
#include "app/document/road_edits/traffic_edit_commands.h"
#include "app/resources/command_ids.h"
#include "app/resources/scale_presets.h"
#include "app/view/command_key_codes.h"
#include "app/view/context_menu.h"

namespace mv::classic {
namespace {

// The commands of the key table's first 16 operations, in its order; 0 for Minimize, which the
// view carries out, and Switch Screen, which depends on the screen.
constexpr std::array<u32, 16> kKeyCommands{
    kCommandZoomIn,
    kCommandZoomOut,
    kCommandStepBack,
    kCommandPosition,
    kCommandBookmarks,
    kCommandFind,
    kCommandHighlightOff,
    kCommandRouteOverview,
    kCommandRouteRemove,
    kCommandGps,
    kCommandUpdate,
    kCommandJams,
    kCommandFullScreen,
    kCommandNightPalette,
    0,
    0,
};

bool IsScalePreset(u32 id) {
    return id >= kCommandFirstScale && id <= kCommandLastScale;
}

}  // namespace

bool ClassicDoc::TakesCommand(u32 id) {
    if (IsScalePreset(id)) return true;
    switch (id) {
        case kCommandOpenMaps:
        case kCommandOverview:
        case kCommandZoomIn:
        case kCommandZoomOut:
        case kCommandStepBack:
        case kCommandOrientNorth:
        case kCommandSelectViewByStylus:
        case kCommandRouteOverview:
        case kCommandRouteRemove:
        case kCommandGps:
        case kCommandPosition:
        case kCommandWriteTrack:
        case kCommandTrafficSpeed:
        case kCommandOneWay:
        case kCommandNoTurn:
        case kCommandTrafficReset:
        case kCommandTrafficSave:
        case kCommandUpdate:
        case kCommandFind:
        case kCommandBookmarks:
        case kCommandSettings:
        case kCommandJams:
        case kCommandHighlightOff:
        case kCommandFullScreen:
        case kCommandNightPalette:
        case kCommandScreenMap:
        case kCommandPerspective:
            return true;
        default:
            return false;
    }
}

void ClassicDoc::OnCommand(u32 id) {
    if (IsScalePreset(id)) {
        if (context.SetScale(kScalePresets[id - kCommandFirstScale])) RequestRedraw();
        return;
    }
    if (!CommandState(id).enabled) return;
    switch (id) {
        case kCommandOpenMaps:
            return OnFileOpen();
        case kCommandOverview:
            context.ShowWholeMap();
            return RequestRedraw();
        case kCommandZoomIn:
            if (context.ZoomIn()) RequestRedraw();
            return;
        case kCommandZoomOut:
            if (context.ZoomOut()) RequestRedraw();
            return;
        case kCommandStepBack:
            if (context.StepBack()) RequestRedraw();
            return;
        case kCommandOrientNorth: {
            const IntPoint centre = ViewCentre(context.GetViewRect());
            context.SetRotation(centre.x, centre.y, 0.0);
            return RequestRedraw();
        }
        case kCommandSelectViewByStylus:
            return context.SetStylusPan(!context.stylusPan);
        case kCommandRouteOverview:
            context.SetFollowGps(false, 0);
            if (context.ShowWholeRoute()) RequestRedraw();
            return;
        case kCommandRouteRemove:
            context.ClearRoute();
            return RequestRedraw();
        case kCommandGps:
            return OnGps();
        case kCommandPosition:
            return ShowPosition();
        case kCommandWriteTrack:
            return OnWriteTrack();
        case kCommandTrafficSpeed:
            return ToggleRoadEdits(kRoadEditSpeed);
        case kCommandOneWay:
            return ToggleRoadEdits(kRoadEditOneWay);
        case kCommandNoTurn:
            return ToggleRoadEdits(kRoadEditNoTurn);
        case kCommandTrafficReset:
            return ResetTrafficEdits(*this, [this] { DropRoadEdits(); });
        case kCommandTrafficSave:
            return SaveTrafficEdits(*this);
        case kCommandUpdate:
            return OnCheckUpdates();
        case kCommandFind:
        case kCommandBookmarks:
        case kCommandSettings:
            return RunDialog(id);
        case kCommandJams:
            if (context.GetTrafficJams().empty() && !jamsApplied) {
                jamsApplied = ApplyJams();
            } else {
                ClearJams();
            }
            return;
        case kCommandHighlightOff:
            context.ClearMarks();
            context.redraw = true;
            return RequestRedraw();
        case kCommandFullScreen:
            if (hooks_.setFullScreen) hooks_.setFullScreen(!Frame().IsOn());
            return;
        case kCommandNightPalette:
            context.SetNightPalette(!context.NightPalette());
            return RequestRedraw();
        case kCommandScreenMap:
        case kCommandPerspective:
            context.screenMode = id == kCommandScreenMap ? 0 : 2;
            context.SetPerspective(id == kCommandScreenMap ? 0.0f : kPerspectiveOn);
            context.redraw = true;
            return RequestRedraw();
        default:
            return;
    }
}

void ClassicDoc::OnWriteTrack() {
    SwitchWriteTrack(*this);
}

void ClassicDoc::OnTrackLogFailed() {
    TellTrackLogFailure(*this);
}

void ClassicDoc::RunDialog(u32 id) {
    if (id == kCommandSettings) return RunClassicSettingsSheet(sheet_, Frame());
    if (id == kCommandBookmarks) return RunBookmarks(nullptr);
    if (platform::Window* view = hooks_.mapWindow ? hooks_.mapWindow() : nullptr)
        RunClassicFind(context, *view, Frame());
}

void ClassicDoc::RunBookmarks(BookmarkNode* initial) {
    platform::Window* view = hooks_.mapWindow ? hooks_.mapWindow() : nullptr;
    if (view) RunBookmarksDialog(context, view, initial, Frame(), restoreFullScreen);
}

void ClassicDoc::ToggleRoadEdits(u32 bit) {
    context.roadEditBits ^= bit;
    context.redraw = true;
    RequestRedraw();
}

platform::CommandState ClassicDoc::CommandState(u32 id) {
    const bool port = HasComPort();
    switch (id) {
        case kCommandOverview:
            return {.enabled = !context.GetDocumentPath().empty()};
        case kCommandRouteOverview:
        case kCommandRouteRemove:
            return {.enabled = context.GetRouteStart(nullptr) || context.GetRouteFinish(nullptr)};
        case kCommandGps:
            return {.enabled = port, .checked = context.GetGpsState() != 0};
        case kCommandPosition:
            return {.enabled = port, .checked = context.follow.load()};
        case kCommandWriteTrack:
            return {.enabled = port, .checked = context.TrackLogOpen()};
        case kCommandSelectViewByStylus:
            return {.checked = !context.stylusPan};
        case kCommandTrafficSpeed:
            return {.checked = (context.roadEditBits & kRoadEditSpeed) != 0};
        case kCommandOneWay:
            return {.checked = (context.roadEditBits & kRoadEditOneWay) != 0};
        case kCommandNoTurn:
            return {.checked = (context.roadEditBits & kRoadEditNoTurn) != 0};
        case kCommandTrafficReset:
        case kCommandTrafficSave:
            return {.enabled = HasTrafficEdits(*this)};
        // The older update check sends no login of its own: a traffic period is enough.
        case kCommandUpdate:
            return {.enabled = context.trafficPeriod != 0 && !updates.Busy()};
        case kCommandJams:
            return {.checked = jamsApplied};
        case kCommandHighlightOff:
            return {.enabled = context.HasVisibleMarks()};
        case kCommandFullScreen:
            return {.checked = Frame().IsOn()};
        case kCommandNightPalette:
            return {.checked = context.NightPalette()};
        case kCommandScreenMap:
            return {.checked = !context.IsPerspective()};
        case kCommandPerspective:
            return {.checked = context.IsPerspective()};
        default:
            return {};
    }
}

std::optional<KeyOperation> ClassicDoc::KeyOperationOf(u32 key) const {
    const std::optional<KeyOperation> operation = CommandKeyCodes(settings.keys).Find(key);
    // The older table ends with Switch Screen: no directions and no cursor.
    if (!operation || *operation > KeyOperation::kSwitchScreen) return std::nullopt;
    return operation;
}

u32 ClassicDoc::KeyCommand(KeyOperation operation) const {
    if (operation == KeyOperation::kSwitchScreen)
        return context.IsPerspective() ? kCommandScreenMap : kCommandPerspective;
    return kKeyCommands[static_cast<std::size_t>(operation)];
}

}  // namespace mv::classic
