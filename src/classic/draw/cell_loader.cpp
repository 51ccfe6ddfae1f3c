// Which cells of the document a frame needs, loading, attaching and presenting them, and the
// two ways cells are loaded outside a frame: the routing cell and every searchable cell.
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "classic/draw/cell_presentation.h"
#include "classic/draw/pres_1650.h"
#include "classic/draw/pres_inform.h"
#include "classic/draw/win_context.h"
#include "classic/map/cell_choice.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/support/alloc.h"
#include "core/window/wait_cursor.h"
#include "platform/locks/lock_guard.h"

namespace mv::classic {

void jWinContext::ReportCellStep(CellStep step, const CatalogCell& cell) {
    if (onCellStep_) onCellStep_(step, cell.GetMemberName());
}

void jWinContext::UnloadCell(CatalogCell& cell) {
    if (cell.chart == nullptr) return;
    ReportCellStep(CellStep::kUnload, cell);
    delete std::exchange(cell.chart, nullptr);
}

std::optional<CellStep> jWinContext::LoadCell(CatalogCell& cell) {
    std::unique_ptr<jCtxChart> chart(new (std::nothrow) jCtxChart);
    if (!chart) return std::nullopt;
    chart->flags = static_cast<u16>((cell.HasStarFlag() ? jCtxChart::kFlagStarred : 0) |
                                    (cell.IsRoutingCell() ? jCtxChart::kFlagRoutable : 0));
    CellStep step = CellStep::kLoad;
    if (!LoadChartFromArchive(*chart, cell.GetMemberName())) {
        step = CellStep::kReadFailed;
    } else if (!chart->Attach(*this)) {
        SetMessageLine(u"<< CANNOT ATTACH MAP CELL >>");
        step = CellStep::kAttachFailed;
    } else {
        chart->presentation = MakeCellPresentation(*chart);
        if (!chart->presentation || chart->presentation->Rebuild() == 0)
            step = CellStep::kRebuildFailed;
    }
    ReportCellStep(step, cell);
    if (step != CellStep::kLoad) return step;
    cell.chart = chart.release();
    if (cell.IsRoutingCell()) OnRoutingChartLoaded();
    return step;
}

i32 jWinContext::DrawCells(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    const f64 scale = perspective != 0.0 ? GetScale() * 0.75 : GetScale();
    ViewBounds view;
    GetProjectionBounds(view.north, view.west, view.south, view.east);
    const platform::LockGuard cells(cellsLock_);
    std::optional<CellChoice> choice = ChooseClassicCells(catalog.cells, scale, view);
    if (!choice) return 1;
    for (CatalogCell* cell : choice->unload)
        UnloadCell(*cell);
    i32 result = 1;
    for (CatalogCell* cell : choice->draw) {
        if (cell->chart == nullptr) {
            // A member that cannot be read fails the frame; it is tried again at the next one.
            if (LoadCell(*cell) == CellStep::kReadFailed) result = 0;
            if (cell->chart == nullptr) continue;
        }
        ReportCellStep(CellStep::kDraw, *cell);
        ++frameCounts.cells;
        jPresentation& presentation = *cell->chart->presentation;
        presentation.Draw(dc, left, top, right, bottom);
        if (const auto* portrayal = dynamic_cast<const jPres1650*>(&presentation)) {
            const FrameStats& drawn = portrayal->LastFrame();
            frameCounts.portrayal.features += drawn.features;
            frameCounts.portrayal.drawn += drawn.drawn;
            frameCounts.portrayal.labels += drawn.labels;
        }
    }
    return result;
}

jCtxChart* jWinContext::LoadRoutingChart() {
    auto& cells = catalog.cells;
    const i32 known = catalog.routingIndex;
    if (known >= 0 && static_cast<std::size_t>(known) < cells.size() &&
        cells[known].IsRoutingCell() && cells[known].chart != nullptr) {
        return cells[known].chart;
    }
    std::size_t index = cells.size();
    while (index-- > 0 && !cells[index].IsRoutingCell()) {
    }
    if (index >= cells.size()) return nullptr;
    CatalogCell& cell = cells[index];
    catalog.routingIndex = static_cast<i16>(index);
    if (cell.chart != nullptr) return cell.chart;

    const platform::LockGuard lock(cellsLock_);
    // The jams name roads of the cell that is loaded now.
    trafficJams_.clear();
    SetOutOfMemory(false);
    LoadCell(cell);
    if (cell.chart == nullptr && IsOutOfMemory()) SetMessageLine(u"<< NO MEMORY >>");
    return cell.chart;
}

bool jWinContext::AttachAllCells() {
    const WaitCursorScope wait;
    const platform::LockGuard lock(cellsLock_);
    const bool savedRedraw = redraw;
    const std::u16string savedMessage(MessageLine());
    i32 count = 0;
    for (auto it = catalog.cells.rbegin(); it != catalog.cells.rend(); ++it) {
        CatalogCell& cell = *it;
        if (!cell.HasStarFlag()) continue;
        if (cell.chart == nullptr) {
            DrawMessage(nullptr, GetIndexingText());
            // A cell that cannot be had is left out without a word.
            LoadCell(cell);
            if (cell.chart == nullptr) {
                SetMessageLine(savedMessage);
                continue;
            }
        }
        ++count;
    }
    redraw = savedRedraw;
    return count > 0;
}

i32 jWinContext::GetDocumentExtent(DoublePoint* first, DoublePoint* second) {
    PresentationExtent box;
    for (auto it = catalog.cells.rbegin(); it != catalog.cells.rend(); ++it) {
        if (!it->HasStarFlag() || it->chart == nullptr) continue;
        const auto* presentation = dynamic_cast<const jPresInform*>(it->chart->presentation.get());
        if (presentation != nullptr && presentation->extent.count != 0)
            box = WidenExtent(box, presentation->extent);
    }
    if (box.count == 0) return 0;
    if (first != nullptr) *first = box.first;
    if (second != nullptr) *second = box.second;
    return static_cast<i32>(box.count);
}

}  // namespace mv::classic
