// Building the road graph from the routing chart's road objects.
#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "core/map/cells/chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/support/alloc.h"
#include "core/map/support/error_log.h"
#include "core/route/no_turn_pairs.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"

namespace mv {
namespace {

constexpr u32 kEdgeGrowth = 256;

// The end points of the road lines, in the order of their bytes (x then y, little-endian), which
// fixes the numbering of the nodes.
u64 PointKey(IntPoint point) {
    u8 bytes[8];
    StoreI32(bytes, point.x);
    StoreI32(bytes + 4, point.y);
    u64 key = 0;
    for (const u8 byte : bytes)
        key = key << 8 | byte;
    return key;
}

}  // namespace

// The steps of the build over one chart, with the work arrays they share.
class GraphBuilder {
public:
    GraphBuilder(jRouter& router, const jChart& chart, std::span<const u32> edits,
                 TurnWeights weights)
        : router_(router), chart_(chart), edits_(edits), weights_(weights) {}

    bool Build() {
        const u32 lineCount = chart_.LineCount();
        if (lineCount > kRoadLineLimit) {
            ErrorLog("road graph: %u lines are more than it can number", lineCount);
            return false;
        }
        if (!AllocateTables(lineCount)) return false;
        ReadRoads();
        if (!NumberNodes()) return false;
        if (!LinkEdges()) return false;
        CloseEdges();
        for (u32 line = 0; line < lineCount; ++line) {
            if (router_.byteTable_[lineCount + line] == kSpeedAbsent) {
                router_.byteTable_[lineCount + line] = kDefaultSpeedClass;
            }
        }
        router_.CopyForwardSpeedClasses();
        WeighTurns();
        router_.ComputeTurnPenalty();
        return true;
    }

private:
    bool AllocateTables(u32 lineCount) {
        router_.chart_ = &chart_;
        router_.lineCount_ = lineCount;
        if (!router_.byteBlock_.AllocateZeroedRecords(lineCount, 3, MV_ALLOC_TAG)) return false;
        router_.byteTable_ = router_.byteBlock_.data();
        if (!router_.AllocateLineTable(lineCount)) return false;
        std::fill_n(router_.byteTable_ + lineCount, 2 * std::size_t{lineCount}, kSpeedAbsent);
        return true;
    }

    IntPoint FirstPoint(u32 line) const { return mv::FirstPoint(chart_, line); }
    IntPoint LastPoint(u32 line) const { return mv::LastPoint(chart_, line); }

    // The map's roads, restrictions and edit list into the router's tables and the pair list.
    void ReadRoads() {
        MapRoadState state;
        ReadMapRoadState(chart_, edits_, state);
        const u32 lineCount = chart_.LineCount();
        std::copy(state.directions.begin(), state.directions.end(), router_.byteTable_);
        std::copy(state.speeds.begin(), state.speeds.end(), router_.byteTable_ + lineCount);
        std::copy(state.features.begin(), state.features.end(), router_.featureNumbers_);
        pairs_ = std::move(state.pairs);
    }

    // Finds the junction points and numbers the arrival nodes point by point.
    bool NumberNodes() {
        const u32 lineCount = chart_.LineCount();
        for (u32 line = lineCount; line-- > 0;) {
            if (router_.byteTable_[line] == kNotRoad) continue;
            points_.push_back(PointKey(FirstPoint(line)));
            points_.push_back(PointKey(LastPoint(line)));
            router_.lineTable_[line] = static_cast<u32>(PolylineLength(chart_.GetLine(line)));
        }
        std::sort(points_.begin(), points_.end());
        points_.erase(std::unique(points_.begin(), points_.end()), points_.end());

        // Two passes over the lines in the same order: the first counts, the second fills, so
        // every list holds its lines in descending order.
        lists_.resize(points_.size());
        ForEachRoadEnd([&](u32 a, u32 b, i32) {
            ++lists_[a].arrivals;
            ++lists_[a].departures;
            ++lists_[b].arrivals;
            ++lists_[b].departures;
        });
        u32 arrivals = 0, departures = 0;
        for (PointLists& lists : lists_) {
            lists.arrivalsBegin = arrivals;
            lists.departuresBegin = departures;
            arrivals += std::exchange(lists.arrivals, 0);
            departures += std::exchange(lists.departures, 0);
        }
        arrivals_.resize(arrivals);
        departures_.resize(departures);
        ForEachRoadEnd([&](u32 a, u32 b, i32 line) {
            PointLists& first = lists_[a];
            arrivals_[first.arrivalsBegin + first.arrivals++] = -line;
            departures_[first.departuresBegin + first.departures++] = line;
            PointLists& last = lists_[b];
            arrivals_[last.arrivalsBegin + last.arrivals++] = line;
            departures_[last.departuresBegin + last.departures++] = -line;
        });

        if (u64{arrivals} + kExtraNodes > kMaxNodeSlots) {
            ErrorLog("road graph: %u nodes are more than it can number", arrivals);
            return false;
        }
        // Arrival lists in point order are the node numbering.
        nodePoints_.resize(arrivals);
        for (u32 point = 0; point < lists_.size(); ++point) {
            for (u32 i = 0; i < lists_[point].arrivals; ++i)
                nodePoints_[lists_[point].arrivalsBegin + i] = point;
        }
        byLine_.resize(arrivals);
        for (u32 node = 0; node < arrivals; ++node)
            byLine_[node] = {arrivals_[node], node};
        std::sort(byLine_.begin(), byLine_.end());
        router_.nodeCount_ = arrivals;
        return true;
    }

