#include "core/route/router.h"

#include <algorithm>
#include <cmath>

#include "core/map/cells/chart.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "core/route/road_objects.h"

namespace mv {
namespace {

constexpr u16 kAttributeSpeedClass = 1699;
constexpr u16 kAttributeSpeedClassWide = 1653;

}  // namespace

void RouterDeleter::operator()(jRouter* router) const {
    delete router;
}

TurnWeights TurnWeightsOf(const jContext& context) {
    return {context.cross2Left, context.cross2Right, context.cross2Forward};
}

i32 GetRoadLinkType(const ChartObject& object) {
    if (const auto type = FindAttribute(object, kAttributeLinkType)) {
        return GetAttributeByte(*type);
    }
    if (const auto type = FindAttribute(object, kAttributeLinkTypeWide)) {
        return static_cast<i32>(GetAttributeValue(*type));
    }
    return 0;
}

i32 GetRoadLinkValue(const ChartObject& object) {
    if (const auto speed = FindAttribute(object, kAttributeSpeedClass)) {
        return GetAttributeByte(*speed);
    }
    if (const auto speed = FindAttribute(object, kAttributeSpeedClassWide)) {
        return static_cast<i32>(GetAttributeValue(*speed));
    }
    return -1;
}

void jRouter::FreeGraph() {
    if (mapping_.IsOpen()) {
        CloseGraphMapping();
    } else {
        nodeBlock_.reset();
        edgeBlock_.reset();
        byteBlock_.reset();
        FreeLineTable();
    }
    ForgetGraphArrays();
    lineCount_ = 0;
    lineBoxes_ = RoadLineBoxes();
    FreeRouteSteps();
}

bool jRouter::CloseGraphMapping() {
    if (!mapping_.Close()) return false;
    lineTable_ = nullptr;
    featureNumbers_ = nullptr;
    ForgetGraphArrays();
    return true;
}

void jRouter::ForgetGraphArrays() {
    nodes_ = nullptr;
    edges_ = nullptr;
    byteTable_ = nullptr;
    forwardClasses_ = nullptr;
    nodeCount_ = 0;
    edgeCount_ = 0;
}

void jRouter::FreeRouteSteps() {
    routeSteps_.reset();
    routeStepCount_ = 0;
    routeLength_ = 0.0;
}

GraphStorage jRouter::Storage() const {
    if (!HasGraph()) return GraphStorage::None;
    switch (mapping_.GetBacking()) {
        case platform::FileMapping::Backing::ScratchFile:
            return GraphStorage::ScratchFile;
        case platform::FileMapping::Backing::Anonymous:
            return GraphStorage::Anonymous;
        case platform::FileMapping::Backing::None:
            break;
    }
    return GraphStorage::Heap;
}

bool jRouter::AllocateLineTable(u32 lineCount) {
    FreeLineTable();
    if (!lineBlock_.AllocateZeroedRecords(lineCount, 2, MV_ALLOC_TAG)) return false;
    lineTable_ = lineBlock_.data();
    std::fill_n(lineTable_, lineCount, kUnknownLineLength);
    featureNumbers_ = lineTable_ + lineCount;
    return true;
}

void jRouter::FreeLineTable() {
    // A line table inside the mapping goes with the mapping; only a heap block is freed here.
    lineBlock_.reset();
    lineTable_ = nullptr;
    featureNumbers_ = nullptr;
}

i32 jRouter::GetLineLength(u32 line) {
    if (chart_ == nullptr || line >= chart_->LineCount()) return 0;
    if (lineTable_ == nullptr) {
        // Before any graph the table spans the chart's lines; without memory the length is
        // still computed, only not kept.
        lineCount_ = chart_->LineCount();
        if (!AllocateLineTable(lineCount_)) return PolylineLength(chart_->GetLine(line));
    }
    if (line >= lineCount_) return PolylineLength(chart_->GetLine(line));
    if (lineTable_[line] == kUnknownLineLength) {
        lineTable_[line] = static_cast<u32>(PolylineLength(chart_->GetLine(line)));
    }
    return static_cast<i32>(lineTable_[line]);
}

void jRouter::SetEdgeSpeedClass(u32 edge, f64 length, i32 speedClass) {
    const u32 kept = static_cast<u32>(std::clamp<i32>(speedClass, 0, kMaxSpeedClass));
    u32 cost = kMaxEdgeCost;
    if (kept != 0) {
        const i32 scaled = RoundToInt(length * 50.0 / kept);
        cost = scaled < 0 ? 0 : std::min<u32>(static_cast<u32>(scaled), kMaxEdgeCost);
    }
    const RoadEdge record = Edge(edge);
    record.SetCostWord((record.CostWord() & ~u32{0x1fffffff}) | (kept << 22) | cost);
}

void jRouter::ApplyOneWayEdits() {
    for (u32 i = 0; i < edgeCount_; ++i) {
        const RoadEdge edge = Edge(i);
        const u8 code = edge.Line() < lineCount_ ? DirectionCode(edge.Line()) : kBothWays;
        const bool closed =
            (code == kAlongOnly && edge.Reversed()) || (code == kAgainstOnly && !edge.Reversed());
        edge.SetFlag(RoadEdge::kOneWayClosed, closed);
    }
}

f64 TenthDegreeSpan(const jChart& chart) {
    const jGeo* geo = chart.Geo();
    if (geo == nullptr) return 0.0;
    f64 north, west, south, east;
    geo->GetBounds(north, west, south, east);
    const f64 latitude = (north + south) * 0.5;
    const f64 longitude = (west + east) * 0.5;
    DoublePoint centre, above;
    geo->Forward(latitude, longitude, centre);
    geo->Forward(latitude + 0.0017453292519943296, longitude, above);
    return std::abs(above.y - centre.y);
}

void jRouter::ComputeTurnPenalty() {
    // The map length units of 30 metres (5 / 1852 of six nautical miles), so one unit of turn
    // weight costs as much as 30 metres of road at 50 km/h.
    turnPenalty_ =
        chart_ != nullptr ? RoundToInt(TenthDegreeSpan(*chart_) * 0.002699784017278618) : 0;
}

void jRouter::CopyForwardSpeedClasses() {
    forwardClasses_ = byteTable_ + lineCount_;
    std::copy_n(forwardClasses_, lineCount_, forwardClasses_ + lineCount_);
}

bool jRouter::BuildGraph(const jCtxChart& chart) {
    const std::span<const u32> edits = chart.roadEdits.Span();
    const jContext* context = chart.Context();
    return BuildGraph(chart, edits, context != nullptr ? TurnWeightsOf(*context) : TurnWeights{});
}

}  // namespace mv
