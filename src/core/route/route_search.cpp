// The shortest-path search over the road graph: the route's ends attached as temporary edges,
// Dijkstra's search from the start node to the search target, and the walk back into steps.
#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <utility>

#include "core/map/context/context.h"
#include "core/map/geometry/rounding.h"
#include "core/map/support/alloc.h"
#include "core/map/support/error_log.h"
#include "core/route/router.h"

namespace mv {
namespace {

// The open list: a heap of keys that order its entries as the search takes them, lowest cost
// first and, among equal costs, the newest entry first, so that every run takes the nodes in one
// order. A key holds the cost above the entry's number inverted, so that one integer comparison
// orders two entries; the entry's node is kept by its number beside the heap. Each key has four
// children, which halves the heap's depth, and taking an entry moves the hole down to the
// smallest child without a branch on which child it is (a branch the processor guesses wrong
// half of the time), then lets the last entry rise from there. Sentinels that no entry passes
// follow the heap, so that every child read is there.
class OpenList {
public:
    // Room for `nodes` entries; more grow the buffers.
    explicit OpenList(u32 nodes) {
        keys_.reserve(std::size_t{nodes} + kFanOut);
        nodes_.reserve(nodes);
        keys_.assign(kFanOut, kSentinel);
    }
    bool empty() const { return count_ == 0; }
    void Push(u32 cost, u32 node) {
        const u32 order = static_cast<u32>(nodes_.size());
        nodes_.push_back(node);
        keys_.push_back(kSentinel);
        Rise(count_++, (u64{cost} << 32) | ~order);
    }
    // The entry taken next: its cost and node.
    std::pair<u32, u32> Pop() {
        const u64 top = keys_[0];
        const u64 last = keys_[--count_];
        keys_[count_] = kSentinel;
        keys_.pop_back();
        if (count_ > 0) {
            std::size_t hole = 0;
            for (std::size_t child = 1; child < count_; child = kFanOut * hole + 1) {
                const std::size_t left = child + (keys_[child + 1] < keys_[child] ? 1 : 0);
                const std::size_t right = child + 2 + (keys_[child + 3] < keys_[child + 2] ? 1 : 0);
                const std::size_t least =
                    left +
                    ((right - left) & (std::size_t{0} - (keys_[right] < keys_[left] ? 1 : 0)));
                keys_[hole] = keys_[least];
                hole = least;
            }
            Rise(hole, last);
        }
        return {static_cast<u32>(top >> 32), nodes_[~static_cast<u32>(top)]};
    }

private:
    static constexpr std::size_t kFanOut = 4;
    static constexpr u64 kSentinel = ~u64{0};

    void Rise(std::size_t hole, u64 key) {
        while (hole > 0 && key < keys_[(hole - 1) / kFanOut]) {
            keys_[hole] = keys_[(hole - 1) / kFanOut];
            hole = (hole - 1) / kFanOut;
        }
        keys_[hole] = key;
    }

    // The heap's keys, then the sentinels.
    EngineVector<u64> keys_{MV_ALLOC_TAG};
    std::size_t count_ = 0;
    EngineVector<u32> nodes_{MV_ALLOC_TAG};
};

// The cost of the part of a line from its first point to `position`, at the edge's speed.
u32 PartCost(ConstRoadEdge edge, i32 position) {
    const u32 speed = edge.SpeedClass();
    if (speed == 0) return kMaxEdgeCost;
    const i32 cost = RoundToInt(position * 50.0 / speed);
    return cost < 0 ? 0 : std::min<u32>(static_cast<u32>(cost), kMaxEdgeCost);
}

u32 CostRest(u32 cost, u32 part) {
    return cost > part ? cost - part : 0;
}

// The most edges that enter a line an end of a route is attached to: as many as the finish's
// attachment stack restores, which is more than the start's copies and marks.
constexpr u32 kMostEnteringEdges = 192;
using EnteringEdges = std::array<u32, kMostEnteringEdges>;

// The edges that enter `line`, in the graph's order, as many as `into` holds; the number of them
// all. One pass over the graph, whose edges the low byte of their line mostly tells apart.
u32 CollectEdgesEntering(const jRouter& router, u32 line, EnteringEdges& into) {
    u32 count = 0;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        if (edge.bytes[1] != static_cast<u8>(line) || edge.Line() != line) continue;
        if (count < into.size()) into[count] = e;
        ++count;
    }
    return count;
}

// Relaxation: a node reached more cheaply takes the place of its new cost in the open list. A
// node that waits in the list with a higher cost leaves its old entry behind, which is passed
// over when it comes up, so the node is taken at its new cost's turn.
void InsertOpenNode(jRouter& router, u32 node, u32 edgeIndex, u32 predecessor, u32 cost,
                    OpenList& open) {
    const RoadNode record = router.Node(node);
    if (record.Cost() <= cost) return;
    open.Push(cost, node);
    record.SetCost(cost);
    record.SetPredecessor(predecessor);
    record.SetBackLink(edgeIndex);
}

}  // namespace

