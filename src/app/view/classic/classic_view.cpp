#include "app/view/classic/classic_view.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "app/document/road_edits/road_edit_commands.h"
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "app/shell/ui_code_page.h"
#include "app/view/context_menu.h"
#include "app/view/tapped_trace.h"
#include "app/view/view_trace_line.h"
#include "classic/panels/touch_buttons.h"
#include "core/route/road_edits.h"

namespace mv {
namespace {

using platform::MessageKind;

struct ArrowDirection {
    i32 dx = 0;
    i32 dy = 0;
};

// The direction of an arrow key, (0, 0) for the action key; none for other keys.
std::optional<ArrowDirection> DirectionOf(u32 key) {
    switch (key) {
        case platform::key::kLeft:
            return ArrowDirection{-1, 0};
        case platform::key::kRight:
            return ArrowDirection{1, 0};
        case platform::key::kUp:
            return ArrowDirection{0, -1};
        case platform::key::kDown:
            return ArrowDirection{0, 1};
        case platform::key::kEnter:
            return ArrowDirection{};
        default:
            return std::nullopt;
    }
}

// The command of each touch button.
u32 TouchButtonCommand(classic::TouchButton button) {
    switch (button) {
        case classic::TouchButton::kLeftZoom:
            return kCommandZoomIn;
        case classic::TouchButton::kRightZoom:
            return kCommandZoomOut;
        case classic::TouchButton::kFullScreen:
            return kCommandFullScreen;
        case classic::TouchButton::kBookmarks:
            return kCommandBookmarks;
        case classic::TouchButton::kFind:
            return kCommandFind;
        case classic::TouchButton::kPosition:
            return kCommandPosition;
    }
    return 0;
}

}  // namespace

ClassicView::ClassicView(classic::ClassicDoc& doc, platform::Window& window, Hooks hooks)
    : doc_(doc),
      context_(doc.context),
      window_(window),
      hooks_(std::move(hooks)),
      heldTap_(window) {}

bool ClassicView::TakesCommand(u32 id) {
    return id == kCommandSetCenter || id == kCommandStartOfRoute || id == kCommandFinishOfRoute ||
           id == kCommandAddBookmark || id == kCommandOneWayEdit || id == kCommandNoTurnEdit ||
           (id >= kCommandNoWay && id <= kCommandLastSpeed);
}

void ClassicView::OnCommand(u32 id) {
    if (id >= kCommandNoWay && id <= kCommandLastSpeed) return OnSpeedLimit(id);
    if (id == kCommandOneWayEdit) return OnOneWay();
    if (id == kCommandNoTurnEdit) return OnNoTurn();
    // The point items leave the road alone.
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
    if (!tappedPoint_) return;
    const GeoPoint point = *tappedPoint_;
    if (id == kCommandSetCenter) {
        context_.MoveToGeoPoint(point.latitude, point.longitude);
    } else if (id == kCommandStartOfRoute) {
        context_.SetRouteStart(point.latitude, point.longitude, kNoHeading);
        if (context_.GetRouteFinish(nullptr)) doc_.SeekRoute();
    } else if (id == kCommandFinishOfRoute) {
        context_.SetRouteFinish(point.latitude, point.longitude);
        if (context_.GetRouteStart(nullptr)) doc_.SeekRoute();
    } else if (id == kCommandAddBookmark) {
        // The new bookmark opens in the dialog with its name ready to be typed.
        if (BookmarkNode* added = context_.AddBookmark(point.latitude, point.longitude))
            return doc_.RunBookmarks(added);
    }
    context_.RequestRedraw(1);
}

void ClassicView::RunCommand(u32 id) {
    if (id != 0 && hooks_.runCommand) hooks_.runCommand(id);
}

bool ClassicView::OnTouchButton(i32 x, i32 y) {
    const std::optional<classic::TouchButton> button =
        HitClassicTouchButton(window_.ClientRect(), context_.TouchButtonsNow(), IntPoint{x, y});
    if (!button) return false;
    // The press ends here: the map neither moves nor zooms under a button.
    context_.dragActive = false;
    context_.ResetScroll();
    RunCommand(TouchButtonCommand(*button));
    return true;
}

void ClassicView::OnHeldTap(IntPoint at) {
    // The drag or rectangle under way ends where it began.
    if (context_.dragActive) {
        context_.OnStylusUp(&window_, at.x, at.y);
    } else if (context_.rubberBand && context_.rubberBand->active) {
        IntPoint start;
        IntPoint end;
        context_.rubberBand->End(at.x, at.y, &start, &end);
    }
    ShowPointMenu(at.x, at.y);
}

void ClassicView::ShowPointMenu(i32 x, i32 y) {
    if (pendingNoTurnRoad_ != 0) return CompleteNoTurn(x, y);
    GeoPoint point;
    tappedPoint_.reset();
    if (context_.ScreenToGeo(x, y, point)) tappedPoint_ = point;
    const u32 bits = context_.roadEditBits;
    i32 found = 0;
    u32 road = 0;
    tapDirection_ = 1;
    if (bits != 0 && !doc_.jamsApplied) {
        found = FindRoadAtPoint(context_, x, y);
        road = static_cast<u32>(std::abs(found));
        tapDirection_ = found >= 0 ? 1 : -1;
    }
    i32 forward = -1;
    i32 backward = -1;
    if (((bits & kRoadEditSpeed) != 0 &&
         GetRoadSpeedClasses(context_, road, forward, backward) == 0) ||
        context_.IsPerspective()) {
        road = 0;
    }
    Trace(TappedTraceLine(tappedPoint_.has_value(), point, found));
    // The older point menu has no full-screen item and does not split a road's directions.
    const ContextMenuState state{
        .russian = UiCodePage() == kRussianCodePage,
        .pointKnown = tappedPoint_.has_value(),
        .displayBits = bits,
        .road = road != 0,
        .forward = forward,
        .backward = backward,
        .tapDirection = tapDirection_,
        .gpsRunning = context_.comPort != 0 && context_.GetGpsState() != 0};
    platform::Menu menu = BuildContextMenu(state);
    tappedRoad_ = road;
    const platform::Rect onScreen = window_.ScreenRect();
    if (hooks_.trackPopupMenu)
        hooks_.trackPopupMenu(std::move(menu),
                              platform::Point{onScreen.left + x, onScreen.top + y});
    context_.RequestRedraw(1);
}

void ClassicView::CompleteNoTurn(i32 x, i32 y) {
    // The tapped point stays the first tap's: where on the first road the turn starts.
    if ((context_.roadEditBits & kRoadEditNoTurn) != 0) {
        tappedRoad_ = static_cast<u32>(std::abs(FindRoadAtPoint(context_, x, y)));
        if (tappedRoad_ != 0) return OnNoTurn();
    }
    Trace("noturn dropped");
    pendingNoTurnRoad_ = 0;
    context_.RequestRedraw(1);
}

void ClassicView::RecalculateAfterEdit(bool ignored) {
    if (!ignored && context_.GetRouteStart(nullptr) && context_.GetRouteFinish(nullptr))
        doc_.SeekRoute();
}

void ClassicView::OnSpeedLimit(u32 id) {
    const std::optional<bool> edited = EditRoadSpeed(context_, tappedRoad_, id, tapDirection_);
    if (!edited) return;
    if (*edited) {
        doc_.modified = true;
        RecalculateAfterEdit(context_.routeOption1 != 0);
    }
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
}

void ClassicView::OnOneWay() {
    EndTurnEdit(tappedRoad_ != 0 && EditRoadOneWay(context_, tappedRoad_),
                context_.routeOption3 != 0);
}

void ClassicView::OnNoTurn() {
    if (pendingNoTurnRoad_ == 0) {
        pendingNoTurnRoad_ = std::exchange(tappedRoad_, 0);
        if (pendingNoTurnRoad_ != 0) Trace("noturn pending " + std::to_string(pendingNoTurnRoad_));
        context_.RequestRedraw(1);
        return;
    }
    EndTurnEdit(EditNoTurn(context_, pendingNoTurnRoad_, tappedRoad_, tappedPoint_),
                context_.routeOption2 != 0);
}

void ClassicView::EndTurnEdit(bool edited, bool ignoredByRoute) {
    if (edited) {
        doc_.modified = true;
        context_.redraw = true;
        RecalculateAfterEdit(ignoredByRoute);
    }
    pendingNoTurnRoad_ = 0;
    tappedRoad_ = 0;
    context_.RequestRedraw(1);
}

void ClassicView::Handle(const platform::Message& m) {
    switch (m.kind) {
        case MessageKind::kPaint:
            OnPaint();
            break;
        case MessageKind::kStylusDown:
            // A touch button held is still the button's press.
            if (!HitClassicTouchButton(window_.ClientRect(), context_.TouchButtonsNow(),
                                       IntPoint{m.x, m.y})) {
                heldTap_.Press(m.x, m.y);
            }
            context_.OnStylusDown(&window_, m.x, m.y);
            break;
        case MessageKind::kStylusMove:
            heldTap_.Move(m.x, m.y);
            context_.OnStylusMove(&window_, m.x, m.y);
            break;
        case MessageKind::kStylusUp:
            if (heldTap_.Lift() || OnTouchButton(m.x, m.y)) break;
            if (context_.OnStylusUp(&window_, m.x, m.y)) context_.RequestRedraw(1);
            break;
        case MessageKind::kKeyDown:
            OnKeyDown(m.key, m.repeat);
            break;
        case MessageKind::kKeyUp:
            OnKeyUp(m.key);
            break;
        case MessageKind::kClose:
            window_.GetDisplay().Quit(0);
            break;
        case MessageKind::kPosted:
            if (m.id == classic::kWmPowerResumed) context_.ResumeGuidance();
            break;
        case MessageKind::kTimer:
            if (const std::optional<IntPoint> held = heldTap_.Tick(m.id)) {
                OnHeldTap(*held);
                break;
            }
            doc_.OnTimer(m.id);
            break;
        // A held tap: the point menu opens as the press ends.
        case MessageKind::kRightUp:
            ShowPointMenu(m.x, m.y);
            break;
        case MessageKind::kRightDown:
        case MessageKind::kChar:
        case MessageKind::kFocusLost:
        case MessageKind::kSize:
        case MessageKind::kActivate:
            break;
    }
}

void ClassicView::OnPaint() {
    doc_.OnUpdateDone();
    const std::unique_ptr<platform::DeviceContext> dc = window_.GetDC();
    context_.Paint(dc.get(), window_.ClientRect());
    if (!TraceOn()) return;
    std::string line = ViewLine();
    if (line == lastTrace_) return;
    Trace(line);
    lastTrace_ = std::move(line);
}

void ClassicView::OnKeyDown(u32 key, u32 repeat) {
    if (const std::optional<ArrowDirection> direction = DirectionOf(key)) {
        for (u32 i = 0; i < repeat; ++i)
            context_.ScrollStepInWindow(&window_, direction->dx, direction->dy);
        return;
    }
    if (const std::optional<KeyOperation> operation = doc_.KeyOperationOf(key)) {
        if (*operation == KeyOperation::kMinimize) {
            window_.GetDisplay().Minimize();
        } else {
            RunCommand(doc_.KeyCommand(*operation));
        }
        return;
    }
    switch (key) {
        case 'P':
            context_.SetPerspective(context_.IsPerspective() ? 0.0f : classic::kPerspectiveOn);
            context_.redraw = true;
            context_.RequestRedraw(1);
            break;
        case 'N':
            context_.SetNightPalette(!context_.NightPalette());
            context_.RequestRedraw(1);
            break;
        case 'S':
            context_.SetStylusPan(!context_.stylusPan);
            break;
        default:
            break;
    }
}

void ClassicView::OnKeyUp(u32 key) {
    const std::optional<ArrowDirection> direction = DirectionOf(key);
    if (!direction) return;
    context_.EndScrollInWindow(&window_, direction->dx, direction->dy);
    context_.RequestRedraw(1);
}

std::string ClassicView::ViewLine() {
    return ViewTraceLine(context_, context_.IsPerspective(), context_.NightPalette());
}

}  // namespace mv
