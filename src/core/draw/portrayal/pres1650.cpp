#include "core/draw/portrayal/pres1650.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "core/draw/context/draw_context.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/canvas_path.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/route/router.h"
#include "core/window/portrayal/arc_points.h"
#include "core/window/portrayal/frame_reach.h"
#include "core/window/portrayal/polyline_parts.h"

namespace mv {
namespace {

constexpr f64 kNotShownX = -2147483647.0;

}  // namespace

jPres1650::jPres1650(jCtxChart& chart) : jPresentation(chart) {}

jPres1650::~jPres1650() = default;

jDrawContext& jPres1650::GetContext() const {
    return static_cast<jDrawContext&>(*Chart().Context());
}

void jPres1650::Build() {
    FreeFeatureList();
    // Ordinary cells draw every feature in order; only the routing cell needs a list.
    if ((Chart().flags & jCtxChart::kFlagRoutable) == 0) return;
    const u32 count = Chart().FeatureCount();
    for (u32 i = count; i-- > 1;) {
        const auto object = GetFeatureObject(Chart().GetFeature(i));
        if (object && GetObjectClass(*object) != kClassNotOnRoutingCell) featureList_.push_back(i);
    }
}

i32 jPres1650::GetAt(i32 position) {
    if (!featureList_.empty()) return jPresentation::GetAt(position);
    return FileOrderAt(position);
}

i32 jPres1650::Rebuild() {
    if (jPresentation::Rebuild() == 0) return 0;
    jCtxChart& chart = Chart();
    if ((chart.flags & jCtxChart::kFlagRoutable) == 0) return 1;
    chart.router.reset(new (std::nothrow) jRouter());
    if (!chart.router) return 0;
    return chart.router->LoadOrBuildGraph(chart) ? 1 : 0;
}

u32 jPres1650::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    BuildDisplayList(left, top, right, bottom);
    if (IntScratch().empty()) {
        FreeBuffers();
        return 0;
    }
    // Without its work area the cell draws nothing this frame.
    const std::unique_ptr<DrawWorkArea> work(new (std::nothrow) DrawWorkArea);
    if (!work) {
        FreeBuffers();
        return 0;
    }
    jDrawContext& context = GetContext();
    ViewRect frame{left, top, right, bottom};
    if (context.perspectiveFrame != 0) frame = context.GetViewRect();

    const f64 pixelsPerMillimetre = context.Projection().UnitsPerMm();
    pixelsPerHundredthMm = pixelsPerMillimetre * 0.01;
    pixelsPerPoint = pixelsPerMillimetre * kPointsPerMillimetre;
    mapRotation_ = RoundToInt(context.Projection().RotationRad() * 572.9577951308232);
    quick_ = context.rotationStep || !context.IsFullDetail();

    BeginDraw(dc, frame.left, frame.top, frame.right, frame.bottom);
    FrameStats& stats = context.frameStats;
    const i32 positions = GetAt(-1);
    for (i32 i = 0; i < positions; ++i) {
        const i32 feature = GetAt(i);
        if (feature > 0 && static_cast<u32>(feature) < Chart().FeatureCount()) {
            ++stats.features;
            if (DrawFeature(dc, *work, static_cast<u32>(feature), frame)) ++stats.drawn;
        }
    }
    EndDraw(dc, frame.left, frame.top, frame.right, frame.bottom);
    FreeBuffers();
    return 1;
}

bool jPres1650::DrawFeature(platform::HDC dc, DrawWorkArea& work, u32 feature,
                            const ViewRect& frame) {
    const ChartFeature record = Chart().GetFeature(feature);
    const auto object = GetFeatureObject(record);
    if (!object) return false;
    const u16 objectClass = GetObjectClass(*object);
    const u32 reference = GetFeatureGeoRef(record);
    const u8 flags = GeoRefFlags(reference);
    const jVertexBuffer& buffer = VertexBuffers()[feature];
    const bool rotating = GetContext().rotationStep;
    if (!GetContext().showLabels && (objectClass == kClassTextObject ||
                                     objectClass == kClassSymbol || objectClass == kClassLabel)) {
        return false;
    }

    if (GeoRefFlag3(flags)) {
        if (objectClass != kClassArea) return false;
        DrawArea(dc, work, quick_, buffer, reference, *object);
        return true;
    }
    if (GeoRefFlag2(flags) || GeoRefIsLine(flags)) {
        if (buffer.Count() == 0) return false;
        if (objectClass == kClassLine) {
            DrawLine(dc, work, Points(buffer), PartSizes(buffer), *object);
        } else if (objectClass == kClassSymbol && !rotating) {
            DrawLineSymbols(dc, pixelsPerPoint * 10.0, buffer, *object);
        } else if (objectClass == kClassLabel) {
            DrawLabelsOnLine(dc, buffer, *object, frame);
        } else {
            return false;
        }
        return true;
    }
    if (!GeoRefFlag0(flags)) return false;
    const u32 point = GeoRefIndex(reference);
    if (point >= Chart().PointCount()) return false;
    if (objectClass == kClassArc) {
        DrawArc(dc, work, point, *object, frame);
        return true;
    }
    if (objectClass == kClassRay) {
        DrawRay(dc, work, point, *object, frame);
        return true;
    }

    const DoublePoint flat = TransformedPoint(point);
    if (flat.x <= kNotShownX) return false;
    const std::optional<IntPoint> at = WindowPoint(flat, frame);
    if (!at) return false;
    if (objectClass == kClassTextObject) {
        DrawTextObject(dc, at->x, at->y, 0, work, *object);
    } else if (objectClass == kClassSymbol && !rotating) {
        DrawPointSymbol(dc, at->x, at->y, pixelsPerPoint * 10.0, mapRotation_, *object);
    } else if (objectClass == kClassLabel) {
        DrawLabel(dc, pixelsPerPoint * 7.0, 0, at->x, at->y, *object);
    } else {
        return false;
    }
    return true;
}

