// The planned route on the map: a blue band with a yellow core, direction arrows every 50 m
// times a power of two, and a green turn arrow at every junction where the route turns.
#include "core/draw/route/route_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/draw/context/draw_context.h"
#include "core/draw/portrayal/dash_pattern.h"
#include "core/draw/portrayal/line_drawing.h"
#include "core/draw/portrayal/polyline_clipper.h"
#include "core/draw/route/band_thinning.h"
#include "core/draw/route/route_band.h"
#include "core/draw/route/turn_arrow.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/numeric.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"

namespace mv {
namespace {

constexpr f64 kHundredFiftyDegrees = 2.617993877991494;
// A nautical mile in units of 50 m.
constexpr f64 kFiftyMetreSteps = 37.04;

bool Outside(DoublePoint p, const ClipRect& r) {
    return p.x < r.left || p.y < r.top || p.x > r.right || p.y > r.bottom;
}

// Both ends on one outer side of the rectangle: nothing of the segment can show.
bool BothOnOneSide(DoublePoint a, DoublePoint b, const ClipRect& r) {
    return (a.x < r.left && b.x < r.left) || (a.y < r.top && b.y < r.top) ||
           (a.x > r.right && b.x > r.right) || (a.y > r.bottom && b.y > r.bottom);
}

// How a segment of the band in perspective may show.
enum class SegmentView : u8 { Hidden, Beyond, Reaching };

// The corners of the rectangle around the segment from a to b, reaching s past its ends and k to
// its sides (both scaled from the segment's direction).
std::array<DoublePoint, 4> AroundSegment(DoublePoint a, DoublePoint b, DoublePoint s,
                                         DoublePoint k) {
    return {DoublePoint{a.x - s.x + k.y, a.y - s.y - k.x},
            DoublePoint{b.x + s.x + k.y, b.y + s.y - k.x},
            DoublePoint{a.x - s.x - k.y, a.y - s.y + k.x},
            DoublePoint{b.x + s.x - k.y, b.y + s.y + k.x}};
}

// How the segment from a to b shows. Hidden where a corner of the band's sides along it does not
// project onto the path's range. Beyond where all it adds to the band surely lies beyond one side
// of the canvas, so that leaving it out and ending the runs there changes no pixel: its sides,
// the corners at its ends (cap corners within a half width of the corner point, the inner sides'
// crossing on both segments' sides) and the caps that ending a run at either end adds (within a
// half width of the end) all lie within a half width of the segment, and the projection keeps
// that rectangle a convex figure within its projected corners. A pixel's margin keeps the
// rounding to quarter pixels off the canvas too. Both rectangles are scaled from one length.
SegmentView ViewOfSegment(const PerspectiveTransform& tilt, DoublePoint a, DoublePoint b,
                          f64 halfWidth, const RasterCanvas& canvas) {
    const DoublePoint d{b.x - a.x, b.y - a.y};
    const f64 length = std::sqrt(d.x * d.x + d.y * d.y);
    // 0 / length without dividing: nothing for a length that is not above 0 (or not a number).
    const f64 none = length > 0.0 ? 0.0 : std::numeric_limits<f64>::quiet_NaN();
    const f64 half = halfWidth / length;
    const DoublePoint ends{none * d.x, none * d.y};
    const DoublePoint k{half * d.x, half * d.y};
    // The corners go by pairs; which corner settles the answer first makes no difference to it.
    const std::array<DoublePoint, 4> sideCorners = AroundSegment(a, b, ends, k);
    std::array<DoublePoint, 4> q;
    const int sidesShown = tilt.ProjectPair(sideCorners[0], sideCorners[1], q[0], q[1]) |
                           tilt.ProjectPair(sideCorners[2], sideCorners[3], q[2], q[3]) << 2;
    if (sidesShown != 0xF) return SegmentView::Hidden;
    for (const DoublePoint& p : q) {
        if (std::abs(p.x) > kFarCorner || std::abs(p.y) > kFarCorner) return SegmentView::Hidden;
    }
    const f64 right = canvas.width + 1.0;
    const f64 bottom = canvas.height + 1.0;
    // The sides of the canvas that all of the points lie beyond.
    const auto beyond = [&](std::span<const DoublePoint> points) {
        u32 sides = 0xF;
        for (const DoublePoint& p : points) {
            sides &= (p.x < -1.0 ? 1u : 0u) | (p.y < -1.0 ? 2u : 0u) | (p.x > right ? 4u : 0u) |
                     (p.y > bottom ? 8u : 0u);
        }
        return sides;
    };
    // The side corners lie within the rectangle around the segment, whose projection is convex:
    // where they are not all beyond one side, neither are its corners (most segments end here).
    if (beyond(q) == 0) return SegmentView::Reaching;
    u32 sides = 0xF;
    const std::array<DoublePoint, 4> corners = AroundSegment(a, b, k, k);
    for (std::size_t pair = 0; pair < corners.size(); pair += 2) {
        if (tilt.ProjectPair(corners[pair], corners[pair + 1], q[0], q[1]) != 3) {
            return SegmentView::Reaching;
        }
        sides &= beyond(std::span(q).first(2));
        // No side left that all corners lie beyond: the rest cannot make it one.
        if (sides == 0) return SegmentView::Reaching;
    }
    return SegmentView::Beyond;
}

// The band along each run of points as one path filled by the nonzero rule, its corners
// projected in perspective; a corner the projection refuses takes the place of the one before.
void FillRouteBand(RasterCanvas* canvas, BandRuns& runs, f64 halfWidth, BandCap cap, bool projected,
                   ColourRef colour) {
    const PerspectiveTransform& tilt = GetPerspectiveTransform();
    DoublePoint shown{};
    CanvasBeginPath(canvas);
    for (std::size_t run = 0; run < runs.Count(); ++run) {
        runs.Trace(run, halfWidth, cap, [&](std::span<DoublePoint> points, bool first) {
            if (projected) shown = tilt.ProjectHolding(points, shown);
            if (first) CanvasEndFigure(canvas);
            CanvasAddPoints(canvas, points, first);
        });
    }
    CanvasEndFigure(canvas);
    CanvasFillPathNonZero(canvas, colour);
}

// Most corners of a route are too close to the next for an arrow: a leg well short of its
// length (FastSqrt is within a tenth) needs no root. `d1` and `d2` run from the corner to the
// points before and after it.
bool LegsClearlyTooShort(DoublePoint d1, DoublePoint d2, f64 headLeg, f64 tailLeg) {
    const auto clearlyShorter = [](DoublePoint d, f64 length) {
        return length > 0.5 && d.x * d.x + d.y * d.y < (length - 0.5) * (length - 0.5);
    };
    return clearlyShorter(d1, headLeg) || clearlyShorter(d2, tailLeg * 0.5);
}

// The route turns by less than 19 or more than 151 degrees at the corner: no turn arrow, without
// roots or angles. The measured turn is within a thousandth of a degree of the true one, so the
// degree to spare leaves every decision at the 20 and 150 degree bounds to the angle.
bool ClearlyNoTurnArrowAngle(DoublePoint d1, DoublePoint d2) {
    constexpr f64 kTan19Degrees = 0.34432761328966527;
    constexpr f64 kTan29Degrees = 0.55430905145276899;
    // Arriving along -d1 and leaving along d2.
    const f64 along = -(d1.x * d2.x + d1.y * d2.y);
    const f64 across = std::abs(d1.x * d2.y - d1.y * d2.x);
    return across < (along > 0.0 ? kTan19Degrees * along : -kTan29Degrees * along);
}

// TurnArrowLegsAt for the corner at points[j], read from the polyline in place: most corners
// are rejected by a few products of the points as they lie in memory.
std::optional<TurnArrowLegs> TurnArrowLegsAtCorner(std::span<const DoublePoint> points,
                                                   std::size_t j, f64 headLeg, f64 tailLeg) {
    const DoublePoint before = points[j - 1];
    const DoublePoint at = points[j];
    const DoublePoint after = points[j + 1];
    const DoublePoint d1{before.x - at.x, before.y - at.y};
    const DoublePoint d2{after.x - at.x, after.y - at.y};
    if (LegsClearlyTooShort(d1, d2, headLeg, tailLeg) || ClearlyNoTurnArrowAngle(d1, d2)) {
        return std::nullopt;
    }
    const f64 l1 = FastSqrt(d1.x * d1.x + d1.y * d1.y);
    if (headLeg > l1) return std::nullopt;
    const f64 l2 = FastSqrt(d2.x * d2.x + d2.y * d2.y);
    if (tailLeg * 0.5 > l2 || l1 <= 0.0 || l2 <= 0.0) return std::nullopt;
    const f64 turn = std::abs(TurnAngleDouble(before, at, after));
    if (!(turn >= kStraightOnRadians && turn <= kHundredFiftyDegrees)) return std::nullopt;
    return TurnArrowLegs{{d1.x * headLeg / l1, d1.y * headLeg / l1},
                         {d2.x * tailLeg / l2, d2.y * tailLeg / l2}};
}

}  // namespace

RouteLineSizes RouteLineSizesFor(f64 pt, bool perspective) {
    if (perspective) {
        return {0.66 * pt + 0.2, 0.66 * pt, 1.8 * pt, 0.6 * pt,
                5.4 * pt,        2.2 * pt,  3.0 * pt, 0.8 * pt};
    }
    return {9 * pt, 9 * pt - 2.0, 12 * pt, 4 * pt, 36 * pt, 11 * pt, 15 * pt, 4 * pt};
}

std::optional<RouteArrowSpacing> ChooseRouteArrowSpacing(f64 pixelsPerMile, f64 smallest) {
    if (!std::isfinite(pixelsPerMile) || pixelsPerMile <= 0.0) return std::nullopt;
    f64 steps = kFiftyMetreSteps;
    i32 halvings = 0;
    // A mile counted in fewer and fewer steps: each doubles the ground length of one step.
    while ((halvings == 0 ? pixelsPerMile * 0.026997840172786176 : pixelsPerMile / steps) <
           smallest) {
        steps *= 0.5;
        ++halvings;
    }
    return RouteArrowSpacing{pixelsPerMile / steps, halvings};
}

void WalkDirectionArrowRuns(std::span<const DoublePoint> points, f64 spacing, f64 arrowLength,
                            const ClipRect& view, const ArrowRunCallback& run) {
    if (!(spacing > 0.0) || !std::isfinite(spacing)) return;
    // Less than this of an arrow left at a segment's end: the arrow goes to the next segment.
    const f64 shortest = arrowLength * 2.0 * 0.3333333333333333;
    f64 carried = 0.0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const DoublePoint p = points[i];
        const DoublePoint d{points[i + 1].x - p.x, points[i + 1].y - p.y};
        const f64 length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length == 0.0 || !std::isfinite(length)) continue;
        if (length < carried) {
            carried -= length;
            continue;
        }
        const f64 offset = carried;
        // Most segments are shorter than the spacing, and fmod of a smaller value is that value.
        const f64 along = length - offset;
        const f64 rest = along < spacing ? along : std::fmod(along, spacing);
        DoublePoint end;
        if (rest < shortest) {
            end = points[i + 1];
            carried = -rest;
        } else {
            const f64 share = (length + arrowLength) / length;
            end = {static_cast<f64>(RoundToInt(p.x + d.x * share)),
                   static_cast<f64>(RoundToInt(p.y + d.y * share))};
            carried = spacing - rest;
        }
        if (BothOnOneSide(p, end, view)) continue;
        run({{p.x + d.x * offset / length, p.y + d.y * offset / length}, end});
    }
}

