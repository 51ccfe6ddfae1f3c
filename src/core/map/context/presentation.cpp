#include "core/map/context/presentation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <type_traits>

#include "core/map/cells/chart.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

// Extra pixels around the view that display lists reach on the left, top and right; the bottom
// takes the context's margin.
constexpr i64 kViewMargin = 25;
// The renderers get this many points of scratch per point of the largest feature.
constexpr u32 kScratchPerPoint = 6;
// The scratch of one feature, both arrays, is kept within what one engine block may hold.
constexpr u64 kMaxScratchBytes = 0xFFFFFFFF;

i32 ClampToInt(i64 value) {
    return static_cast<i32>(
        std::clamp<i64>(value, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

// Key of the base feature list: the feature index with its kind in the top byte, so that
// sorting by that byte puts lines and areas before composites.
constexpr u32 kLineOrAreaKey = 4u << 24;
constexpr u32 kCompositeKey = 8u << 24;

}  // namespace

jPresentation::jPresentation(jCtxChart& chart) : chart_(chart) {}

jPresentation::~jPresentation() = default;

void jPresentation::FreeFeatureList() {
    EngineVector<u32>(featureList_.get_allocator()).swap(featureList_);
}

void jPresentation::Build() {
    FreeFeatureList();
    const u32 count = chart_.FeatureCount();
    // A cell without features (or with only the empty entry) lists nothing.
    if (count < 2) return;
    featureList_.reserve(count - 1);
    for (u32 i = count - 1; i >= 1; --i) {
        const u8 flags = GeoRefFlags(GetFeatureGeoRef(chart_.GetFeature(i)));
        if (GeoRefFlag3(flags)) {
            featureList_.push_back(i | kCompositeKey);
        } else if (GeoRefFlag2(flags) || GeoRefIsLine(flags)) {
            featureList_.push_back(i | kLineOrAreaKey);
        }
    }
    std::stable_sort(featureList_.begin(), featureList_.end(),
                     [](u32 a, u32 b) { return (a >> 24) < (b >> 24); });
    for (u32& key : featureList_)
        key &= 0xFFFFFF;
}

i32 jPresentation::GetAt(i32 position) {
    if (position < 0) return static_cast<i32>(featureList_.size());
    return static_cast<std::size_t>(position) < featureList_.size()
               ? static_cast<i32>(featureList_[static_cast<std::size_t>(position)])
               : 0;
}

i32 jPresentation::FileOrderAt(i32 position) const {
    const i32 count = static_cast<i32>(chart_.FeatureCount());
    if (position < 0) return count > 0 ? count - 1 : 0;
    return position + 1;
}

i32 jPresentation::Rebuild() {
    largestLine_ = 0;
    for (u32 i = chart_.LineCount(); i-- > 1;) {
        largestLine_ = std::max(largestLine_, GetLinePointCount(chart_.GetLine(i)));
    }
    try {
        Build();
    } catch (const std::bad_alloc&) {
        // Already logged by the allocator: a cell without its list draws nothing until the next
        // rebuild, the frame goes on.
        FreeFeatureList();
    }
    return 1;
}

bool jPresentation::ScaleAbove(i32 limit) const {
    if (limit >= 1) return viewScale_ > limit;
    if (limit < 0) return (limit * chartScale_) * -0.01 < viewScale_;
    return false;
}

bool jPresentation::ScaleAtMost(i32 limit) const {
    if (limit >= 1) return viewScale_ <= limit;
    if (limit < 0) return (limit * chartScale_) * -0.01 >= viewScale_;
    return false;
}

std::span<const DoublePoint> jPresentation::Points(const jVertexBuffer& buffer) const {
    return std::span(vertexPoints_).subspan(buffer.firstPoint, buffer.pointCount);
}

std::span<const u32> jPresentation::PartSizes(const jVertexBuffer& buffer) const {
    if (!buffer.hasParts) return {};
    return std::span(partSizes_).subspan(buffer.firstPart, buffer.partCount);
}

std::span<const DoublePoint> jPresentation::CachedPoints(const TransformedLine& line) const {
    return std::span(linePoints_).subspan(line.first, line.count);
}

void jPresentation::BuildDisplayList(i32 left, i32 top, i32 right, i32 bottom) {
    try {
        BuildLists(left, top, right, bottom);
    } catch (const std::bad_alloc&) {
        // The heap refused even after the system was asked to release memory, and said so in
        // the error log: a part-built list is of no use, and its memory goes back at once.
        FreeBuffers();
    }
}

void jPresentation::BuildLists(i32 left, i32 top, i32 right, i32 bottom) {
    FreeBuffers();
    const ChartTransform* transform = chart_.Transform();
    jContext* context = chart_.Context();
    if (transform == nullptr || transform->transform == nullptr || context == nullptr) return;

    viewScale_ = context->GetScale();
    chartScale_ = chart_.GetScale();
    const i64 margin = context->GetViewMargin();
    buildRect_ = {ClampToInt(i64{left} - kViewMargin), ClampToInt(i64{top} - kViewMargin),
                  ClampToInt(i64{right} + kViewMargin), ClampToInt(i64{bottom} + margin)};
    clipRect_ = {static_cast<f64>(buildRect_.left), static_cast<f64>(buildRect_.top),
                 static_cast<f64>(buildRect_.right), static_cast<f64>(buildRect_.bottom)};

    DoublePoint min, max;
    if (TransformedBounds(*transform, clipRect_.left, clipRect_.top, clipRect_.right,
                          clipRect_.bottom, min, max)) {
        viewBox_ = {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
        unitsPerPixelX_ = std::fabs(min.x - max.x) / std::fabs(clipRect_.left - clipRect_.right);
        unitsPerPixelY_ = std::fabs(min.y - max.y) / std::fabs(clipRect_.top - clipRect_.bottom);
    } else {
        viewBox_ = {std::numeric_limits<i32>::min(), std::numeric_limits<i32>::min(),
                    std::numeric_limits<i32>::max(), std::numeric_limits<i32>::max()};
        unitsPerPixelX_ = unitsPerPixelY_ = 1.0;
    }

    // A line whose box misses the view is clipped as its two ends.
    const u32 longest = std::max(largestLine_, 2u);
    mapped_.reserve(longest);
    clipWork_.resize(ClipWorkSize(longest));
    lineCache_.assign(chart_.LineCount(), TransformedLine{});
    transformedPoints_.assign(chart_.PointCount(), DoublePoint{kNotMapped, 0.0});
    vertexBuffers_.assign(chart_.FeatureCount(), jVertexBuffer{});

    for (i32 position = GetAt(-1) - 1; position >= 0; --position) {
        const i32 index = GetAt(position);
        if (index <= 0 || static_cast<u32>(index) >= chart_.FeatureCount()) continue;
        const ChartFeature feature = chart_.GetFeature(static_cast<u32>(index));
        const std::optional<ChartObject> object = GetFeatureObject(feature);
        if (!object) continue;
        if (const auto upper = FindAttribute(*object, kAttributeMaxScale);
            upper && ScaleAbove(static_cast<i32>(GetAttributeValue(*upper)))) {
            continue;
        }
        if (const auto lower = FindAttribute(*object, kAttributeMinScale);
            lower && ScaleAtMost(static_cast<i32>(GetAttributeValue(*lower)))) {
            continue;
        }
        const u32 reference = GetFeatureGeoRef(feature);
        const u8 flags = GeoRefFlags(reference);
        jVertexBuffer& buffer = vertexBuffers_[static_cast<u32>(index)];
        if (GeoRefFlag0(flags)) {
            MapPointFeature(GeoRefIndex(reference));
        } else if (GeoRefIsLine(flags)) {
            AddLineFeature(buffer, reference);
        } else if (GeoRefFlag2(flags)) {
            AddAreaFeature(buffer, reference);
        } else if (GeoRefFlag3(flags)) {
            AddCompositeFeature(buffer, reference);
        }
    }
    AllocateScratch();
}

void jPresentation::FreeBuffers() {
    // Nothing of a display list outlives its frame: a view that once listed many features (a
    // detailed cell, a long zoom) would otherwise hold their room for as long as the cell stays.
    const auto release = [](auto& buffer) { std::decay_t<decltype(buffer)>().swap(buffer); };
    release(vertexBuffers_);
    release(vertexPoints_);
    release(partSizes_);
    release(lineCache_);
    release(linePoints_);
    release(transformedPoints_);
    release(mapped_);
    release(clipWork_);
    release(intScratch_);
    release(doubleScratch_);
}

std::size_t jPresentation::BufferBytes() const {
    const auto bytes = [](const auto& buffer) {
        return buffer.capacity() * sizeof(typename std::decay_t<decltype(buffer)>::value_type);
    };
    return bytes(vertexBuffers_) + bytes(vertexPoints_) + bytes(partSizes_) + bytes(lineCache_) +
           bytes(linePoints_) + bytes(transformedPoints_) + bytes(mapped_) + bytes(clipWork_) +
           bytes(intScratch_) + bytes(doubleScratch_);
}

bool jPresentation::MeetsViewBox(const IntPoint& min, const IntPoint& max) const {
    return min.x <= viewBox_.right && min.y <= viewBox_.bottom && max.x >= viewBox_.left &&
           max.y >= viewBox_.top;
}

bool jPresentation::LargeEnough(const IntPoint& min, const IntPoint& max) const {
    const f64 width = static_cast<f64>(i64{max.x} - min.x) / unitsPerPixelX_;
    const f64 height = static_cast<f64>(i64{max.y} - min.y) / unitsPerPixelY_;
    return !(width < 2.0 && height < 2.0);
}

void jPresentation::MapPointFeature(u32 point) {
    DoublePoint& entry = transformedPoints_[point];
    if (entry.x != kNotMapped) return;
    const IntPoint p = chart_.GetPoint(point);
    if (p.x < viewBox_.left || p.x > viewBox_.right || p.y < viewBox_.top ||
        p.y > viewBox_.bottom) {
        entry.x = kNotShown;
        return;
    }
    DoublePoint mapped;
    if (!chart_.Transform()->transform->Forward(p.x, p.y, mapped)) {
        entry.x = kNotShown;
        return;
    }
    entry = {static_cast<f64>(RoundToInt(mapped.x)), static_cast<f64>(RoundToInt(mapped.y))};
}

void jPresentation::AddLineFeature(jVertexBuffer& buffer, u32 reference) {
    const u32 line = GeoRefIndex(reference);
    IntPoint min, max;
    LineBounds(chart_.GetLine(line), min, max);
    if (!MeetsViewBox(min, max) || !LargeEnough(min, max)) return;
    ClipPolygonToView(line);
    AddLinePart(buffer, false, GeoRefOrientation(GeoRefFlags(reference)) != 0, line);
}

void jPresentation::ClipArea(const ChartArea& area, u32& total) {
    for (u32 r = 0; r < GetRefCount(area); ++r) {
        const u32 line = GeoRefIndex(GetAreaRef(area, r));
        ClipPolygonToView(line);
        total += lineCache_[line].count;
    }
}

void jPresentation::AddAreaFeature(jVertexBuffer& buffer, u32 reference) {
    const ChartArea area = chart_.GetArea(GeoRefIndex(reference));
    IntPoint min, max;
    if (!AreaBounds(area, chart_, min, max) || !MeetsViewBox(min, max) || !LargeEnough(min, max)) {
        return;
    }
    u32 total = 0;
    ClipArea(area, total);
    AddAreaPart(buffer, GetRefCount(area) > 0, GeoRefOrientation(GeoRefFlags(reference)) != 0, area,
                true);
    MakeSinglePart(buffer);
}

bool jPresentation::ElementBounds(u32 element, IntPoint& min, IntPoint& max) const {
    if (GeoRefIsLine(GeoRefFlags(element))) {
        LineBounds(chart_.GetLine(GeoRefIndex(element)), min, max);
        return true;
    }
    return AreaBounds(chart_.GetArea(GeoRefIndex(element)), chart_, min, max);
}

void jPresentation::AddCompositeFeature(jVertexBuffer& buffer, u32 reference) {
    const ChartRefList list = chart_.GetRefList(GeoRefIndex(reference));
    const u32 elements = GetRefCount(list);
    if (elements == 0) return;
    const u32 first = GetListRef(list, 0);
    IntPoint min, max;
    if (!ElementBounds(first, min, max) || !MeetsViewBox(min, max)) return;
    const i32 width = RoundToInt(static_cast<f64>(i64{max.x} - min.x) / unitsPerPixelX_);
    const i32 height = RoundToInt(static_cast<f64>(i64{max.y} - min.y) / unitsPerPixelY_);
    if (width < 2 || height < 2) return;

    const auto clipElement = [this](u32 element, u32& total) {
        if (GeoRefIsLine(GeoRefFlags(element))) {
            ClipPolygonToView(GeoRefIndex(element));
            total += lineCache_[GeoRefIndex(element)].count;
        } else {
            ClipArea(chart_.GetArea(GeoRefIndex(element)), total);
        }
    };
    u32 total = 0;
    clipElement(first, total);
    if (total < (GeoRefIsLine(GeoRefFlags(first)) ? 3u : 2u)) return;
    // A composite smaller than 4 pixels either way shows its first element only.
    u32 used = 1;
    if (width >= 4 && height >= 4) {
        for (u32 e = elements; e-- > 1;)
            clipElement(GetListRef(list, e), total);
        used = elements;
    }

    const bool reverse = GeoRefOrientation(GeoRefFlags(reference)) != 0;
    for (u32 e = 0; e < used; ++e) {
        const u32 element = GetListRef(list, e);
        const u8 flags = GeoRefFlags(element);
        if (!ElementBounds(element, min, max) || !MeetsViewBox(min, max)) continue;
        const u32 partsBefore = buffer.partCount;
        if (GeoRefIsLine(flags)) {
            AddLinePart(buffer, true, (GeoRefOrientation(flags) != 0) != reverse,
                        GeoRefIndex(element));
        } else {
            AddAreaPart(buffer, true, reverse, chart_.GetArea(GeoRefIndex(element)), false);
        }
        if (buffer.partCount == partsBefore) continue;
        u32& last = partSizes_[buffer.firstPart + buffer.partCount - 1];
        if ((last & kPartPointsMask) < 3) {
            TakeBackLastPart(buffer);
        } else if (GeoRefFlag7(flags)) {
            last |= kPartFlag;
        }
    }
    MakeSinglePart(buffer);
}

void jPresentation::BeginPoints(jVertexBuffer& buffer, bool withParts) const {
    buffer.firstPoint = static_cast<u32>(vertexPoints_.size());
    buffer.firstPart = static_cast<u32>(partSizes_.size());
    buffer.partCount = 0;
    buffer.hasParts = withParts;
}

void jPresentation::AppendPart(jVertexBuffer& buffer, u32 points) {
    partSizes_.push_back(points);
    ++buffer.partCount;
}

void jPresentation::TakeBackLastPart(jVertexBuffer& buffer) {
    const u32 points = partSizes_.back() & kPartPointsMask;
    partSizes_.pop_back();
    --buffer.partCount;
    buffer.pointCount -= points;
    vertexPoints_.resize(vertexPoints_.size() - points);
}

void jPresentation::MakeSinglePart(jVertexBuffer& buffer) {
    if (buffer.HasPoints() && buffer.hasParts && buffer.partCount == 1) {
        buffer.hasParts = false;
        buffer.partCount = 0;
    }
}

void jPresentation::AddLinePart(jVertexBuffer& buffer, bool withParts, bool reverse, u32 line) {
    const TransformedLine cached = lineCache_[line];
    if (cached.count == 0) return;
    if (!buffer.HasPoints()) BeginPoints(buffer, withParts);
    const std::span<const DoublePoint> points = CachedPoints(cached);
    if (reverse) {
        vertexPoints_.insert(vertexPoints_.end(), points.rbegin(), points.rend());
    } else {
        vertexPoints_.insert(vertexPoints_.end(), points.begin(), points.end());
    }
    if (buffer.hasParts) {
        buffer.pointCount += cached.count;
        AppendPart(buffer, cached.count);
    } else {
        buffer.pointCount = cached.count;
    }
}

void jPresentation::AddAreaPart(jVertexBuffer& buffer, bool withParts, bool reverse,
                                const ChartArea& area, bool split) {
    u32 current = 0;
    const u32 count = GetRefCount(area);
    for (u32 walked = 0; walked < count; ++walked) {
        const u32 reference = GetAreaRef(area, reverse ? count - 1 - walked : walked);
        const TransformedLine cached = lineCache_[GeoRefIndex(reference)];
        if (cached.count == 0) continue;
        const std::span<const DoublePoint> points = CachedPoints(cached);
        const bool forward = (GeoRefOrientation(GeoRefFlags(reference)) != 0) == reverse;
        const DoublePoint start = forward ? points.front() : points.back();
        std::size_t skip = 0;
        if (buffer.HasPoints()) {
            if (vertexPoints_.back() == start) {
                // Consecutive lines of a ring share their end points: keep one of each.
                if (walked > 0) skip = 1;
            } else if (split && current > 0) {
                AppendPart(buffer, current);
                current = 0;
            }
        } else {
            BeginPoints(buffer, withParts);
        }
        if (forward) {
            vertexPoints_.insert(vertexPoints_.end(), points.begin() + skip, points.end());
        } else {
            vertexPoints_.insert(vertexPoints_.end(), points.rbegin() + skip, points.rend());
        }
        const u32 added = cached.count - static_cast<u32>(skip);
        buffer.pointCount += added;
        current += added;
    }
    if (current > 0 && buffer.hasParts) AppendPart(buffer, current);
}

void jPresentation::ClipPolygonToView(u32 line) {
    if (lineCache_[line].count > 0) return;
    const ChartLine record = chart_.GetLine(line);
    const u32 n = GetLinePointCount(record);
    // Lines of 12-byte points are not drawn.
    if (n == 0 || GetLinePointSize(record) != 2) return;

    const jTransform& transform = *chart_.Transform()->transform;
    const auto map = [&](u32 i) {
        const IntPoint p = GetLinePoint(record, i);
        DoublePoint mapped;
        // Beyond the 32-bit range the point keeps its large coordinates; clamping brings it back.
        transform.Forward(p.x, p.y, mapped);
        return mapped;
    };
    mapped_.clear();
    IntPoint min, max;
    LineBounds(record, min, max);
    if (MeetsViewBox(min, max)) {
        for (u32 i = 0; i < n; ++i)
            mapped_.push_back(map(i));
    } else {
        // Only its ends matter to rings that pass along the view.
        mapped_.push_back(map(0));
        mapped_.push_back(map(n - 1));
    }
    const u32 count = ClipLineToView(clipRect_, mapped_, clipWork_);
    lineCache_[line] = {static_cast<u32>(linePoints_.size()), count};
    linePoints_.insert(linePoints_.end(), clipWork_.begin() + 1, clipWork_.begin() + 1 + count);
}

void jPresentation::AllocateScratch() {
    u32 largest = 1;
    for (const jVertexBuffer& buffer : vertexBuffers_) {
        if (!buffer.HasPoints()) continue;
        largest = std::max(
            largest, buffer.hasParts ? buffer.partCount + buffer.pointCount : buffer.pointCount);
    }
    intScratch_.resize(std::size_t{kScratchPerPoint} * largest);
    doubleScratch_.resize(std::size_t{kScratchPerPoint} * largest);
}

bool jPresentation::GrowScratch(std::size_t points) {
    // Counts beyond 32 bits are refused before anything is multiplied.
    if (points > kMaxScratchBytes) return false;
    const u64 wanted = u64{kScratchPerPoint} * points;
    if (wanted <= intScratch_.size() && wanted <= doubleScratch_.size()) return true;
    if (wanted * (sizeof(IntPoint) + sizeof(DoublePoint)) > kMaxScratchBytes) return false;
    try {
        EngineVector<IntPoint> ints(wanted, intScratch_.get_allocator());
        EngineVector<DoublePoint> doubles(wanted, doubleScratch_.get_allocator());
        intScratch_.swap(ints);
        doubleScratch_.swap(doubles);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace mv
