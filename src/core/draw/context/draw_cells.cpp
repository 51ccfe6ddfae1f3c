// Choosing, loading and drawing the cells of the open archive that the view needs.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "core/draw/context/draw_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/canvas_rect.h"
#include "core/graphics/gradient.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/route/router.h"

namespace mv {

std::vector<CatalogCell*> jDrawContext::ChooseCells(f64 scale) {
    f64 north, west, south, east;
    GetProjectionBounds(north, west, south, east);
    std::vector<CatalogCell*> chosen;
    const auto unload = [](CatalogCell& cell) { delete std::exchange(cell.chart, nullptr); };
    for (auto it = catalog.cells.rbegin(); it != catalog.cells.rend(); ++it) {
        CatalogCell& cell = *it;
        if (cell.HasStarFlag()) {
            // Kept loaded by others; drawn while they keep it.
            if ((cell.IsRoutingCell() || cell.HasAmpFlag()) && cell.chart != nullptr) {
                chosen.push_back(&cell);
            } else if (!cell.IsRoutingCell() && !cell.HasAmpFlag()) {
                unload(cell);
            }
        } else if (cell.IsRoutingCell()) {
            if (!cell.HasAmpFlag()) unload(cell);
        } else if (cell.MatchesView(scale, north, west, south, east)) {
            chosen.push_back(&cell);
        } else if (!cell.HasAmpFlag()) {
            unload(cell);
        }
    }
    // Equal drawing orders keep the order they were chosen in, so frames do not flicker.
    std::stable_sort(chosen.begin(), chosen.end(), [](const CatalogCell* a, const CatalogCell* b) {
        return a->drawOrder < b->drawOrder;
    });
    return chosen;
}

void jDrawContext::FinishFrameEarly() {
    EndFrameRect(nullptr, nullptr, nullptr, nullptr);
}

u32 jDrawContext::DrawCells(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    const f64 scale = GetScale();
    BeginFrameRect(left, top, right, bottom);
    const f64 selectionScale = IsPerspective() ? scale * 0.75 : scale;

    if (displayMode == 2) {
        jCtxChart* routing = GetLoadedRoutingChart();
        const jRouter* router = routing != nullptr ? GetChartRouter(*routing) : nullptr;
        if (router != nullptr && router->RouteStepCount() != 0 && routing->presentation) {
            routing->presentation->Draw(dc, left, top, right, bottom);
            FinishFrameEarly();
            return 1;
        }
    }
    const ScopedLock charts(ChartsLock());
    if (!charts.held()) {
        FinishFrameEarly();
        return 0;
    }
    u32 result = 1;
    for (CatalogCell* cell : ChooseCells(selectionScale)) {
        if (cell->chart == nullptr) {
            // A cell without memory for its chart is skipped and stays unloaded.
            std::unique_ptr<jCtxChart> chart(new (std::nothrow) jCtxChart);
            if (!chart || !LoadChartFromArchive(*chart, cell->GetMemberName())) {
                result = 0;
                continue;
            }
            if (!chart->Attach(*this)) {
                SetMessageLine(u"<< CANNOT ATTACH MAP CELL >>");
                continue;
            }
            cell->chart = GivePresentation(std::move(chart));
            if (cell->chart == nullptr) continue;
        }
        if (cell->chart->presentation) {
            cell->chart->presentation->Draw(dc, left, top, right, bottom);
        }
    }
    i32 frameLeft = left, frameTop = top, frameRight = right, frameBottom = bottom;
    EndFrameRect(&frameLeft, &frameTop, &frameRight, &frameBottom);
    if (IsPerspective() && skyShown) DrawSky(dc, frameLeft, frameTop, frameRight);
    return result;
}

void jDrawContext::DrawSky(HDC dc, i32 left, i32 top, i32 right) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const bool dark = GetNightPalette();
    const ColourRef horizon = dark ? MakeColour(32, 32, 32) : MakeColour(240, 240, 240);
    const ColourRef sky = dark ? MakeColour(0, 0, 80) : MakeColour(176, 176, 255);
    const i32 h = horizonLine;
    // Haze over the map just below the horizon, fading out downwards.
    CanvasGradientRectAlpha(canvas, left, h + 25, right + 1, h + 75, horizon, horizon, 256, 0);
    CanvasFillRect(canvas, left, h + 20, right + 1, h + 25, horizon);
    CanvasGradientRect(canvas, left, top, right + 1, h + 20, sky, horizon);
}

}  // namespace mv
