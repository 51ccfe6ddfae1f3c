// The overlays that do not come from map data: the north arrow, the scale bar, the route flags
// and the vehicle marker.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/draw/context/draw_context.h"
#include "core/draw/overlays/scale_text.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// The marker's pixel may lie this far outside the window and still be drawn (its glyph reaches
// in).
constexpr i32 kMarkerMargin = 50;

bool WithinMargin(IntPoint p, i32 left, i32 top, i32 right, i32 bottom) {
    return i64{p.x} > i64{left} - kMarkerMargin && i64{p.x} < i64{right} + kMarkerMargin &&
           i64{p.y} > i64{top} - kMarkerMargin && i64{p.y} < i64{bottom} + kMarkerMargin;
}

}  // namespace

i32 jDrawContext::CompassRadius() const {
    return RoundToInt(11.0 * GetPixelsPerPoint());
}

void jDrawContext::DrawCompass(HDC dc) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const bool night = GetNightPalette();
    const i32 r = CompassRadius();
    const i32 angle = WholeDegrees(Projection().RotationRad() * kDegreesPerRadian);
    const ColourRef north = night ? MakeColour(128, 0, 0) : MakeColour(255, 0, 0);
    const ColourRef south = night ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255);
    const ColourRef rose = night ? MakeColour(128, 128, 128) : MakeColour(255, 255, 255);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    if (CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 120.0 * GetPixelsPerPoint(), angle,
                         MakeColour(0, 0, 0)) == 0) {
        return;
    }
    CanvasDrawOutlinedPlainText(canvas, r + 1, r + 1, u",", 1, south, rose);
    CanvasSetTextColour(canvas, south);
    CanvasDrawText(canvas, r + 1, r + 1, u"2", 1);
    CanvasSetTextColour(canvas, north);
    CanvasDrawText(canvas, r + 1, r + 1, u"3", 1);
}

void jDrawContext::DrawRouteStartFlag(HDC dc, i32 x, i32 y) {
    DrawRouteFlag(dc, x, y, u"S");
}

void jDrawContext::DrawRouteFinishFlag(HDC dc, i32 x, i32 y) {
    DrawRouteFlag(dc, x, y, u"F");
}

void jDrawContext::DrawRouteFlag(HDC dc, i32 x, i32 y, const char16_t* caption) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const bool night = GetNightPalette();
    const f64 pt = GetPixelsPerPoint();
    const ColourRef blue = night ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    if (CanvasSelectFont(canvas, u"S52-4", 0, 0, 0, 0, 90.0 * pt, 0.0,
                         night ? MakeColour(128, 128, 0) : MakeColour(255, 255, 0)) == 0) {
        return;
    }
    CanvasDrawText(canvas, x, y, u",", 1);
    if (CanvasSetTextSize(canvas, 60.0 * pt) != 0) {
        CanvasSetTextColour(canvas, blue);
        CanvasDrawText(canvas, x, y, u">", 1);
    }
    if (CanvasFindFont(canvas, u"Tahoma", 1, 0, 0, 0) == 0 ||
        CanvasSetTextSize(canvas, 13.0 * pt) == 0) {
        return;
    }
    CanvasSetTextAlign(canvas, kAlignBaseline | kAlignCentre);
    CanvasSetTextColour(canvas, blue);
    CanvasDrawTextF(canvas, x, y + 4.0 * pt, caption, 1);
}

i32 jDrawContext::GetFixState() const {
    const std::optional<NavPosition> p = ProcessedPosition();
    // A quality that is not a number is no measurement: no fix, not a perfect one; nor is a
    // position that cannot be read.
    if (!p || std::isnan(p->quality)) return 1;
    const f64 q = p->quality;
    if (q < -1.0) return 2;
    return q < 0.0 ? 1 : 0;
}

void jDrawContext::DrawVehicleNoFix(HDC dc, i32 x, i32 y) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const f64 pt = GetPixelsPerPoint();
    const ColourRef red = followGps ? MakeColour(255, 0, 0) : MakeColour(128, 0, 0);
    const ColourRef body =
        GetNightPalette() ? MakeColour(128, 128, 128) : MakeColour(255, 255, 255);
    CanvasSetTextAlign(canvas, kAlignBaseline);
    if (CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, 75.0 * pt, 0.0, MakeColour(0, 0, 0)) != 0) {
        CanvasDrawOutlinedPlainText(canvas, x, y, u">", 1, body, red);
    }
    if (CanvasSelectFont(canvas, u"Tahoma", 1, 0, 0, 0, 17.0 * pt, 0.0, red) == 0) return;
    CanvasSetTextAlign(canvas, kAlignBaseline | kAlignCentre);
    CanvasDrawTextF(canvas, x + pt, y + 5.5 * pt, u"?", 1);
}

