// The paint of a frame while the receiver may run: the map turns smoothly to a new course in
// course-up mode, the vehicle and the panels go over the map, and the frame's duration is kept
// for the receiver's threads (dead reckoning paces itself by it).
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw/context/scoped_context_lock.h"
#include "core/gps/gps_context.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"

namespace mv {
namespace {

// The map turns at this many degrees a second, however fast frames are drawn.
constexpr f64 kTurnDegreesPerSecond = 90.0;
// Frames shorter than this count as this long: at most 20 turn frames a second.
constexpr u32 kShortestFrame = 50;

// The intermediate frames of a turn by `radians` when a full frame took `frameMs`.
i32 TurnFrames(f64 radians, u32 frameMs) {
    const f64 framesPerSecond = frameMs > kShortestFrame ? 1000.0 / frameMs : 20.0;
    return static_cast<i32>(std::abs(radians) / (kTurnDegreesPerSecond / framesPerSecond) *
                            kDegreesPerRadian);
}

}  // namespace

void jGPSContext::DrawLayers(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    // The view follows the vehicle only once it has been drawn over the new picture.
    u8 drawn = 2;
    navigation.vehiclePositionTaken.compare_exchange_strong(drawn, 1);
    jWinContext::DrawLayers(dc, left, top, right, bottom);
}

void jGPSContext::DrawFurniture(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jWinContext::DrawFurniture(dc, left, top, right, bottom);
    if (courseUp) DrawCompass(dc);
}

i32 jGPSContext::MessageLineTop() {
    const i32 top = jWinContext::MessageLineTop();
    if (!courseUp) return top;
    // The rose stands in the view's top left corner, whatever the view's rectangle.
    const i32 compassBottom = 2 * CompassRadius() + 1;
    return std::max(top, compassBottom + 1 + kMessageLineMargin);
}

void jGPSContext::Paint(HDC dc, const platform::Rect& rect) {
    if (dragActive) return;
    const ScopedLock view(ViewLock());
    if (!view.held()) return;
    PrepareBuffers(dc, rect.right, rect.bottom);
    u32 start = GetTickCount();
    const bool fullFrame = redraw;
    const bool routeChanged = navigation.routeRedraw.exchange(false);
    if (fullFrame || routeChanged) {
        const bool turn = rotationPending;
        rotationPending = false;
        if (turn && followGps) {
            TurnToRequestedRotation(dc, rect);
            // The turn is not part of the frame's duration.
            start = GetTickCount();
        }
        jWinContext::Paint(dc, rect);
        HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
        DrawReceiverOverlays(target, rect);
        if (rubberBand) rubberBand->Redraw(target);
        DrawMessageLine(target);
    }
    const u32 blitStart = GetTickCount();
    if (overlaySurface != nullptr) CanvasBlit(overlaySurface, dc, &rect);
    const u32 blitEnd = GetTickCount();
    if (fullFrame) {
        lastRedrawTime = GetTickCount() - start;
        lastBlitTime = blitEnd - blitStart;
    }
}

void jGPSContext::TurnToRequestedRotation(HDC dc, const platform::Rect& rect) {
    // A course that is no number cannot be turned to; the view stays as it is.
    if (!std::isfinite(requestedCourse)) return;
    const bool recording = recordHistory;
    recordHistory = false;
    const f64 from = Projection().RotationRad();
    const f64 turn = WrapAngles(requestedCourse, from, std::numbers::pi);
    const i32 frames = TurnFrames(turn, lastRedrawTime);
    if (frames != 0 && overlaySurface != nullptr) {
        rotationStep = true;
        for (i32 frame = 1; frame <= frames; ++frame) {
            const IntPoint centre = CentreForTurn(rotationPoint);
            SetRotation(centre.x, centre.y, from + turn * frame / (frames + 1));
            CanvasClear(overlaySurface, Palette().background);
            jWinContext::Paint(dc, rect);
            DrawReceiverOverlays(OverlayDC(), rect);
            CanvasBlit(overlaySurface, dc, &rect);
        }
        rotationStep = false;
    }
    const IntPoint centre = CentreForTurn(rotationPoint);
    SetRotation(centre.x, centre.y, requestedCourse);
    recordHistory = recording;
}

IntPoint jGPSContext::CentreForTurn(IntPoint centre) {
    if (GetGpsState() == 0 || navigation.vehiclePositionTaken == 0) return centre;
    GeoPoint shown;
    {
        const ScopedLock lock(PositionLock());
        if (!lock.held() || navigation.position.quality < 0.0) return centre;
        shown = navigation.position.displayed;
    }
    CenterOnVehicle(shown);
    IntPoint vehicle;
    return GeoToScreen(shown.latitude, shown.longitude, vehicle) ? vehicle : centre;
}

void jGPSContext::DrawReceiverOverlays(HDC dc, const platform::Rect& rect) {
    DrawGpsStatus(dc, -7, -5);
    DrawVehicle(dc, rect.left, rect.top, rect.right, rect.bottom);
    DrawNavigationStatus(dc);
}

}  // namespace mv