u32 RouteType::ClosingBits() const {
    if (Optimal()) return RoadEdge::kOneWayClosed | RoadEdge::kNoTurnClosed | RoadEdge::kRouteMark;
    return (ignoreOneWay ? 0 : RoadEdge::kOneWayClosed) |
           (ignoreNoTurn ? 0 : RoadEdge::kNoTurnClosed);
}

RouteType RouteTypeOf(const jContext& context) {
    return {context.routeOption1 != 0, context.routeOption2 != 0, context.routeOption3 != 0};
}

void jRouter::ClearTemporaryMarks() {
    while (markDepth_ > 0) {
        Edge(markStack_[--markDepth_]).SetFlag(RoadEdge::kRouteMark, false);
    }
    // The start node lets its copies go with the marks; the copies stay in the spare edges,
    // where the route's first step still finds its own.
    if (HasGraph() && nodeCount_ > 0) Node(nodeCount_).SetEdgeCount(0);
}

void jRouter::RestoreAttachedEdges() {
    while (attachDepth_ >= 3) {
        attachDepth_ = static_cast<i16>(attachDepth_ - 3);
        const u32 target = attachStack_[attachDepth_];
        const u32 cost = attachStack_[attachDepth_ + 1];
        const RoadEdge edge = Edge(attachStack_[attachDepth_ + 2]);
        edge.SetLink(target, edge.Line(), edge.Reversed());
        // Only the cost: the marks of a start on the same line come and go on their own.
        edge.SetCostWord((edge.CostWord() & ~kMaxEdgeCost) | cost);
    }
}

i32 jRouter::AttachStart(u32 line, i32 position, i32 direction, RouteType type) {
    if (nodeCount_ == 0 || !HasGraph()) return 0;
    ClearTemporaryMarks();
    const auto closedOneWay = [&](ConstRoadEdge edge) {
        return edge.OneWayClosed() && !type.ignoreOneWay;
    };
    const auto allowed = [&](ConstRoadEdge edge) {
        return direction == 0 || (direction > 0) != edge.Reversed();
    };
    // The start node and the mark stack have fixed room: a line entered by more edges than
    // they hold is refused before anything changes.
    EnteringEdges entering;
    const u32 total = CollectEdgesEntering(*this, line, entering);
    const std::span<const u32> edges(entering.data(), std::min(total, kMostEnteringEdges));
    u32 marks = 0, copies = 0;
    for (const u32 e : edges) {
        const ConstRoadEdge edge = Edge(e);
        if (closedOneWay(edge)) continue;
        ++marks;
        if (allowed(edge)) ++copies;
    }
    if (total > edges.size() || marks > markStack_.size() || copies > kMaxNodeEdges) {
        ErrorLog("route: line %u is entered by %u edges, more than the start holds", line,
                 total > edges.size() ? total : marks);
        Node(nodeCount_).SetEdgeCount(0);
        return 0;
    }
    startLine_ = line;
    startPosition_ = std::clamp(position, 0, GetLineLength(line));
    copies = 0;
    // From the last edge down: the start node keeps its copies in that order.
    for (auto it = edges.rbegin(); it != edges.rend(); ++it) {
        const u32 e = *it;
        const RoadEdge edge = Edge(e);
        if (closedOneWay(edge)) continue;
        if (allowed(edge)) {
            const RoadEdge copy = Edge(edgeCount_ + copies++);
            std::copy_n(edge.bytes, kRoadEdgeSize, copy.bytes);
            u32 cost = PartCost(edge, startPosition_);
            if (cost < kMaxEdgeCost && !edge.Reversed()) cost = CostRest(edge.Cost(), cost);
            copy.SetCostWord((edge.CostWord() & ~(kMaxEdgeCost | RoadEdge::kNoTurnClosed)) | cost);
        }
        edge.SetFlag(RoadEdge::kRouteMark, true);
        markStack_[markDepth_++] = e;
    }
    Node(nodeCount_).SetFirstEdge(edgeCount_);
    Node(nodeCount_).SetEdgeCount(copies);
    return 1;
}