std::optional<IntPoint> jPres1650::WindowPoint(DoublePoint flat, const ViewRect& frame) const {
    if (GetContext().perspectiveFrame != 0) {
        GetPerspectiveTransform().ProjectPolyline(std::span(&flat, 1));
        // A point beyond the horizon comes back far below the frame and is left out with it.
        if (!InPerspectivePointBox(flat, frame)) return std::nullopt;
    }
    return IntPoint{RoundToInt(flat.x), RoundToInt(flat.y)};
}

void jPres1650::DrawLabelsOnLine(platform::HDC dc, const jVertexBuffer& buffer,
                                 const ChartObject& object, const ViewRect& frame) {
    ForEachPart(Points(buffer), PartSizes(buffer), [&](std::span<const DoublePoint> part) {
        const std::optional<LabelPlacement> label = GetLabelPlacement(part);
        if (!label) return;
        // The place is found on the flat line and shown where that line is seen.
        const std::optional<IntPoint> at = WindowPoint(label->at, frame);
        if (!at) return;
        DrawLabel(dc, pixelsPerPoint * 7.0, label->angle, at->x, at->y, object);
    });
}

bool jPres1650::MapCentre(u32 point, DoublePoint& centre) const {
    const IntPoint p = Chart().GetPoint(point);
    return Chart().Transform()->transform->Forward(p.x, p.y, centre);
}

std::optional<f64> jPres1650::ShownLength(const ChartObject& object) const {
    if (GetAttributeCount(object) == 0) return std::nullopt;
    const auto length = FindAttribute(object, kAttributeLength);
    const f64 pixels = length ? GetAttributeValue(*length, pixelsPerHundredthMm) : 0.0;
    if (!(pixels != 0.0) || ScaleAbove(IntegerAttribute(object, kAttributeMaxScale, 0)) ||
        ScaleAtMost(IntegerAttribute(object, kAttributeMinScale, 0))) {
        return std::nullopt;
    }
    return pixels;
}

void jPres1650::DrawArc(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                        const ViewRect& frame) {
    const std::optional<f64> shown = ShownLength(object);
    if (!shown) return;
    const f64 radius = *shown;
    DoublePoint c;
    if (!MapCentre(point, c)) return;
    if (!SquareNearFrame(c, radius, frame)) return;
    const EngineVector<DoublePoint> points =
        ArcPoints(c, radius, IntegerAttribute(object, kAttributeArcStart, 0),
                  IntegerAttribute(object, kAttributeArcEnd, 3600), mapRotation_);
    if (points.size() < 2) return;
    DrawLine(dc, work, points, {}, object);
}

void jPres1650::DrawRay(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                        const ViewRect& frame) {
    const std::optional<f64> length = ShownLength(object);
    if (!length) return;
    const f64 a = DrawingAngle(IntegerAttribute(object, kAttributeAngle, 0), mapRotation_);
    DoublePoint c;
    if (!MapCentre(point, c)) return;
    const DoublePoint end = PointAtAngle(c, *length, a);
    if (!BoxNearFrame(c, end, frame)) return;
    const DoublePoint ray[2] = {c, end};
    DrawLine(dc, work, ray, {}, object);
}

void jPres1650::BuildAreaPath(RasterCanvas* canvas, std::span<const DoublePoint> points,
                              std::span<const u32> partSizes) const {
    CanvasBeginPath(canvas);
    const bool perspective = GetContext().perspectiveFrame != 0;
    ForEachPart(points, partSizes, [&](std::span<const DoublePoint> figure) {
        for (std::size_t i = 0; i < figure.size(); ++i) {
            f64 x = figure[i].x, y = figure[i].y;
            if (perspective) GetPerspectiveTransform().Project(figure[i].x, figure[i].y, x, y);
            CanvasAddPoint(canvas, x, y, i == 0 ? 1 : 2);
        }
        CanvasEndFigure(canvas);
    });
}

}  // namespace mv
