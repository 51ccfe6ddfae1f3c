#include "mapmaker/cell_builder.h"

#include <algorithm>
#include <bit>
#include <tuple>
#include <utility>

#include "cellwriter/cell_writer.h"
#include "core/map/geometry/rounding.h"
#include "mapmaker/object_codes.h"
#include "mapmaker/simplify.h"

namespace mv::mapmaker {

using cellwriter::CellAttribute;

namespace {

// The type the older edition's portrayal names for its integer attributes.
constexpr u8 kClassicInteger = 6;

}  // namespace

CellBuilder::CellBuilder(const CellFrame& frame, f64 tolerance, MapEdition edition)
    : frame_(frame), tolerance_(tolerance), edition_(edition) {
    frame.Describe(cell_);
    cell_.points.emplace();
    cell_.lines.emplace();
    cell_.areas.emplace();
    cell_.refLists.emplace();
    cell_.features.emplace();
}

u32 CellBuilder::AddObject(u16 classCode) {
    cell_.objects.push_back({classCode, 0, {}});
    return static_cast<u32>(cell_.objects.size());
}

void CellBuilder::AddInteger(u32 object, u16 code, i32 value) {
    const u8 type = edition_ == MapEdition::Classic ? kClassicInteger : kAttrInteger;
    cell_.objects.at(object - 1)
        .attributes.push_back(CellAttribute{code, type, static_cast<u32>(value)});
}

void CellBuilder::AddLength(u32 object, u16 code, f64 value) {
    if (edition_ == MapEdition::Current) {
        AddInteger(object, code, RoundToInt(value));
        return;
    }
    cell_.objects.at(object - 1)
        .attributes.push_back(CellAttribute{code, cellwriter::kAttrFloat,
                                            std::bit_cast<u32>(static_cast<f32>(value))});
}

void CellBuilder::AddText(u32 object, u16 code, std::u16string_view text) {
    if (text.empty()) return;
    auto [at, added] = texts_.try_emplace(std::u16string(text), 0);
    if (added) at->second = cellwriter::AddText(cell_, text);
    cell_.objects.at(object - 1)
        .attributes.push_back(CellAttribute{code, cellwriter::kAttrText, at->second});
}

u32 CellBuilder::AddPoint(const Position& at) {
    cell_.points->push_back(frame_.Project(at));
    return static_cast<u32>(cell_.points->size());
}

std::vector<IntPoint> CellBuilder::Projected(std::span<const Position> positions) const {
    std::vector<IntPoint> points;
    for (const Position& at : positions) {
        const IntPoint point = frame_.Project(at);
        // Nodes closer than a plane unit become one point.
        if (points.empty() || points.back() != point) points.push_back(point);
    }
    return SimplifyLine(points, tolerance_);
}

bool CellBuilder::PointsBefore::operator()(const std::vector<IntPoint>& a,
                                           const std::vector<IntPoint>& b) const {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](IntPoint p, IntPoint q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
}

u32 CellBuilder::AddLinePoints(std::vector<IntPoint> points) {
    cell_.lines->push_back({std::move(points), std::nullopt});
    return static_cast<u32>(cell_.lines->size());
}

std::optional<u32> CellBuilder::AddLine(std::span<const Position> positions) {
    std::vector<IntPoint> points = Projected(positions);
    if (points.size() < 2) return std::nullopt;
    return AddLinePoints(std::move(points));
}

std::optional<u32> CellBuilder::AddSharedLine(std::span<const Position> positions) {
    std::vector<IntPoint> points = Projected(positions);
    if (points.size() < 2) return std::nullopt;
    if (const auto shared = sharedLines_.find(points); shared != sharedLines_.end()) {
        return shared->second;
    }
    const u32 line = AddLinePoints(points);
    sharedLines_.emplace(std::move(points), line);
    return line;
}

std::optional<u32> CellBuilder::AddRing(std::span<const Position> positions) {
    std::vector<IntPoint> points = Projected(positions);
    if (points.size() < 4 || points.front() != points.back()) return std::nullopt;
    return AddLinePoints(std::move(points));
}

u32 CellBuilder::AddArea(std::vector<u32> lineReferences) {
    cell_.areas->push_back(std::move(lineReferences));
    return static_cast<u32>(cell_.areas->size());
}

u32 CellBuilder::AddRefList(std::vector<u32> references) {
    cell_.refLists->push_back(std::move(references));
    return static_cast<u32>(cell_.refLists->size());
}

void CellBuilder::AddFeature(u32 object, u32 geometryReference) {
    cell_.features->push_back({object, geometryReference});
}

u64 CellBuilder::BodySize() const {
    return cellwriter::ComputeBodySize(cell_);
}

cellwriter::CellContents CellBuilder::Finish() && {
    return std::move(cell_);
}

}  // namespace mv::mapmaker
