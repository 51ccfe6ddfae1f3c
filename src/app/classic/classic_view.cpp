#include "app/classic/classic_view.h"

#include <cstdio>
#include <memory>

#include "app/classic/classic_bookmarks_command.h"
#include "app/resources/command_ids.h"
#include "app/trace.h"
#include "core/map/angle_units.h"

namespace mv {
namespace {

using platform::MessageKind;

// The perspective value of the screen command.
constexpr f32 kPerspectiveOn = 0.2f;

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

}  // namespace

ClassicView::ClassicView(classic::AppContext& context, platform::Window& window)
    : context_(context), window_(window) {}

void ClassicView::Handle(const platform::Message& m) {
    switch (m.kind) {
        case MessageKind::kPaint:
            OnPaint();
            break;
        case MessageKind::kStylusDown:
            context_.OnStylusDown(&window_, m.x, m.y);
            break;
        case MessageKind::kStylusMove:
            context_.OnStylusMove(&window_, m.x, m.y);
            break;
        case MessageKind::kStylusUp:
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
            if (m.id == platform::kWmCommand) OnCommand(static_cast<u32>(m.wParam & 0xFFFF));
            break;
        case MessageKind::kTimer:
        case MessageKind::kFocusLost:
        case MessageKind::kSize:
        case MessageKind::kActivate:
        // The older edition's view has no context menu.
        case MessageKind::kRightDown:
        case MessageKind::kRightUp:
            break;
    }
}

void ClassicView::OnCommand(u32 id) {
    if (id == kCommandBookmarks) classic::RunBookmarksDialog(context_, &window_, nullptr);
}

void ClassicView::OnPaint() {
    const std::unique_ptr<platform::DeviceContext> dc = window_.GetDC();
    context_.Paint(dc.get(), window_.ClientRect());
    if (!TraceOn()) return;
    std::string line = FrameLine();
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
    switch (key) {
        case 'P':
            context_.SetPerspective(context_.IsPerspective() ? 0.0f : kPerspectiveOn);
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

std::string ClassicView::FrameLine() {
    GeoPoint centre;
    const ViewRect view = context_.GetViewRect();
    const IntPoint middle = ViewCentre(view);
    context_.ScreenToGeo(middle.x, middle.y, centre);
    char line[160];
    std::snprintf(line, sizeof line, "frame center %.6f,%.6f scale %.0f perspective %.1f night %d",
                  centre.latitude / kRadiansPerDegree, centre.longitude / kRadiansPerDegree,
                  context_.GetScale(), context_.perspective, context_.NightPalette() ? 1 : 0);
    return line;
}

}  // namespace mv