std::optional<TurnArrowLegs> TurnArrowLegsAt(DoublePoint before, DoublePoint at, DoublePoint after,
                                             f64 headLeg, f64 tailLeg) {
    const DoublePoint corner[] = {before, at, after};
    return TurnArrowLegsAtCorner(corner, 1, headLeg, tailLeg);
}

void jDrawContext::DrawRouteBandFlat(HDC dc, std::span<const DoublePoint> points) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr || points.size() < 2) return;
    const bool night = GetNightPalette();
    const RouteLineSizes sizes = RouteLineSizesFor(GetPixelsPerPoint(), false);
    const ColourRef blue = night ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255);
    const ColourRef yellow = night ? MakeColour(128, 128, 0) : MakeColour(255, 255, 0);
    EngineVector<ShownPoint> shown{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(shown, points.size())) return;
    for (const DoublePoint& p : points)
        shown.push_back({p, p});
    EngineVector<DoublePoint> kept{MV_ALLOC_TAG};
    BandRuns runs;
    if (!ThinBandPoints(shown, kept) || !runs.Add(kept)) return;
    for (const auto& [width, colour] : {std::pair{sizes.band, blue}, {sizes.core, yellow}}) {
        FillRouteBand(canvas, runs, 0.5 * width, kOctagonCap, false, colour);
    }
}

