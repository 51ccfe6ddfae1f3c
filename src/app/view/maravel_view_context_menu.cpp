// The context menu of a tapped point and the road-edit commands it offers.
#include <cmath>

#include "app/document/road_edits/road_edit_commands.h"
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/context_menu.h"
#include "app/view/maravel_view.h"
#include "app/view/tapped_trace.h"
#include "core/draw/view/tilted_view.h"
#include "core/route/road_edits.h"
#include "core/route/router.h"

namespace mv {
namespace {

// Where a tap in the perspective view is taken at the least: below the horizon.
constexpr i32 kBelowHorizon = 20;
constexpr i32 kMovingSchemeWithRoute = 2;

}  // namespace

bool MaravelView::StoreTapPoint(i32 x, i32 y) {
    IntPoint p{x, y};
    if (context_.IsPerspective()) {
        if (context_.horizonLine > 0) p.y = std::max(p.y, context_.horizonLine + kBelowHorizon);
        PerspectiveUnprojectInt(p.x, p.y, p.x, p.y);
    }
    GeoPoint geo;
    tappedPointKnown_ = context_.ScreenToGeo(p.x, p.y, geo);
    if (tappedPointKnown_) tappedPoint_ = geo;
    return tappedPointKnown_;
}

void MaravelView::ForgetRoadsOfOtherCharts() {
    if (roadsChart_ == context_.RoutingChartGeneration()) return;
    tappedRoad_ = 0;
    if (pendingNoTurnRoad_ != 0) {
        pendingNoTurnRoad_ = 0;
        Trace("noturn dropped");
    }
}

void MaravelView::CompleteNoTurn(i32 x, i32 y) {
    ForgetRoadsOfOtherCharts();
    // The tapped point stays the first tap's: where on the first road the turn starts.
    if (pendingNoTurnRoad_ != 0 && (context_.roadEditBits & kRoadEditNoTurn) != 0) {
        tappedRoad_ = static_cast<u32>(std::abs(FindRoadAtPoint(context_, x, y)));
        if (tappedRoad_ != 0) {
            OnNoTurn();
            return;
        }
    }
    if (pendingNoTurnRoad_ != 0) Trace("noturn dropped");
    pendingNoTurnRoad_ = 0;
    context_.highlightLine = 0;
    context_.RequestRedraw(1);
}

void MaravelView::ShowContextMenu(i32 x, i32 y) {
    if (pendingNoTurnRoad_ != 0) {
        CompleteNoTurn(x, y);
        return;
    }
    StoreTapPoint(x, y);
    const u32 bits = context_.roadEditBits;
    i32 found = 0;
    u32 road = 0;
    if (!context_.jamsShown) {
        if (bits == 0) {
            tapDirection_ = 1;
        } else {
            found = FindRoadAtPoint(context_, x, y);
            road = static_cast<u32>(std::abs(found));
            tapDirection_ = found >= 0 ? 1 : -1;
        }
    }
    i32 forward = -1;
    i32 backward = -1;
    if (((bits & kRoadEditSpeed) != 0 &&
         GetRoadSpeedClasses(context_, road, forward, backward) == 0) ||
        context_.IsPerspective() || context_.displayMode == kMovingSchemeWithRoute) {
        road = 0;
    }
    Trace(TappedTraceLine(tappedPointKnown_, tappedPoint_, found));
    const ContextMenuState state{
        .russian = UiCodePage() == kRussianCodePage,
        .fullScreen = doc_.IsFullScreen(),
        .pointKnown = tappedPointKnown_,
        .displayBits = bits,
        .road = road != 0,
        .forward = forward,
        .backward = backward,
        .tapDirection = tapDirection_,
        .splittable = forward == backward && road != context_.splitRoad &&
                      GetRoadOneWay(context_, road) == kBothWays,
        .gpsRunning = context_.comPort != 0 && context_.GetGpsState() != 0,
    };
    platform::Menu menu = BuildContextMenu(state);
    if (bits == 0) road = 0;
    tappedRoad_ = road;
    roadsChart_ = context_.RoutingChartGeneration();
    if (road != 0) {
        context_.highlightLine = static_cast<i32>(road);
        context_.RequestRedraw(1);
    }
    const platform::Rect onScreen = window_.ScreenRect();
    doc_.TrackPopupMenu(std::move(menu), platform::Point{onScreen.left + x, onScreen.top + y});
    context_.RequestRedraw(1);
}

bool MaravelView::RecalculateRoute() {
    return doc_.SeekRoute(true);
}

void MaravelView::RecalculateAfterEdit(bool ignored) {
    if (!ignored && context_.GetRouteStart(nullptr) && context_.GetRouteFinish(nullptr)) {
        RecalculateRoute();
    }
}

void MaravelView::OnSetCenter() {
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
    if (!tappedPointKnown_) return;
    if (context_.MoveToGeoPoint(tappedPoint_.latitude, tappedPoint_.longitude)) {
        context_.RequestRedraw(1);
    }
}

void MaravelView::OnStartOfRoute() {
    context_.highlightLine = 0;
    if (tappedPointKnown_) {
        context_.SetRouteStart(tappedPoint_.latitude, tappedPoint_.longitude, kNoHeading);
        if (context_.GetRouteFinish(nullptr)) RecalculateRoute();
    }
    context_.RequestRedraw(1);
}

void MaravelView::OnFinishOfRoute() {
    context_.highlightLine = 0;
    if (tappedPointKnown_ &&
        context_.SetRouteFinish(tappedPoint_.latitude, tappedPoint_.longitude) &&
        context_.GetRouteStart(nullptr)) {
        if (context_.GetGpsState() != 0 && context_.GetFixState() == 0) {
            doc_.RequestRouteCalculation();
        } else {
            RecalculateRoute();
        }
    }
    context_.RequestRedraw(1);
}

void MaravelView::OnAddBookmark() {
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
    if (!tappedPointKnown_) return;
    BookmarkNode* added = context_.AddBookmark(tappedPoint_.latitude, tappedPoint_.longitude);
    // The new bookmark opens in the dialog with its name ready to be typed.
    if (added != nullptr) doc_.RunBookmarksDialog(&window_, added);
}

void MaravelView::OnSpeedLimit(u32 id) {
    context_.highlightLine = 0;
    ForgetRoadsOfOtherCharts();
    const std::optional<bool> edited = EditRoadSpeed(context_, tappedRoad_, id, tapDirection_);
    if (!edited) return;
    if (*edited) {
        doc_.modified = true;
        RecalculateAfterEdit(context_.routeOption1 != 0);
    }
    tappedRoad_ = 0;
    SetEditMode(context_, 0);
    context_.RequestRedraw(1);
}

void MaravelView::OnOneWay() {
    ForgetRoadsOfOtherCharts();
    if (tappedRoad_ != 0) {
        if (EditRoadOneWay(context_, tappedRoad_)) {
            doc_.modified = true;
            context_.redraw = true;
            RecalculateAfterEdit(context_.routeOption3 != 0);
        }
    }
    pendingNoTurnRoad_ = 0;
    tappedRoad_ = 0;
    context_.highlightLine = 0;
    context_.RequestRedraw(1);
}

void MaravelView::OnNoTurn() {
    ForgetRoadsOfOtherCharts();
    if (pendingNoTurnRoad_ == 0) {
        pendingNoTurnRoad_ = tappedRoad_;
        tappedRoad_ = 0;
        context_.highlightLine = static_cast<i32>(pendingNoTurnRoad_);
        if (pendingNoTurnRoad_ != 0) Trace("noturn pending " + std::to_string(pendingNoTurnRoad_));
        context_.RequestRedraw(1);
        return;
    }
    if (EditNoTurn(context_, pendingNoTurnRoad_, tappedRoad_,
                   tappedPointKnown_ ? std::optional<GeoPoint>(tappedPoint_) : std::nullopt)) {
        doc_.modified = true;
        context_.redraw = true;
        RecalculateAfterEdit(context_.routeOption2 != 0);
    }
    pendingNoTurnRoad_ = 0;
    tappedRoad_ = 0;
    context_.highlightLine = 0;
    context_.RequestRedraw(1);
}

void MaravelView::OnSplitTraffic() {
    ForgetRoadsOfOtherCharts();
    if (tappedRoad_ != 0) {
        Trace("edit split " + std::to_string(tappedRoad_));
        SetEditMode(context_, tappedRoad_);
    }
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
}

void MaravelView::OnCloseMenu() {
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
}

}  // namespace mv