i32 jRouter::AttachFinish(u32 line, i32 position) {
    if (nodeCount_ == 0 || !HasGraph()) return 0;
    RestoreAttachedEdges();
    EnteringEdges entering;
    const u32 total = CollectEdgesEntering(*this, line, entering);
    if (3 * total > attachStack_.size()) {
        ErrorLog("route: line %u is entered by %u edges, more than the finish holds", line, total);
        return 0;
    }
    finishLine_ = line;
    finishPosition_ = std::clamp(position, 0, GetLineLength(line));
    const u32 finishNode = nodeCount_ + 1;
    for (u32 i = total; i-- > 0;) {
        const u32 e = entering[i];
        const RoadEdge edge = Edge(e);
        attachStack_[attachDepth_++] = edge.Target();
        attachStack_[attachDepth_++] = edge.Cost();
        attachStack_[attachDepth_++] = e;
        edge.SetLink(finishNode, line, edge.Reversed());
        u32 cost = PartCost(edge, finishPosition_);
        if (cost < kMaxEdgeCost && edge.Reversed()) cost = CostRest(edge.Cost(), cost);
        edge.SetCostWord((edge.CostWord() & ~kMaxEdgeCost) | cost);
    }
    return 1;
}

i32 jRouter::CoveredLength(ConstRoadEdge edge, i32 position, bool towardsFirstPoint) {
    const i32 length = GetLineLength(edge.Line());
    const i32 at = std::clamp(position, 0, length);
    return towardsFirstPoint ? at : length - at;
}

bool jRouter::StoreRouteSteps(std::span<const RouteStep> steps) {
    FreeRouteSteps();
    if (steps.empty()) return true;
    if (!routeSteps_.Allocate(static_cast<u32>(steps.size()), MV_ALLOC_TAG)) return false;
    std::copy(steps.begin(), steps.end(), routeSteps_.data());
    routeStepCount_ = static_cast<i32>(steps.size());
    return true;
}

i32 jRouter::SameLineWay(i32 direction, RouteType type) const {
    const u8 code = startLine_ < lineCount_ ? DirectionCode(startLine_) : kNotRoad;
    // A trip of no length may go either way; the line's own way unless the start has one.
    if (finishPosition_ == startPosition_) {
        if (direction != 0) return direction;
        return code == kAgainstOnly ? -1 : 1;
    }
    const i32 way = finishPosition_ > startPosition_ ? 1 : -1;
    // A walker turns on the spot and walks either way.
    if (type.Pedestrian()) return way;
    const bool lineAllows =
        type.ignoreOneWay || code == kBothWays || code == (way > 0 ? kAlongOnly : kAgainstOnly);
    return lineAllows && (direction == 0 || direction == way) ? way : 0;
}

i32 jRouter::StoreSameLineRoute(i32 direction) {
    ClearTemporaryMarks();
    RestoreAttachedEdges();
    const i32 line = static_cast<i32>(startLine_);
    // Step 0 says how the line is travelled (negative along its point order), step 1 the
    // opposite; without a direction the positions decide.
    const bool along = direction != 0 ? direction > 0 : finishPosition_ >= startPosition_;
    const RouteStep steps[] = {{along ? -line : line, 0}, {along ? line : -line, 0}};
    return StoreRouteSteps(steps) ? 2 : 0;
}

