#include "app/view/maravel_view.h"
#include "app/resources/command_ids.h"
#include "app/settings/program_settings.h"
#include "app/settings/settings_table.h"
#include "app/shell/trace.h"
#include "app/view/view_trace_line.h"
#include "core/map/cells/chart.h"
#include "platform/time/calendar.h"

namespace mv {

using platform::MessageKind;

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
        case MessageKind::kRightDown:
            OnRButtonDown(m.x, m.y);
            break;
        case MessageKind::kRightUp:
            OnRButtonUp(m.x, m.y);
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
        case MessageKind::kChar:
        case MessageKind::kFocusLost:
        case MessageKind::kActivate:
            break;
    }
}

void MaravelView::OnDraw(HDC dc) {
    const std::vector<bool> loadedBefore = trace_ ? LoadedCells() : std::vector<bool>{};
    context_.Paint(dc, window_.ClientRect());
    CatchUpDueWork();
    if (firstPaintPending_) {
        firstPaintPending_ = false;
        ReopenRecentMap(dc);
    }
    if (!trace_) return;
    TraceCellsLoaded(loadedBefore);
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
    // The map of the command line is open already and was made the recent one as it opened.
    const bool opened = recent == context_.GetDocumentPath();
    if (!opened) context_.DrawMessage(dc, context_.GetLoadingText());
    const i32 result = opened ? 0 : context_.OpenDocument(recent);
    // A map gone since is silently not there; one that is there and that this edition cannot
    // show (the other edition's, which shares the setting) is told.
    if (result == static_cast<i32>(kChartUnsupportedProjection))
        doc_.TellLoadFailure(recent, result);
    if (result == 0) {
        // The map of the command line was painted a moment ago; a map just opened is painted
        // before its layers file is applied.
        if (!opened) {
            context_.Paint(dc, window_.ClientRect());
            doc_.ApplyLayers(dc);
        }
        context_.SetRoadEditDisplay(static_cast<u32>(settings->GetInt(
            kSettingsSection, u"ShowTraffic", static_cast<i32>(context_.roadEditBits))));
        if (settings->GetInt(kSettingsSection, u"JamsApplyed", 0) != 0) doc_.ApplyJams(0);
    }
    context_.Paint(dc, window_.ClientRect());
}

std::vector<bool> MaravelView::LoadedCells() const {
    std::vector<bool> loaded;
    for (const CatalogCell& cell : context_.catalog.cells)
        loaded.push_back(cell.chart != nullptr);
    return loaded;
}

void MaravelView::TraceCellsLoaded(const std::vector<bool>& loadedBefore) const {
    const std::vector<bool> loaded = LoadedCells();
    int count = 0;
    for (std::size_t i = 0; i < loaded.size(); ++i)
        count += loaded[i] && (i >= loadedBefore.size() || !loadedBefore[i]) ? 1 : 0;
    if (count > 0) Trace("cells loaded " + std::to_string(count));
}

std::string MaravelView::TraceLine() {
    return ViewTraceLine(context_, context_.IsPerspective(), context_.Palette().night);
}

void MaravelView::OnSize(i32 cx, i32 cy) {
    Trace("size " + std::to_string(cx) + ' ' + std::to_string(cy));
    context_.SetScreenSize(cx, cy);
}

void MaravelView::OnTimer(u32 id) {
    if (id == kJamsTimer) doc_.ApplyJams(0);
    if (id == kUpdateTimer) doc_.StartUpdateTimer(0);
    if (id == ZoneHold::kZoomIn || id == ZoneHold::kZoomOut) stylus_.OnHoldTimer(id);
}

bool MaravelView::TakesCommand(u32 id) {
    return (id >= kCommandNoWay && id <= kCommandLastSpeed) || id == kCommandStartOfRoute ||
           id == kCommandFinishOfRoute || id == kCommandNoTurnEdit || id == kCommandOneWayEdit ||
           id == kCommandAddBookmark || id == kCommandSetCenter || id == kCommandCloseMenu ||
           id == kCommandSplitTraffic;
}

void MaravelView::OnCommand(u32 id) {
    if (id >= kCommandNoWay && id <= kCommandLastSpeed) {
        OnSpeedLimit(id);
        return;
    }
    switch (id) {
        case kCommandStartOfRoute:
            return OnStartOfRoute();
        case kCommandFinishOfRoute:
            return OnFinishOfRoute();
        case kCommandNoTurnEdit:
            return OnNoTurn();
        case kCommandOneWayEdit:
            return OnOneWay();
        case kCommandAddBookmark:
            return OnAddBookmark();
        case kCommandSetCenter:
            return OnSetCenter();
        case kCommandCloseMenu:
            return OnCloseMenu();
        case kCommandSplitTraffic:
            return OnSplitTraffic();
        default:
            return;
    }
}

}  // namespace mv