    template <typename Visit>
    void ForEachRoadEnd(Visit visit) const {
        for (u32 line = chart_.LineCount(); line-- > 1;) {
            if (router_.byteTable_[line] == kNotRoad) continue;
            visit(PointIndex(FirstPoint(line)), PointIndex(LastPoint(line)),
                  static_cast<i32>(line));
        }
    }

    u32 PointIndex(IntPoint point) const {
        return static_cast<u32>(std::lower_bound(points_.begin(), points_.end(), PointKey(point)) -
                                points_.begin());
    }

    std::optional<u32> NodeOfLine(i32 signedLine) const {
        const auto found =
            std::lower_bound(byLine_.begin(), byLine_.end(), std::pair<i32, u32>{signedLine, 0});
        if (found == byLine_.end() || found->first != signedLine) return std::nullopt;
        return found->second;
    }

    // Moves the edge array into a block of exactly `room` edges.
    bool ResizeEdges(u64 room) {
        if (room * kRoadEdgeSize > 0xffffffffu) return false;
        if (!router_.edgeBlock_.Resize(static_cast<u32>(room * kRoadEdgeSize), MV_ALLOC_TAG)) {
            return false;
        }
        router_.edges_ = router_.edgeBlock_.data();
        edgeRoom_ = static_cast<u32>(room);
        return true;
    }

    bool LinkEdges() {
        const u32 nodeCount = router_.nodeCount_;
        const u32 lineCount = chart_.LineCount();
        if (!ResizeEdges(std::max<u32>(lineCount, 1))) return false;
        if (!router_.nodeBlock_.AllocateZeroedRecords(nodeCount + kExtraNodes, kRoadNodeSize,
                                                      MV_ALLOC_TAG)) {
            return false;
        }
        router_.nodes_ = router_.nodeBlock_.data();

        u32 edgeCount = 0;
        for (u32 node = 0; node < nodeCount; ++node) {
            const i32 arrival = arrivals_[node];
            const PointLists& lists = lists_[nodePoints_[node]];
            const RoadNode record = router_.Node(node);
            record.SetFirstEdge(edgeCount);
            u32 edges = 0;
            for (u32 i = 0; i < lists.departures; ++i) {
                const i32 departure = departures_[lists.departuresBegin + i];
                // Turning back along the arrival line only at a dead end.
                if (departure == -arrival && lists.departures >= 2) continue;
                const std::optional<u32> target = NodeOfLine(departure);
                if (!target) continue;
                if (edges == kMaxNodeEdges) {
                    ErrorLog("road graph: node %u keeps %u of its edges", node, kMaxNodeEdges);
                    break;
                }
                if (edgeCount == edgeRoom_ && !ResizeEdges(u64{edgeRoom_} + kEdgeGrowth)) {
                    return false;
                }
                const u32 line = static_cast<u32>(departure < 0 ? -departure : departure);
                const RoadEdge edge = router_.Edge(edgeCount);
                edge.SetTurnWeight(0);
                edge.SetLink(*target, line, departure < 0);
                edge.SetCostWord(0);
                const u8 speed = router_.byteTable_[lineCount + line];
                router_.SetEdgeSpeedClass(edgeCount, router_.lineTable_[line],
                                          speed == kSpeedAbsent ? kDefaultSpeedClass : speed);
                ++edgeCount;
                ++edges;
            }
            record.SetEdgeCount(edges);
        }

        // Exactly the graph's edges and the spare ones, which start zeroed.
        if (!ResizeEdges(u64{edgeCount} + kSpareEdges)) return false;
        std::fill_n(router_.edges_ + std::size_t{edgeCount} * kRoadEdgeSize,
                    std::size_t{kSpareEdges} * kRoadEdgeSize, u8{0});
        router_.edgeCount_ = edgeCount;
        router_.Node(nodeCount).SetFirstEdge(edgeCount);
        const RoadNode finish = router_.Node(nodeCount + 1);
        finish.SetFirstEdge(edgeCount + kFinishSpareEdge);
        finish.SetEdgeCount(1);
        router_.Node(nodeCount + 2).SetFirstEdge(edgeCount + kFinishSpareEdge);
        router_.Edge(edgeCount + kFinishSpareEdge).SetLink(nodeCount + 2, 0, false);
        return true;
    }

