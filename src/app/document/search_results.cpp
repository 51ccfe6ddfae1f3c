// What the document does with the results of the search and bookmarks dialogs.
#include <string>

#include "app/dialogs/scripted_dialog_answers.h"
#include "app/document/cannot_save_text.h"
#include "app/document/kept_bookmarks_text.h"
#include "app/document/maravel_doc.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/route_trace.h"
#include "core/draw/context/scoped_context_lock.h"
#include "platform/files/program_folder.h"
#include "platform/widgets/dialogs/message_box.h"
#include "ui/checkpoint_log.h"

namespace mv {
namespace {

constexpr i32 kFixValid = 0;
// How much larger than an extent the view shows it.
constexpr f64 kExtentMargin = 1.2;

// A valid fix of a running receiver: the vehicle is where routes start.
bool DrivingWithFix(AppContext& context) {
    return context.GetGpsState() != 0 && context.GetFixState() == kFixValid;
}

// The receiver switched on to follow the vehicle to the finish.
void ConnectGpsAndFollow(AppContext& context) {
    context.RequestRedraw(1);
    context.DrawMessage(nullptr, Localised(u"Connecting GPS...", u"Включение GPS..."));
    if (context.GpsOn()) context.SetFollowGps(true, 0);
}

void ShowSearchResult(AppContext& context, const FullSearchResult& result) {
    if (context.GetGpsState() != 0) context.StopFollowGps();
    if (result.first == result.second) {
        context.MoveToGeoPoint(result.first.latitude, result.first.longitude);
    } else {
        context.ZoomToGeoRect(result.first.latitude, result.first.longitude, result.second.latitude,
                              result.second.longitude, kExtentMargin);
    }
}

}  // namespace

void MaravelDoc::RunFullSearch() {
    // The search reads every cell.
    context.LoadDocumentCells();
    CheckpointLog::Instance().Reset();
    CheckpointLog::Instance().Add(u"FSearch start");
    Trace("ask search");
    FullSearchResult result;
    if (std::optional<FullSearchResult> queued = TakeSearchAnswer()) {
        result = std::move(*queued);
    } else if (dialogs.fullSearch) {
        result = dialogs.fullSearch(settings.fastFind);
    }
    RequestRedraw();
    const GeoPoint point = result.first;
    switch (result.kind) {
        case kSearchShow:
        case kSearchShowAll:
            ShowSearchResult(context, result);
            break;
        case kSearchSetStart:
            if (DrivingWithFix(context)) break;
            context.SetRouteStart(point.latitude, point.longitude, kNoHeading);
            if (context.GetRouteFinish(nullptr)) SeekRoute(false);
            context.MoveToGeoPoint(point.latitude, point.longitude);
            break;
        case kSearchSetFinish:
            context.SetRouteFinish(point.latitude, point.longitude);
            if (context.GetGpsState() != 0) {
                if (context.MoveToGeoPoint(point.latitude, point.longitude)) RequestRedraw();
                // The next fix routes from the vehicle.
                context.SetFollowGps(true, 0);
            } else if (context.GetRouteStart(nullptr)) {
                SeekRoute(false);
                context.MoveToGeoPoint(point.latitude, point.longitude);
            } else {
                ConnectGpsAndFollow(context);
            }
            break;
        case kSearchAddToBookmark:
            if (BookmarkNode* added = context.AddBookmark(point.latitude, point.longitude)) {
                if (!result.name.empty()) SetMarkName(*added, result.name);
                SaveBookmarks();
            }
            break;
        default:
            break;
    }
    RequestRedraw();
}

void MaravelDoc::RunBookmarksDialog(platform::HWND parent, BookmarkNode* added) {
    Trace("ask bookmarks");
    BookmarksDialogResult result;
    if (const std::optional<ScriptedBookmarksAnswer> queued = TakeBookmarksAnswer()) {
        result = PlayBookmarksAnswer(*queued, context);
    } else if (dialogs.bookmarks) {
        result = dialogs.bookmarks(parent, settings.fastFind, added);
    }
    RequestRedraw();
    if (result.result == kBookmarkBecameStart) {
        if (context.GetRouteFinish(nullptr) && !DrivingWithFix(context)) {
            platform::ShowWaitCursor(true);
            SeekRoute(false);
            platform::ShowWaitCursor(false);
        }
    } else if (result.result == kBookmarkBecameFinish) {
        if (DrivingWithFix(context)) {
            RequestRouteCalculation();
        } else if (!context.GetRouteStart(nullptr)) {
            ConnectGpsAndFollow(context);
        } else {
            platform::ShowWaitCursor(true);
            SeekRoute(false);
            platform::ShowWaitCursor(false);
        }
    }
    if (result.changed) {
        SaveBookmarks();
        context.redraw = true;
    }
    RequestRedraw();
}

bool MaravelDoc::SaveBookmarks() {
    const std::filesystem::path path = platform::ProgramFolder() / "bookmarks.dat";
    const bool saved = context.SaveBookmarks(path) != 0;
    if (const std::optional<std::u16string> kept = TakeKeptBookmarksText(context))
        ShowMessage(*kept, platform::kMessageBoxIconExclamation);
    if (saved) {
        Trace("bookmarks saved " + std::to_string(context.bookmarks.size()));
        return true;
    }
    TellCannotSave(path);
    return false;
}

void MaravelDoc::TellCannotSave(const std::filesystem::path& path) {
    ShowMessage(CannotSaveText(path), platform::kMessageBoxIconExclamation);
}

void MaravelDoc::RequestRouteCalculation() {
    // The GPS thread reads the request under the view lock.
    const ScopedLock viewLock(context.ViewLock());
    if (viewLock.held()) context.navigation.routeCalculationRequested = true;
    TraceRouteRequested();
}

}  // namespace mv
