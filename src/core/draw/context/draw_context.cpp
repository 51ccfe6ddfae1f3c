#include "core/draw/context/draw_context.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/draw/view/tilted_view.h"
#include "core/graphics/font_set.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/support/error_log.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "platform/device/debug_output.h"

namespace mv {

jDrawContext::jDrawContext(f64 pixelsPerMillimetre) : jViewContext(pixelsPerMillimetre) {
    EnableLabelCollision(true);
    SetToleranceLevel(1);
    fontSet = FontSetLoad(u"system.mvf");
}

jDrawContext::~jDrawContext() {
    EnableLabelCollision(false);
    CanvasDestroy(mapSurface);
    CanvasDestroy(overlaySurface);
    mapSurface = overlaySurface = nullptr;
    FontSetFree(fontSet);
    fontSet = nullptr;
}

void jDrawContext::EnableLabelCollision(bool on) {
    if (labelCollision == on) return;
    GetLabelBoxBuffer().Clear();
    labelCollision = on;
}

RasterCanvas* jDrawContext::GetSurface(HDC dc) {
    for (RasterCanvas* canvas : {mapSurface, overlaySurface}) {
        if (IsCanvas(canvas) && CanvasGetDC(canvas) == dc) return canvas;
    }
    platform::DebugOutput("No viewport\n");
    return nullptr;
}

void jDrawContext::Draw(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    frameStats = {};
    if (IsPerspective()) {
        // A frame without area has no perspective: nothing is drawn rather than a frame with the
        // geometry of another one.
        // (A width beyond 32 bits is held at the limit, which Setup refuses too.)
        const auto extent = [](i32 from, i32 to) {
            return static_cast<i32>(std::min<i64>(i64{to} - from, INT32_MAX));
        };
        if (!GetPerspectiveTransform().Setup(extent(left, right), extent(top, bottom))) return;
        perspectiveFrame = 3;
    }
    if (labelCollision) GetLabelBoxBuffer().Clear();
    // Whatever part of a frame runs out of memory, the frame ends there: the locks are released
    // by their scopes, and the view gets its own rectangle back.
    try {
        if (catalog.HasDocument()) {
            DrawCells(dc, left, top, right, bottom);
        } else if (attachedCharts != nullptr && attachedCharts->presentation) {
            attachedCharts->presentation->Draw(dc, left, top, right, bottom);
        }
    } catch (const std::bad_alloc&) {
        if (keptFrame.left >= 0) FinishFrameEarly();
        ErrorLog("no memory to finish the frame");
    }
    perspectiveFrame = 0;
}

void jDrawContext::DrawMarks(HDC dc) {
    for (const MarkNode& mark : marks)
        DrawMark(dc, mark);
    for (const BookmarkNode& bookmark : bookmarks) {
        if (bookmark.shown) DrawMark(dc, bookmark);
    }
}

i32 jDrawContext::OnSlowMovement(i32) {
    return 1;
}

bool jDrawContext::RequestRotation(i32 x, i32 y, f64 course) {
    rotationPoint = {x, y};
    requestedCourse = course;
    rotationPending = true;
    return true;
}

jRouter* jDrawContext::GetChartRouter(jCtxChart& chart) {
    return chart.router.get();
}

}  // namespace mv