i32 jRouter::FindRoute(RouteType type) {
    nodesTaken_ = 0;
    if (!HasGraph() || nodeCount_ == 0) return 0;
    const u32 startNode = nodeCount_;
    const u32 finishNode = nodeCount_ + 1;
    const u32 target = nodeCount_ + 2;
    const u32 closing = type.ClosingBits();
    // A finish on the start line is reached over that line's own edges, which the start marks.
    const u32 closingToFinish = closing & ~RoadEdge::kRouteMark;
    const auto cleanUp = [&] {
        ClearTemporaryMarks();
        RestoreAttachedEdges();
    };
    const auto searchCost = [&](ConstRoadEdge edge, u32 index) -> u64 {
        if (type.Optimal()) return u64{edge.Cost()} + u64{edge.TurnWeight()} * turnPenalty_;
        if (!type.ignoreSpeed || edge.Cost() == kMaxEdgeCost) return edge.Cost();
        // Speed ignored: an edge costs the length of line it covers, the attachment's edges
        // only their part of it.
        if (index >= edgeCount_ + kStartSpareEdges) return edge.Cost();
        if (index >= edgeCount_) {
            return static_cast<u64>(CoveredLength(edge, startPosition_, edge.Reversed()));
        }
        if (edge.Target() == finishNode) {
            return static_cast<u64>(CoveredLength(edge, finishPosition_, !edge.Reversed()));
        }
        return static_cast<u64>(GetLineLength(edge.Line()));
    };

    EngineVector<RouteStep> steps{MV_ALLOC_TAG};
    try {
        OpenList open(nodeCount_ + kExtraNodes);
        for (u32 n = 0; n < nodeCount_ + kExtraNodes; ++n) {
            const RoadNode node = Node(n);
            node.SetCost(kNotReached);
            node.SetPredecessor(kNoPredecessor);
        }
        Node(startNode).SetCost(0);
        open.Push(0, startNode);
        while (!open.empty()) {
            const auto [taken, taker] = open.Pop();
            const ConstRoadNode node = Node(taker);
            // An entry left behind by a cheaper arrival.
            if (taken != node.Cost()) continue;
            for (u32 i = 0; i < node.EdgeCount(); ++i) {
                const u32 index = node.FirstEdge() + i;
                const ConstRoadEdge edge = Edge(index);
                const u32 closedBy = edge.Target() == finishNode ? closingToFinish : closing;
                if ((edge.CostWord() & closedBy) != 0) continue;
                const u64 cost = taken + searchCost(edge, index);
                if (cost >= kNotReached) continue;
                InsertOpenNode(*this, edge.Target(), i, taker, static_cast<u32>(cost), open);
            }
            ++nodesTaken_;
            if (taker == target || nodesTaken_ == nodeCount_ + kExtraNodes) break;
        }

        // Walk back from the target; a node is passed at most once.
        u32 node = target;
        for (u32 walked = 0; node != startNode && walked <= nodeCount_ + kExtraNodes; ++walked) {
            const u32 predecessor = Node(node).Predecessor();
            if (predecessor == kNoPredecessor || predecessor >= nodeCount_ + kExtraNodes) break;
            const u32 index = Node(predecessor).FirstEdge() + Node(node).BackLink();
            const ConstRoadEdge edge = Edge(index);
            const RouteStep step{edge.RouteStepLine(), index};
            // The finish node's link to the target enters no line.
            if (!steps.empty() && steps.back().line == 0) {
                steps.back() = step;
            } else {
                steps.push_back(step);
            }
            node = predecessor;
        }
        if (node != startNode) steps.clear();
    } catch (const std::bad_alloc&) {
        cleanUp();
        return 0;
    }

    // A finish where the last line's travel begins: that line is not part of the route.
    if (!steps.empty() && Edge(steps.front().edge).Cost() == 0) {
        if (steps.size() == 2) {
            steps[0].line = -steps[1].line;
            finishLine_ = startLine_;
            finishPosition_ = steps[0].line < 0 ? 0 : GetLineLength(startLine_);
            steps[0].edge = 0;
            steps[1].edge = 0;
        } else if (steps.size() > 2) {
            steps.erase(steps.begin());
            const ConstRoadEdge edge = Edge(steps.front().edge);
            finishLine_ = edge.Line();
            finishPosition_ = edge.Reversed() ? 0 : GetLineLength(finishLine_);
        }
    }
    const bool stored = StoreRouteSteps(steps);
    cleanUp();
    return stored ? routeStepCount_ : 0;
}

}  // namespace mv