void jDrawContext::DrawRouteBand3D(HDC dc, std::span<const DoublePoint> points) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr || points.size() < 2) return;
    const bool night = GetNightPalette();
    const RouteLineSizes sizes = RouteLineSizesFor(GetPixelsPerPoint(), true);
    const PerspectiveTransform& tilt = GetPerspectiveTransform();
    // Toward the horizon most points fall within a pixel of each other.
    EngineVector<ShownPoint> shown{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(shown, points.size())) return;
    shown.resize(points.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < points.size(); i += 2) {
        // A last point left over goes as both of a pair.
        const std::size_t next = std::min(i + 1, points.size() - 1);
        DoublePoint a;
        DoublePoint b;
        const int projected = tilt.ProjectPair(points[i], points[next], a, b);
        if (projected & 1) shown[count++] = {points[i], a};
        if (next > i && (projected & 2)) shown[count++] = {points[next], b};
    }
    shown.resize(count);
    EngineVector<DoublePoint> kept{MV_ALLOC_TAG};
    if (!ThinBandPoints(shown, kept)) return;
    // A segment whose sides do not project is left out, and so is one that cannot reach the
    // canvas, so that the rows of the canvas do not walk its crossings; but not next to one that
    // can: the corner there keeps its points (the inner side may go through where both sides
    // cross), and so the edges on the canvas keep their ends to the quarter pixel.
    EngineVector<SegmentView> views{MV_ALLOC_TAG};
    if (!ReserveOrRefuse(views, kept.size())) return;
    for (std::size_t i = 1; i < kept.size(); ++i) {
        views.push_back(ViewOfSegment(tilt, kept[i - 1], kept[i], sizes.band, *canvas));
    }
    const auto reaching = [&views](std::size_t segment) {
        return segment < views.size() && views[segment] == SegmentView::Reaching;
    };
    const auto drawn = [&](std::size_t segment) {
        return reaching(segment) ||
               (views[segment] == SegmentView::Beyond &&
                ((segment > 0 && reaching(segment - 1)) || reaching(segment + 1)));
    };
    // Runs of the segments drawn, measured once for both widths.
    BandRuns runs;
    if (!runs.Reserve(kept.size())) return;
    std::size_t runStart = 0;
    for (std::size_t i = 1; i <= kept.size(); ++i) {
        if (i < kept.size() && drawn(i - 1)) continue;
        if (i - runStart >= 2 && !runs.Add(std::span(kept).subspan(runStart, i - runStart))) {
            return;
        }
        runStart = i;
    }
    const ColourRef blue = night ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255);
    const ColourRef yellow = night ? MakeColour(128, 128, 0) : MakeColour(255, 255, 0);
    for (const auto& [halfWidth, colour] : {std::pair{sizes.band, blue}, {sizes.core, yellow}}) {
        FillRouteBand(canvas, runs, halfWidth, kChamferedCap, true, colour);
    }
}