    // One-way closures, and the no-turn closures of the edges that leave each edge's target.
    void CloseEdges() {
        router_.ApplyOneWayEdits();
        if (pairs_.empty()) return;
        ForEachTurn(router_, [&](ConstRoadEdge into, u32 next) {
            if (!HasPairFrom(pairs_, into.Line())) return;
            const NoTurnPair pair{into.Line(), EnteredLineValue(chart_, into, router_.Edge(next))};
            if (std::binary_search(pairs_.begin(), pairs_.end(), pair)) {
                router_.Edge(next).SetFlag(RoadEdge::kNoTurnClosed, true);
            }
        });
    }

    void WeighTurns() {
        const u32 edgeCount = router_.edgeCount_;
        for (u32 e = 0; e < edgeCount; ++e)
            router_.Edge(e).SetTurnWeight(0);
        for (u32 e = edgeCount; e-- > 0;) {
            const ConstRoadEdge edge = router_.Edge(e);
            const ConstRoadNode target = router_.Node(edge.Target());
            for (u32 i = 0; i < target.EdgeCount(); ++i) {
                const RoadEdge next = router_.Edge(target.FirstEdge() + i);
                if (next.TurnWeight() != 0) continue;
                IntPoint before, joint, after;
                if (GetLineJoint(chart_, edge.SignedLine(), next.SignedLine(), before, joint,
                                 after) == 0) {
                    continue;
                }
                next.SetTurnWeight(TurnWeightFor(TurnAngleInt(before, joint, after), weights_));
            }
        }
    }

    // What the graph knows of one junction point: the signed lines arriving there and the signed
    // lines leaving it, each in descending line order.
    struct PointLists {
        u32 arrivalsBegin = 0;
        u32 departuresBegin = 0;
        u32 arrivals = 0;
        u32 departures = 0;
    };

    jRouter& router_;
    const jChart& chart_;
    std::span<const u32> edits_;
    TurnWeights weights_;
    u32 edgeRoom_ = 0;
    EngineVector<NoTurnPair> pairs_{MV_ALLOC_TAG};
    EngineVector<u64> points_{MV_ALLOC_TAG};
    EngineVector<PointLists> lists_{MV_ALLOC_TAG};
    EngineVector<i32> arrivals_{MV_ALLOC_TAG};
    EngineVector<i32> departures_{MV_ALLOC_TAG};
    EngineVector<u32> nodePoints_{MV_ALLOC_TAG};
    EngineVector<std::pair<i32, u32>> byLine_{MV_ALLOC_TAG};
};

u8 TurnWeightFor(f64 angle, TurnWeights weights) {
    i32 weight = weights.forward;
    if (angle < -kStraightOnRadians) weight = weights.left;
    if (angle > kStraightOnRadians) weight = weights.right;
    return static_cast<u8>(std::clamp(weight, 0, 255));
}

u8 SpeedClassByte(i32 value) {
    // Bytes above the 7-bit field are speeds beyond its range; 0xff holds none.
    if (value < 0) return kSpeedAbsent;
    const u8 byte = static_cast<u8>(value);
    if (byte == kSpeedAbsent) return kSpeedAbsent;
    return static_cast<u8>(std::min<u32>(byte, kMaxSpeedClass));
}

bool jRouter::BuildGraph(const jChart& chart, std::span<const u32> edits, TurnWeights weights) {
    FreeGraph();
    bool built = false;
    try {
        built = GraphBuilder(*this, chart, edits, weights).Build();
    } catch (const std::bad_alloc&) {
        built = false;
    }
    if (!built) {
        FreeGraph();
        return false;
    }
    source_ = GraphSource::Built;
    // Without memory for it, searches near a point scan the whole chart.
    lineBoxes_.Build(chart);
    return true;
}

}  // namespace mv
