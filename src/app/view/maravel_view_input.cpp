// What the view's stylus and key handling reaches through the view: its window, its context and
// its document.
#include "app/resources/command_ids.h"
#include "app/shell/trace.h"
#include "app/view/maravel_view.h"
#include "app/view/tap_zones.h"

namespace mv {

u32 MaravelView::TouchButtons() {
    return context_.touchButtons;
}

i32 MaravelView::TapZoneSide() {
    i32 margin = 0;
    i32 side = 0;
    context_.GetTapZoneSize(margin, side);
    return side;
}

i32 MaravelView::RubberBandMinimum() {
    return context_.rubberBand ? context_.rubberBand->minimumSize : 0;
}

void MaravelView::StylusDown(i32 x, i32 y) {
    context_.OnStylusDown(&window_, x, y);
}

void MaravelView::StylusMove(i32 x, i32 y) {
    context_.OnStylusMove(&window_, x, y);
}

bool MaravelView::StylusUp(i32 x, i32 y) {
    return context_.OnStylusUp(&window_, x, y);
}

void MaravelView::SetStylusPan(bool on) {
    context_.SetStylusPan(on);
}

void MaravelView::EndRubberBand(i32 x, i32 y) {
    context_.EndRubberBand(x, y);
}

bool MaravelView::PreviewZoom(f64 factor) {
    const std::unique_ptr<platform::DeviceContext> dc = window_.GetDC();
    return context_.PreviewZoom(dc.get(), factor);
}

bool MaravelView::ZoomIn() {
    return context_.ZoomIn();
}

bool MaravelView::ZoomOut() {
    return context_.ZoomOut();
}

bool MaravelView::StepBack() {
    return context_.StepBack();
}

f64 MaravelView::GetScale() {
    return context_.GetScale();
}

bool MaravelView::SetScale(f64 scale) {
    return context_.SetScale(scale);
}

bool MaravelView::MoveToScreenPoint(i32 x, i32 y) {
    return context_.MoveToScreenPoint(x, y);
}

ViewRect MaravelView::ViewRectangle() {
    return context_.GetViewRect();
}

void MaravelView::LeaveBusyText(StringPair text) {
    context_.LeaveBusyText(text);
}

void MaravelView::RequestRedraw() {
    context_.RequestRedraw(1);
}

i32 MaravelView::ScrollStep(i32 dx, i32 dy) {
    return context_.ScrollStepInWindow(&window_, dx, dy);
}

bool MaravelView::EndScroll(i32 dx, i32 dy) {
    return context_.EndScrollInWindow(&window_, dx, dy);
}

bool MaravelView::ScrollOffset(IntPoint* offset) {
    return offset != nullptr ? context_.GetScrollOffset(&offset->x, &offset->y)
                             : context_.GetScrollOffset(nullptr, nullptr);
}

void MaravelView::EnterMenuMode() {
    context_.EnterMenuMode();
}

void MaravelView::LeaveMenuMode() {
    context_.LeaveMenuMode();
}

bool MaravelView::MenuMode() {
    return context_.menuMode;
}

void MaravelView::StopFollowGps() {
    context_.StopFollowGps();
}

bool MaravelView::FollowedWithSignal() {
    constexpr i32 kNoSignal = 2;
    return context_.followGps && context_.GetFixState() != kNoSignal;
}

void MaravelView::RunCommand(u32 id) {
    window_.GetDisplay().PostMessage(platform::kWmCommand, id);
}

void MaravelView::ActOnZone(u32 zone) {
    switch (zone) {
        case kCommandPosition:
            context_.RequestRedraw(1);
            doc_.ShowPosition();
            return;
        case kCommandFullScreen:
            doc_.SetFullScreen(!doc_.IsFullScreen());
            return;
        case kCommandAddBookmark:
            // The bookmarks dialog, with no new bookmark.
            RunCommand(kCommandBookmarks);
            return;
        case kCommandMenuZone:
            OpenCommandMenu();
            return;
        default:
            RunCommand(zone);
            return;
    }
}

void MaravelView::Minimize() {
    window_.GetDisplay().Minimize();
}

void MaravelView::ToggleScreenMode() {
    RunCommand(context_.screenMode == 0 ? kCommandPerspective : kCommandScreenMap);
}

void MaravelView::OpenCommandMenu() {
    const CommandMenuResult chosen = commandMenu(&window_);
    if (chosen.result == 1) {
        RunKeyword(chosen.keyword);
    } else {
        context_.RequestRedraw(1);
    }
}

void MaravelView::RunKeyword(const std::string& word) {
    const std::optional<CommandKeyword> keyword = FindCommandKeyword(word);
    if (!keyword) return;
    Trace("keyword " + std::string(CommandKeywordName(*keyword)));
    switch (*keyword) {
        case CommandKeyword::kOpen:
            return RunCommand(kCommandOpenMaps);
        case CommandKeyword::kGps:
            window_.Invalidate();
            return RunCommand(kCommandGps);
        case CommandKeyword::kScreen:
            return ToggleScreenMode();
        case CommandKeyword::kPalette:
            return RunCommand(kCommandNightPalette);
        case CommandKeyword::kHighlightOff:
            return RunCommand(kCommandHighlightOff);
        case CommandKeyword::kUpdate:
            return RunCommand(kCommandUpdate);
        case CommandKeyword::kJams:
            return RunCommand(kCommandJams);
        case CommandKeyword::kRouteView:
            return RunCommand(kCommandRouteOverview);
        case CommandKeyword::kRouteOff:
            return RunCommand(kCommandRouteRemove);
        case CommandKeyword::kNorthUp:
            return RunCommand(kCommandOrientNorth);
        case CommandKeyword::kMinimize:
            return Minimize();
        case CommandKeyword::kExit:
            window_.GetDisplay().InjectInput(
                platform::Message{.kind = platform::MessageKind::kClose});
            return;
    }
}

}  // namespace mv
