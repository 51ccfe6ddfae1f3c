#include "app/maravel_view.h"
#include "app/resources/command_ids.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/trace.h"
#include "core/map/angle_units.h"
#include "platform/calendar.h"

#include <cstdio>

namespace mv {
namespace {

namespace key = platform::key;
using platform::MessageKind;

// The unit step of a direction key; (0, 0) for any other key.
IntPoint DirectionOf(u32 code) {
    switch (code) {
        case key::kLeft:
            return {-1, 0};
        case key::kUp:
            return {0, -1};
        case key::kRight:
            return {1, 0};
        case key::kDown:
            return {0, 1};
        default:
            return {0, 0};
    }
}

bool IsZoomKey(u32 code) {
    return code == key::kApp1 || code == key::kApp2;
}

// The zoom hold that a zoom key runs.
u32 ZoomHoldOf(u32 code) {
    return code == key::kApp1 ? ZoneHold::kZoomIn : ZoneHold::kZoomOut;
}

}  // namespace

MaravelView::MaravelView(MaravelDoc& doc, platform::Window& window, bool trace)
    : doc_(doc), context_(doc.context), window_(window), trace_(trace) {
    context_.viewWindow = &window_;
    doc.view = this;
}

MaravelView::~MaravelView() {
    context_.viewWindow = nullptr;
    if (doc_.view == this) doc_.view = nullptr;
}

void MaravelView::Handle(const platform::Message& m) {
    switch (m.kind) {
        case MessageKind::kPaint: {
            const std::unique_ptr<platform::DeviceContext> dc = window_.GetDC();
            OnDraw(dc.get());
            break;
        }
        case MessageKind::kStylusDown:
            OnLButtonDown(m.x, m.y);
            break;
        case MessageKind::kStylusMove:
            OnMouseMove(m.x, m.y);
            break;
        case MessageKind::kStylusUp:
            OnLButtonUp(m.x, m.y);
            break;
        case MessageKind::kKeyDown:
            OnKeyDown(m.key, m.repeat);
            break;
        case MessageKind::kKeyUp:
            OnKeyUp(m.key);
            break;
        case MessageKind::kTimer:
            OnTimer(m.id);
            break;
        case MessageKind::kSize:
            OnSize(m.x, m.y);
            break;
        case MessageKind::kClose:
        case MessageKind::kPosted:
        case MessageKind::kFocusLost:
        case MessageKind::kActivate:
            break;
    }
}

void MaravelView::OnDraw(HDC dc) {
    context_.Paint(dc, window_.ClientRect());
    CatchUpDueWork();
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        ReopenRecentMap(dc);
    }
    if (!trace_) return;
    std::string line = TraceLine();
    if (line == lastTrace_) return;
    Trace(line);
    lastTrace_ = std::move(line);
}

void MaravelView::CatchUpDueWork() {
    const i64 now = platform::CalendarSeconds(platform::LocalTime());
    if (updateDue != 0 && now > updateDue) {
        updateDue = 0;
        if (doc_.settings.updatePeriod != 0) doc_.StartUpdateTimer(0);
    }
    if (jamsDue != 0 && now > jamsDue) {
        jamsDue = 0;
        doc_.ApplyJams(0);
    }
}

void MaravelView::ReopenRecentMap(HDC dc) {
    platform::SettingsStore* settings = ProgramSettings();
    if (settings == nullptr) return;
    const std::u16string recent = settings->GetString(kSettingsSection, u"RecentFile", u"");
    if (recent.empty()) return;
    context_.DrawMessage(dc, context_.GetLoadingText());
    if (context_.OpenDocument(recent) == 0) {
        context_.Paint(dc, window_.ClientRect());
        doc_.ApplyLayers(dc);
        context_.SetRoadEditDisplay(static_cast<u32>(settings->GetInt(
            kSettingsSection, u"ShowTraffic", static_cast<i32>(context_.roadEditBits))));
        if (settings->GetInt(kSettingsSection, u"JamsApplyed", 0) != 0) doc_.ApplyJams(0);
    }
    context_.Paint(dc, window_.ClientRect());
}

std::string MaravelView::TraceLine() {
    const IntPoint centre = ViewCentre(context_.GetViewRect());
    GeoPoint geo;
    context_.ScreenToGeo(centre.x, centre.y, geo);
    char line[160];
    std::snprintf(line, sizeof line,
                  "view %.6f %.6f scale %.0f rotation %.0f perspective %d night %d",
                  geo.latitude / kRadiansPerDegree, geo.longitude / kRadiansPerDegree,
                  context_.GetScale(), static_cast<f64>(context_.Projection().RotationDeg()),
                  context_.IsPerspective() ? 1 : 0, context_.Palette().night ? 1 : 0);
    return line;
}

void MaravelView::OnSize(i32 cx, i32 cy) {
    Trace("size " + std::to_string(cx) + ' ' + std::to_string(cy));
    context_.SetScreenSize(cx, cy);
}

void MaravelView::OnLButtonDown(i32 x, i32 y) {
    leftDown_ = true;
    context_.OnStylusDown(&window_, x, y);
}

void MaravelView::OnMouseMove(i32 x, i32 y) {
    if (leftDown_ && hold_.Count() == 0) context_.OnStylusMove(&window_, x, y);
}

void MaravelView::OnLButtonUp(i32 x, i32 y) {
    if (!leftDown_) return;
    leftDown_ = false;
    if (context_.OnStylusUp(&window_, x, y)) context_.RequestRedraw(1);
}

void MaravelView::OnKeyDown(u32 code, u32 repeat) {
    const i32 n = static_cast<i32>(std::min<u32>(repeat, INT16_MAX));
    const IntPoint step = DirectionOf(code);
    if (step.x != 0 || step.y != 0) {
        if (context_.ScrollStepInWindow(&window_, step.x * n, step.y * n) != 0) {
            context_.RequestRedraw(1);
        }
        ++keyPending_;
        return;
    }
    if (IsZoomKey(code)) {
        // The hold counts time, not the key's repeats.
        if (!hold_.Held()) hold_.Press(&window_, ZoomHoldOf(code));
        return;
    }
    if (code == key::kApp3 || code == 'P' || code == 'N' || code == 'S') ++keyPending_;
}

void MaravelView::OnKeyUp(u32 code) {
    // A hold is paired with its own key's release, whatever other keys go down and up meanwhile.
    if (IsZoomKey(code)) {
        if (hold_.Holds(ZoomHoldOf(code))) hold_.Release(&window_, context_);
        return;
    }
    if (keyPending_ == 0) return;
    keyPending_ = 0;
    const IntPoint step = DirectionOf(code);
    bool changed = false;
    if (step.x != 0 || step.y != 0) {
        changed = context_.EndScrollInWindow(&window_, step.x, step.y);
    } else if (code == key::kApp3) {
        changed = context_.StepBack();
    } else if (code == 'P') {
        context_.TogglePerspective();
        changed = true;
    } else if (code == 'N') {
        context_.SetNightMode(!context_.Palette().night);
        changed = true;
    } else if (code == 'S') {
        context_.SetStylusPan(!context_.stylusPan);
    }
    if (changed) context_.RequestRedraw(1);
}

void MaravelView::OnTimer(u32 id) {
    if (id == kJamsTimer) doc_.ApplyJams(0);
    if (id == kUpdateTimer) doc_.StartUpdateTimer(0);
    if (id == ZoneHold::kZoomIn || id == ZoneHold::kZoomOut) hold_.Tick(&window_, context_, id);
}

}  // namespace mv
