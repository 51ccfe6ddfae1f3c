// The vehicle's markers over the map, and the route's flags while no route is shown.
#include <cmath>

#include "classic/draw/pres_inform.h"
#include "classic/gps/gps_context.h"
#include "classic/route/route_end_marks.h"
#include "classic/route/route_symbols.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/route/route_records.h"
#include "platform/draw/text_align_flags.h"
#include "platform/fonts/gdi_text.h"

namespace mv::classic {
namespace {

// How far outside the view a marker may stand and still be drawn: GDI clips the rest.
constexpr i32 kMarkerViewMargin = 50;
constexpr platform::ColourRef kFollowedCar = 0x000000FF;
constexpr platform::ColourRef kFreeCar = 0x00000080;

bool NearMarkerView(IntPoint p, const platform::Rect& r) {
    return r.left - kMarkerViewMargin < p.x && r.top - kMarkerViewMargin < p.y &&
           p.x < r.right + kMarkerViewMargin && p.y < r.bottom + kMarkerViewMargin;
}

// One symbol-font character with its baseline's left end at `at`, turned by `escapement`
// tenths of a degree.
void DrawMarkerGlyph(HDC dc, std::u16string_view face, f64 points, f64 pixelsPerPoint,
                     char16_t code, platform::ColourRef colour, IntPoint at, i32 escapement = 0) {
    platform::Font font = platform::CreateFont(face, -RoundToInt(points * pixelsPerPoint));
    font.escapement = escapement;
    const platform::Font previous = dc->SelectFont(font);
    dc->SetTextColour(colour);
    platform::ExtTextOut(dc, at.x, at.y, {}, nullptr, std::u16string_view(&code, 1));
    dc->SelectFont(previous);
}

// Tenths of a degree from degrees, counter-clockwise within one turn.
i32 MarkerEscapement(f64 degrees) {
    const i32 tenths = RoundToInt(degrees * 10.0) % 3600;
    return tenths < 0 ? tenths + 3600 : tenths;
}

}  // namespace

void jGPSContext::DrawOverlays(HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    jWinContext::DrawOverlays(dc, left, top, right, bottom);
    // A route that is shown carries its own flags.
    jCtxChart* routing = GetLoadedRoutingChart();
    const jRouter* router = routing != nullptr ? GetChartRouter(*routing) : nullptr;
    if (router != nullptr && router->RouteStepCount() >= 2) return;
    HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
    if (target == nullptr) return;
    const bool night = NightPalette();
    const platform::BackgroundMode oldMode =
        target->SetBackgroundMode(platform::BackgroundMode::kTransparent);
    const platform::ColourRef oldColour = target->TextColour();
    for (const RouteEnd end : {RouteEnd::kFinish, RouteEnd::kStart}) {
        GeoPoint point;
        if (!(end == RouteEnd::kFinish ? GetRouteFinish(&point) : GetRouteStart(&point))) continue;
        IntPoint screen;
        GeoToScreen(point.latitude, point.longitude, screen);
        if (perspective != 0.0) Perspective().ProjectInt(screen.x, screen.y, screen.x, screen.y);
        const std::optional<RouteEndMarks> flag = MarkRouteEnd(
            end, screen, std::nullopt, {left, top, right, bottom}, PixelsPerPoint(), night);
        if (flag) DrawRouteEndMarks(target, *flag, night);
    }
    target->SetTextColour(oldColour);
    target->SetBackgroundMode(oldMode);
}

void jGPSContext::DrawGuidancePanel(HDC dc, const platform::Rect& rect) {
    if (!running || positionState == 0) return;
    IntPoint predicted;
    IntPoint marker;
    IntPoint raw;
    GeoToScreen(predictedPosition.latitude, predictedPosition.longitude, predicted);
    GeoToScreen(shownPosition.latitude, shownPosition.longitude, marker);
    GeoPoint fix;
    {
        const platform::LockGuard lock(positionLock_);
        fix = position;
    }
    GeoToScreen(fix.latitude, fix.longitude, raw);
    markerPoint = marker;
    predictedPoint = predicted;

    const bool pinned = pinnedCar && !RouteTypeOf(*this).Pedestrian();
    IntPoint car = pinned ? marker : predicted;
    IntPoint matchedPoint = marker;
    const f64 heading = course;
    const bool headingKnown = heading != kNoHeading;
    f64 direction = Projection().RotationRad() * kDegreesPerRadian - heading;
    if (perspective != 0.0) {
        const PerspectiveTransform& transform = Perspective();
        const IntPoint flatCar = car;
        transform.ProjectInt(raw.x, raw.y, raw.x, raw.y);
        transform.ProjectInt(car.x, car.y, car.x, car.y);
        transform.ProjectInt(matchedPoint.x, matchedPoint.y, matchedPoint.x, matchedPoint.y);
        if (headingKnown) {
            // The heading as it looks on the tilted ground: a point ahead of the car, projected.
            i32 a = RoundToInt(direction) % 360;
            if (a < 0) a += 360;
            IntPoint ahead{flatCar.x + RoundToInt(10.0 * SinDeg(a)),
                           flatCar.y + RoundToInt(10.0 * CosDeg(a))};
            transform.ProjectInt(ahead.x, ahead.y, ahead.x, ahead.y);
            direction = FastAtan2(ahead.x - car.x, ahead.y - car.y) * kDegreesPerRadian;
        }
    }

    HDC target = OverlayDC() != nullptr ? OverlayDC() : dc;
    if (target != nullptr) {
        const f64 k = PixelsPerPoint();
        const bool night = NightPalette();
        const u32 oldAlign = platform::SetTextAlign(target, platform::kTaBaseline);
        const platform::BackgroundMode oldMode =
            target->SetBackgroundMode(platform::BackgroundMode::kTransparent);
        const platform::ColourRef oldColour = target->TextColour();
        if (raw != car && NearMarkerView(raw, rect))
            DrawMarkerGlyph(target, u"S52-4", 8, k, u',', RouteBlue(night), raw);
        if (!pinned && matchedPoint != car && NearMarkerView(matchedPoint, rect)) {
            DrawMarkerGlyph(target, u"S52-4", 16, k, u',', RouteYellow(night), matchedPoint);
            DrawMarkerGlyph(target, u"S52-4", 16, k, u'>', RouteBlue(night), matchedPoint);
        }
        if (NearMarkerView(car, rect)) {
            const platform::ColourRef carColour = follow ? kFollowedCar : kFreeCar;
            if (GetFixState() == 0) {
                const IntPoint below{car.x, car.y + 1};
                DrawMarkerGlyph(target, u"S52-6", 17, k, u'%', carColour, below);
                DrawMarkerGlyph(target, u"S52-6", 17, k, u'F', RouteYellow(night), below);
                DrawMarkerGlyph(target, u"S52-5", 17, k, u'R', carColour, car);
                if (speed > 0.5 && headingKnown) {
                    DrawMarkerGlyph(target, u"S52-4", 25, k, u']', carColour, car,
                                    MarkerEscapement(direction));
                }
            } else {
                DrawMarkerGlyph(target, u"S52-5", 14, k, u'U', carColour, car);
                DrawMarkerGlyph(target, u"S52-6", 11, k, u'V', carColour, car);
            }
        }
        target->SetTextColour(oldColour);
        target->SetBackgroundMode(oldMode);
        platform::SetTextAlign(target, oldAlign);
    }
    positionState = 2;
}

}  // namespace mv::classic
