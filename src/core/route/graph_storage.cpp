// Where a loaded graph lives: a mapping or the heap.
#include <filesystem>
#include <optional>

#include "core/map/cells/chart.h"
#include "core/map/support/alloc.h"
#include "core/map/support/error_log.h"
#include "core/route/router.h"
#include "platform/text/text.h"

namespace mv {
namespace {

u64 Align4(u64 offset) {
    return (offset + 3) & ~u64{3};
}

}  // namespace

bool jRouter::CreateGraphMapping(std::u16string_view folder, u32 lineCount) {
    if (!folder.empty() && folder.front() == u'*') return false;
    std::filesystem::path scratch;
    if (!folder.empty() && folder.front() == u'/') {
        scratch = std::filesystem::path(platform::Utf16ToUtf8(folder)) / "~index";
    }
    const u64 size = u64{nodeCount_} * kRoadNodeSize + u64{edgeCount_} * kRoadEdgeSize +
                     u64{lineCount} * 11 + 1334;
    if (!mapping_.Create(scratch, size)) return false;
    u8* view = mapping_.View();
    const u64 edgesAt = Align4((u64{nodeCount_} + kExtraNodes) * kRoadNodeSize);
    const u64 linesAt = Align4(edgesAt + (u64{edgeCount_} + kSpareEdges) * kRoadEdgeSize);
    nodes_ = view;
    edges_ = view + edgesAt;
    lineTable_ = reinterpret_cast<u32*>(view + linesAt);
    featureNumbers_ = lineTable_ + lineCount;
    byteTable_ = view + linesAt + u64{lineCount} * 8;
    return true;
}

bool jRouter::AllocateGraphArrays(u32 lineCount) {
    // Every block is asked for, so that each refusal is logged.
    const bool nodes =
        nodeBlock_.AllocateZeroedRecords(nodeCount_ + kExtraNodes, kRoadNodeSize, MV_ALLOC_TAG);
    const bool edges =
        edgeBlock_.AllocateZeroedRecords(edgeCount_ + kSpareEdges, kRoadEdgeSize, MV_ALLOC_TAG);
    const bool bytes = byteBlock_.AllocateZeroedRecords(lineCount, 3, MV_ALLOC_TAG);
    const bool lines = AllocateLineTable(lineCount);
    nodes_ = nodeBlock_.data();
    edges_ = edgeBlock_.data();
    byteTable_ = byteBlock_.data();
    return nodes && edges && bytes && lines;
}

std::optional<GraphArrays> jRouter::MakeGraphArrays(u32 lineCount, u32 nodeCount, u32 edgeCount,
                                                    std::u16string_view mapperDir) {
    nodeCount_ = nodeCount;
    edgeCount_ = edgeCount;
    lineCount_ = lineCount;
    if (!CreateGraphMapping(mapperDir, lineCount) && !AllocateGraphArrays(lineCount)) {
        FreeGraph();
        return std::nullopt;
    }
    return GraphArrays{{nodes_, (u64{nodeCount} + kExtraNodes) * kRoadNodeSize},
                       {edges_, (u64{edgeCount} + kSpareEdges) * kRoadEdgeSize},
                       {byteTable_, lineCount},
                       {byteTable_ + lineCount, lineCount},
                       {lineTable_, lineCount},
                       {featureNumbers_, lineCount}};
}

bool jRouter::AdoptGraphArrays(const jChart& chart) {
    if (!IsConsistent(chart)) {
        ErrorLog("road graph: an index does not fit its map and is ignored");
        FreeGraph();
        return false;
    }
    chart_ = &chart;
    CopyForwardSpeedClasses();
    ComputeTurnPenalty();
    // Without memory for it, searches near a point scan the whole chart.
    lineBoxes_.Build(chart);
    return true;
}

bool jRouter::IsConsistent(const jChart& chart) const {
    const u64 edgeSlots = u64{edgeCount_} + kSpareEdges;
    for (u32 i = 0; i < nodeCount_ + kExtraNodes; ++i) {
        const ConstRoadNode node = Node(i);
        if (u64{node.FirstEdge()} + node.EdgeCount() > edgeSlots) return false;
    }
    for (u64 i = 0; i < edgeSlots; ++i) {
        const ConstRoadEdge edge = Edge(static_cast<u32>(i));
        if (edge.Target() >= nodeCount_ + kExtraNodes || edge.Line() >= lineCount_) return false;
    }
    for (u32 line = 0; line < lineCount_; ++line) {
        if (DirectionCode(line) > kBothWays || ForwardSpeedClass(line) > kMaxSpeedClass ||
            FeatureOf(line) >= chart.FeatureCount()) {
            return false;
        }
        // Routes take their lengths and times from these, not from the edges' costs.
        if (lineTable_[line] != kUnknownLineLength &&
            lineTable_[line] != static_cast<u32>(PolylineLength(chart.GetLine(line)))) {
            return false;
        }
    }
    return true;
}

}  // namespace mv