void jDrawContext::DrawVehicle(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    if (!navigation.receiverRunning || navigation.vehiclePositionTaken == 0) return;
    const std::optional<NavPosition> p = ProcessedPosition();
    if (!p) return;
    RasterCanvas* canvas = GetSurface(dc);
    const bool night = GetNightPalette();
    const f64 pt = GetPixelsPerPoint();
    // A position the view cannot place is not drawn, and its kept pixel stays as it was.
    IntPoint predicted, vehicle, fixPoint;
    if (GeoToScreen(p->predicted.latitude, p->predicted.longitude, predicted)) {
        predictedScreenPoint = predicted;
    }
    const bool vehicleKnown = GeoToScreen(p->displayed.latitude, p->displayed.longitude, vehicle);
    if (vehicleKnown) vehicleScreenPoint = vehicle;
    const bool fixKnown = GeoToScreen(p->fix.latitude, p->fix.longitude, fixPoint);
    const bool courseKnown = p->course != kNoHeading && std::isfinite(p->course);
    const f64 rotation = Projection().RotationRad();
    f64 heading = 0.0;
    if (!IsPerspective()) {
        heading = rotation * kDegreesPerRadian - p->course;
    } else {
        IntPoint flatVehicle = vehicle;
        PerspectiveProjectInt(vehicle.x, vehicle.y, vehicle.x, vehicle.y);
        PerspectiveProjectInt(fixPoint.x, fixPoint.y, fixPoint.x, fixPoint.y);
        if (courseKnown) {
            const i32 a =
                WholeDegrees((rotation - p->course * kRadiansPerDegree) * kDegreesPerRadian);
            IntPoint ahead{RoundToInt(flatVehicle.x + 10.0 * SinDeg(a)),
                           RoundToInt(flatVehicle.y + 10.0 * CosDeg(a))};
            PerspectiveProjectInt(ahead.x, ahead.y, ahead.x, ahead.y);
            heading = FastAtan2(static_cast<f64>(ahead.x) - vehicle.x,
                                static_cast<f64>(ahead.y) - vehicle.y) *
                      kDegreesPerRadian;
        }
    }
    vehicleDrawnAt.reset();
    if (canvas != nullptr) {
        CanvasSetTextAlign(canvas, kAlignBaseline);
        const f64 glyphAngle =
            p->speed > kStandingSpeed && courseKnown ? SaturateToInt(heading) : 0.0;
        const f64 size = RoundToInt(190.0 * pt);
        const ColourRef outline = night ? MakeColour(128, 128, 128) : MakeColour(255, 255, 255);
        const ColourRef body = night ? MakeColour(128, 0, 0) : MakeColour(192, 0, 0);
        const bool fixDot = fixKnown && vehicleKnown &&
                            (fixPoint.x != vehicle.x || fixPoint.y != vehicle.y) &&
                            WithinMargin(fixPoint, left, top, right, bottom);
        if (fixDot &&
            CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, size, 0.0, MakeColour(0, 0, 0)) != 0) {
            CanvasDrawOutlinedPlainText(canvas, fixPoint.x, fixPoint.y, u".", 1, outline, body);
        }
        if (vehicleKnown && WithinMargin(vehicle, left, top, right, bottom)) {
            vehicleDrawnAt = vehicle;
            if (GetFixState() != 0) {
                DrawVehicleNoFix(dc, vehicle.x, vehicle.y);
                navigation.vehiclePositionTaken = 2;
                return;
            }
            if (IsPerspective() &&
                CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, size, glyphAngle,
                                 night ? MakeColour(32, 32, 32) : MakeColour(96, 96, 96)) != 0) {
                CanvasDrawTextF(canvas, vehicle.x, vehicle.y + 5.0 * pt, u"\"", 1);
            }
            if (CanvasSelectFont(canvas, u"S52-C", 0, 0, 0, 0, size, glyphAngle,
                                 MakeColour(0, 0, 0)) != 0) {
                CanvasDrawOutlinedPlainText(canvas, vehicle.x, vehicle.y, u"\"", 1, outline, body);
            }
        }
    }
    navigation.vehiclePositionTaken = 2;
}

std::optional<std::u16string> jDrawContext::ScaleBarText() {
    if (showScale == 0) return std::nullopt;
    if (showScale == 2) return NumericScaleText(GetScale());
    const ViewRect view = GetViewRect();
    const i32 length = ScaleBarLength(view);
    IntPoint ends[2] = {{view.left, view.bottom}, {view.left + length, view.bottom}};
    GeoPoint geo[2];
    for (int i = 0; i < 2; ++i) {
        if (IsPerspective() &&
            !PerspectiveUnprojectInt(ends[i].x, ends[i].y, ends[i].x, ends[i].y)) {
            return std::nullopt;
        }
        if (!ScreenToGeo(ends[i].x, ends[i].y, geo[i])) return std::nullopt;
    }
    return ScaleDistanceText(GroundDistance(geo[0], geo[1]));
}

void jDrawContext::DrawScaleBar(HDC dc) {
    if (showScale == 0) return;
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const bool night = GetNightPalette();
    const ViewRect view = GetViewRect();
    const ColourRef pen = !autoZoom ? MakeColour(0, 0, 0)
                          : night   ? MakeColour(128, 0, 0)
                                    : MakeColour(192, 0, 0);
    i32 x = 8, y = view.bottom - 4;
    if (showScale == 2) {
        CanvasSetTextAlign(canvas, kAlignBottom);
    } else {
        const i32 length = ScaleBarLength(view);
        CanvasSetColour(canvas, pen);
        CanvasDrawLine(canvas, 7, view.bottom - 4, length + 9, view.bottom - 4, 3, pen);
        CanvasDrawLine(canvas, 8, view.bottom - 4, 8, view.bottom - 9, 2, pen);
        CanvasDrawLine(canvas, length + 8, view.bottom - 4, length + 8, view.bottom - 9, 2, pen);
        CanvasSetTextAlign(canvas, kAlignBottom | kAlignCentre);
        x = length / 2 + 8;
        y = view.bottom - 7;
    }
    const std::optional<std::u16string> text = ScaleBarText();
    if (!text) return;
    if (CanvasSelectFont(canvas, GetDefaultFontName().data(), 0, 0, 0, 0,
                         10.0 * GetPixelsPerPoint(), 0.0, MakeColour(0, 0, 0)) == 0) {
        return;
    }
    CanvasDrawOutlinedText(canvas, x, y, text->c_str(), static_cast<i32>(text->size()), 1, 0, 0,
                           night ? MakeColour(128, 128, 128) : MakeColour(255, 255, 255), pen);
}

}  // namespace mv