void jDrawContext::DrawDirectionArrows(HDC dc, std::span<const DoublePoint> points, f64 arrowLength,
                                       f64 gap, f64 halfWidth, bool hollow, IntPoint topLeft,
                                       IntPoint bottomRight, bool projected) {
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    DashStyle style;
    style.Init(0, halfWidth, hollow, topLeft, bottomRight, projected, this);
    const f64 pattern[] = {arrowLength, gap};
    WalkDashPattern(points, pattern, false, style,
                    [canvas](const DashPiece& piece, const DashStyle& pieceStyle) {
                        DrawArrowPiece(canvas, piece, pieceStyle);
                    });
}

void jDrawContext::DrawRouteLine(HDC dc, std::span<const DoublePoint> points) {
    const bool plan = !IsPerspective();
    const ViewRect margin = GetViewRectWithMargin();
    const ClipRect view = ToClipRect(margin);
    ClipPolyline(points, view, [&](std::span<const DoublePoint> piece) {
        if (plan) {
            DrawRouteBandFlat(dc, piece);
        } else {
            DrawRouteBand3D(dc, piece);
        }
    });
    // The stepwise turn of a course-up map draws the line alone.
    if (rotationStep) return;
    GeoPoint corner;
    IntPoint north;
    if (!ScreenToGeo(0, 0, corner) ||
        !GeoToScreen(corner.latitude + kRadiansPerArcMinute, corner.longitude, north)) {
        return;
    }
    const f64 pixelsPerMile =
        std::sqrt(static_cast<f64>(north.x) * north.x + static_cast<f64>(north.y) * north.y);
    RouteLineSizes sizes = RouteLineSizesFor(GetPixelsPerPoint(), !plan);
    const std::optional<RouteArrowSpacing> spacing =
        ChooseRouteArrowSpacing(pixelsPerMile, sizes.smallestSpacing);
    if (!spacing) return;
    i32 hollow = spacing->halvings;
    if (followGps) {
        hollow = 0;
    } else if (hollow > 0) {
        sizes.arrowLength *= 0.66;
        sizes.arrowHalfWidth *= 0.66;
    }
    RasterCanvas* canvas = GetSurface(dc);
    if (canvas == nullptr) return;
    const bool night = GetNightPalette();
    CanvasSetPenWidth(canvas, 1);
    CanvasSetColour(canvas, night ? MakeColour(0, 0, 128) : MakeColour(0, 0, 255));
    const f64 gap = spacing->spacing - sizes.arrowLength;
    const IntPoint topLeft{margin.left, margin.top}, bottomRight{margin.right, margin.bottom};
    WalkDirectionArrowRuns(
        points, spacing->spacing, sizes.arrowLength, view, [&](const ArrowRun& run) {
            const DoublePoint ends[] = {run.from, run.to};
            DrawDirectionArrows(dc, ends, sizes.arrowLength, gap, sizes.arrowHalfWidth, hollow != 0,
                                topLeft, bottomRight, !plan);
        });
    if (points.size() < 3) return;
    const ColourRef green = night ? MakeColour(0, 128, 0) : MakeColour(0, 255, 0);
    const ColourRef black = MakeColour(0, 0, 0);
    const bool frame3D = perspectiveFrame != 0;
    const PerspectiveTransform& tilt = GetPerspectiveTransform();
    for (std::size_t j = 1; j + 1 < points.size(); ++j) {
        const DoublePoint at = points[j];
        if (Outside(at, view)) continue;
        const std::optional<TurnArrowLegs> legs =
            TurnArrowLegsAtCorner(points, j, sizes.headLeg, sizes.tailLeg);
        if (!legs) continue;
        const std::vector<DoublePoint> outer =
            BuildTurnArrow(at, legs->head, legs->tail, sizes.bodyHalfWidth, frame3D, false);
        if (outer.empty()) continue;
        CanvasBeginPath(canvas);
        bool shown = true;
        for (std::size_t k = 0; k < outer.size() && shown; ++k) {
            DoublePoint p = outer[k];
            if (!plan) shown = tilt.Project(p.x, p.y, p.x, p.y) && !Outside(p, view);
            CanvasAddPoint(canvas, p.x, p.y, k == 0 ? kPointMove : kPointLine);
        }
        if (!shown) continue;
        CanvasFillPath(canvas, green);
        // The inset outline as a second figure: filled by pairs of crossings, only the border
        // between the two turns black.
        const std::vector<DoublePoint> inner =
            BuildTurnArrow(at, legs->head, legs->tail, sizes.bodyHalfWidth, frame3D, true);
        for (std::size_t k = 0; k < inner.size(); ++k) {
            DoublePoint p = inner[k];
            if (!plan) tilt.Project(p.x, p.y, p.x, p.y);
            CanvasAddPoint(canvas, p.x, p.y, k == 0 ? kPointMove : kPointLine);
        }
        CanvasFillPath(canvas, black);
    }
}

}  // namespace mv
