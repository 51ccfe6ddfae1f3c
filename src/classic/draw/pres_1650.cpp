#include "classic/draw/pres_1650.h"

#include <array>
#include <cmath>
#include <memory>
#include <new>

#include "classic/draw/arc_polyline.h"
#include "classic/draw/numeric_label_text.h"
#include "classic/draw/point_symbol.h"
#include "classic/draw/portrayal_attributes.h"
#include "classic/draw/text_object.h"
#include "classic/draw/win_context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/arc_points.h"
#include "core/window/portrayal/frame_reach.h"
#include "core/window/portrayal/line_geometry.h"
#include "core/window/portrayal/polyline_parts.h"

namespace mv::classic {
namespace {

constexpr u16 kFeatureAngleAttribute = 117;
constexpr u16 kFeatureLengthAttribute = 127;
constexpr u16 kArcStartAttribute = 1672;
constexpr u16 kArcEndAttribute = 1673;
constexpr u16 kFeatureUpperLimit = 133;
constexpr u16 kFeatureLowerLimit = 132;
constexpr i32 kNotShownX = -2147483647;

}  // namespace

jPres1650::jPres1650(jCtxChart& chart) : jPresentation(chart) {}

jWinContext& jPres1650::Window() const {
    return static_cast<jWinContext&>(*Chart().Context());
}

bool jPres1650::InPerspective() const {
    return Window().frameState != 0;
}

void jPres1650::Build() {
    FreeFeatureList();
}

i32 jPres1650::GetAt(i32 position) {
    return FileOrderAt(position);
}

i32 jPres1650::Rebuild() {
    return jPresentation::Rebuild() == 0 ? 0 : 1;
}

u32 jPres1650::Draw(platform::HDC dc, i32 left, i32 top, i32 right, i32 bottom) {
    stats_ = FrameStats{};
    BuildDisplayList(left, top, right, bottom);
    if (IntScratch().empty()) return 0;
    const std::unique_ptr<DrawWorkArea> work(new (std::nothrow) DrawWorkArea);
    if (!work) return 0;
    jWinContext& window = Window();
    ViewRect rect{left, top, right, bottom};
    if (InPerspective()) rect = window.GetViewRect();

    const f64 pixelsPerMm = window.Projection().UnitsPerMm();
    scale_.pixelsPerHundredthMm = pixelsPerMm * 0.01;
    scale_.pixelsPerPoint = scale_.pixelsPerHundredthMm * 35.27777777777778;
    scale_.defaultTextHeight = RoundToInt(scale_.pixelsPerPoint * 10.0);
    scale_.labelHeight = RoundToInt(scale_.pixelsPerPoint * 7.0);
    scale_.rotation = RoundToInt(window.Projection().RotationRad() * kTenthsPerRadian);
    scale_.coarse = !window.IsFullDetail();
    deviceLineMode_ = static_cast<u8>(window.GetDeviceLineMode());
    const platform::BackgroundMode oldMode =
        dc->SetBackgroundMode(platform::BackgroundMode::kTransparent);

    const i32 positions = GetAt(-1);
    for (i32 i = 0; i < positions; ++i) {
        const i32 feature = GetAt(i);
        if (feature <= 0 || static_cast<u32>(feature) >= Chart().FeatureCount()) continue;
        ++stats_.features;
        if (DrawFeature(dc, *work, static_cast<u32>(feature), rect)) ++stats_.drawn;
    }
    dc->SetBackgroundMode(oldMode);
    FreeBuffers();
    return 1;
}

std::span<const IntPoint> jPres1650::Pixels(const jVertexBuffer& buffer) {
    const std::span<const DoublePoint> points = Points(buffer);
    pixels_.resize(points.size());
    RoundPointsToInt(points, pixels_);
    return pixels_;
}

bool jPres1650::DrawFeature(platform::HDC dc, DrawWorkArea& work, u32 feature,
                            const ViewRect& rect) {
    const ChartFeature record = Chart().GetFeature(feature);
    const auto object = GetFeatureObject(record);
    if (!object) return false;
    const u16 objectClass = GetObjectClass(*object);
    const u32 reference = GetFeatureGeoRef(record);
    const u8 flags = GeoRefFlags(reference);
    const jVertexBuffer& buffer = VertexBuffers()[feature];

    if (GeoRefFlag3(flags)) {
        if (objectClass != kClassArea) return false;
        areas_.Draw(*this, dc, work, Pixels(buffer), PartSizes(buffer), reference, *object);
        return true;
    }
    if (GeoRefFlag2(flags) || GeoRefIsLine(flags)) {
        if (!buffer.HasPoints()) return false;
        if (objectClass == kClassLine) {
            lines_.Draw(*this, dc, work, Pixels(buffer), PartSizes(buffer), *object);
        } else if (objectClass == kClassSymbol) {
            lineTexts_.Draw(*this, dc, Pixels(buffer), PartSizes(buffer), *object);
        } else if (objectClass == kClassLabel) {
            // A label stands at the middle of each part, along it.
            ForEachPart(Pixels(buffer), PartSizes(buffer), [&](std::span<const IntPoint> part) {
                IntPoint middle;
                const i32 direction = PolylineMidpoint(part, middle);
                DrawLabel(*this, dc, scale_.labelHeight, direction, middle, *object);
            });
        } else {
            return false;
        }
        return true;
    }
    if (!GeoRefFlag0(flags)) return false;
    const u32 point = GeoRefIndex(reference);
    if (point >= Chart().PointCount()) return false;
    if (objectClass == kClassArc) {
        DrawArc(dc, work, point, *object, rect);
        return true;
    }
    if (objectClass == kClassRay) {
        DrawBearingLine(dc, work, point, *object, rect);
        return true;
    }
    if (objectClass != kClassSymbol && objectClass != kClassTextObject &&
        objectClass != kClassLabel) {
        return false;
    }
    const std::optional<IntPoint> at = ShownPoint(point, rect);
    if (!at) return false;
    if (objectClass == kClassSymbol) {
        DrawPointObjects(*this, dc, *at, *object);
    } else if (objectClass == kClassTextObject) {
        DrawTextObject(*this, dc, *at, 0, work, *object);
    } else {
        DrawLabel(*this, dc, scale_.labelHeight, 0, *at, *object);
    }
    return true;
}

std::optional<IntPoint> jPres1650::ShownPoint(u32 point, const ViewRect& rect) const {
    const DoublePoint flat = TransformedPoint(point);
    if (!(flat.x > kNotShownX)) return std::nullopt;
    IntPoint at{RoundToInt(flat.x), RoundToInt(flat.y)};
    if (!InPerspective()) return at;
    if (Window().Perspective().ProjectInt(at.x, at.y, at.x, at.y) == 0) return std::nullopt;
    if (!InPerspectivePointBox(AsDouble(at), rect)) return std::nullopt;
    return at;
}

std::optional<DoublePoint> jPres1650::MapPoint(u32 point) const {
    const ChartTransform* transform = Chart().Transform();
    const IntPoint p = Chart().GetPoint(point);
    DoublePoint mapped;
    if (transform == nullptr || !transform->transform ||
        !transform->transform->Forward(p.x, p.y, mapped)) {
        return std::nullopt;
    }
    return mapped;
}

void jPres1650::DrawArc(platform::HDC dc, DrawWorkArea& work, u32 point, const ChartObject& object,
                        const ViewRect& rect) {
    const f64 radius =
        ScaledAttribute(Chart(), object, kFeatureLengthAttribute, scale_.pixelsPerHundredthMm, 0);
    if (radius == 0.0 || ScaleAbove(IntegerAttribute(object, kFeatureUpperLimit, 0)) ||
        ScaleAtMost(IntegerAttribute(object, kFeatureLowerLimit, 0))) {
        return;
    }
    const std::optional<DoublePoint> centre = MapPoint(point);
    if (!centre) return;
    if (!SquareNearFrame(*centre, std::abs(radius), rect)) return;
    const std::vector<IntPoint> arc =
        ArcPolyline(*centre, radius, IntegerAttribute(object, kArcStartAttribute, 0),
                    IntegerAttribute(object, kArcEndAttribute, 3600), scale_.rotation);
    if (arc.size() < 2) return;
    lines_.Draw(*this, dc, work, arc, {}, object);
}

void jPres1650::DrawBearingLine(platform::HDC dc, DrawWorkArea& work, u32 point,
                                const ChartObject& object, const ViewRect& rect) {
    const f64 length =
        ScaledAttribute(Chart(), object, kFeatureLengthAttribute, scale_.pixelsPerHundredthMm, 0);
    if (length == 0.0 || ScaleAbove(IntegerAttribute(object, kFeatureUpperLimit, 0)) ||
        ScaleAtMost(IntegerAttribute(object, kFeatureLowerLimit, 0))) {
        return;
    }
    const f64 angle =
        DrawingAngle(IntegerAttribute(object, kFeatureAngleAttribute, 0), scale_.rotation);
    const std::optional<DoublePoint> centre = MapPoint(point);
    if (!centre) return;
    const IntPoint p0{RoundToInt(centre->x), RoundToInt(centre->y)};
    const IntPoint p1{SaturateToInt(p0.x + static_cast<f64>(RoundToInt(length * std::sin(angle)))),
                      SaturateToInt(p0.y - static_cast<f64>(RoundToInt(length * std::cos(angle))))};
    if (!BoxNearFrame(AsDouble(p0), AsDouble(p1), rect)) return;
    const std::array<IntPoint, 2> line{p0, p1};
    lines_.Draw(*this, dc, work, line, {}, object);
}

}  // namespace mv::classic
