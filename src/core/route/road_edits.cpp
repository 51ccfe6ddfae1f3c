#include "core/route/road_edits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <new>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/presentation.h"
#include "core/map/geometry/plane_geometry.h"
#include "core/map/geometry/rounding.h"
#include "core/route/nearest_lines.h"
#include "core/route/road_objects.h"
#include "core/route/router.h"

namespace mv {
namespace {

// Ten points, the reach of a tap around the tapped pixel, in millimetres.
constexpr f64 kTapReachMm = 3.5277777777777777;
// A toggle flips at most this many edges: the turns onto one line at one junction.
constexpr std::size_t kMaxToggledEdges = 8;

bool IsEditableLine(const jRouter& router, u32 line) {
    return line >= 1 && line < router.LineCount();
}

// The map's class of a line: a class byte, 50 where none is given.
u8 MapSpeedClass(const MapRoadState& state, u32 line) {
    const u8 speed = state.speeds[line];
    return speed == kSpeedAbsent ? kDefaultSpeedClass : speed;
}

void CloseByDirection(RoadEdge edge, u8 code) {
    edge.SetFlag(RoadEdge::kOneWayClosed, (code == kAlongOnly && edge.Reversed()) ||
                                              (code == kAgainstOnly && !edge.Reversed()));
}

// The side of `tapped` against `line` near its point k, reached with parameter t.
i32 SideOfLine(const ChartLine& record, u32 k, f64 t, IntPoint tapped) {
    const u32 count = GetLinePointCount(record);
    if (count < 2 || k >= count) return 0;
    const auto point = [&](u32 i) { return GetLinePoint(record, i); };
    if (t != 1.0) return Orientation(point(k - 1), point(k), tapped);
    if (k + 1 < count) return SideOfBend(point(k - 1), point(k), point(k + 1), tapped);
    return Orientation(point(count - 2), point(count - 1), tapped);
}

template <typename Work>
bool Collecting(jContext& context, Work work) {
    const RoutingChartAccess access(context, true);
    if (!access) return true;
    try {
        work(access.Router(), access.EditList());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Hands `reset` the router of the routing chart, held for writing, and the map's own road state;
// nothing is reset when either cannot be had.
template <typename Reset>
void ResetToMapState(jContext& context, Reset reset) {
    const RoutingChartAccess access(context, true);
    if (!access) return;
    MapRoadState state;
    try {
        ReadMapRoadState(access.Chart(), access.EditList(), state);
    } catch (const std::bad_alloc&) {
        return;
    }
    reset(access.Router(), state);
}

}  // namespace

RoutingChartAccess::RoutingChartAccess(jContext& context, bool locked) {
    jCtxChart* chart = context.GetLoadedRoutingChart();
    if (chart == nullptr) return;
    jRouter* router = context.GetChartRouter(*chart);
    if (router == nullptr || !router->HasGraph() || router->Chart() == nullptr) return;
    if (locked && chart->presentation != nullptr) {
        if (!chart->presentation->Lock(true)) return;
        locked_ = true;
    }
    chart_ = chart;
    router_ = router;
}

RoutingChartAccess::~RoutingChartAccess() {
    if (locked_) chart_->presentation->Lock(false);
}

std::span<const u32> RoutingChartAccess::EditList() const {
    return chart_->roadEdits.Span();
}

i32 FindRoadAtPoint(jContext& context, i32 x, i32 y) {
    const RoutingChartAccess access(context, false);
    if (!access) return 0;
    const jCtxChart& chart = access.Chart();
    const ChartTransform* transform = chart.Transform();
    if (transform == nullptr || transform->transform == nullptr) return 0;
    const f64 reach = kTapReachMm * context.Projection().UnitsPerMm();
    DoublePoint at, corner;
    if (!transform->transform->Backward(x, y, at) ||
        !transform->transform->Backward(x + reach, y + reach, corner)) {
        return 0;
    }
    const f64 radius = std::hypot(corner.x - at.x, corner.y - at.y);
    u32 line = 0;
    i32 segment = 0;
    f64 t = 0.0;
    if (CollectRoadCandidates(chart, at.x, at.y, 1, {&line, 1}, {&segment, 1}, {&t, 1}, radius) !=
        1) {
        return 0;
    }
    const u32 k = segment == 0 ? 1 : static_cast<u32>(-segment);
    const IntPoint tapped{RoundToInt(at.x), RoundToInt(at.y)};
    const i32 signedLine = static_cast<i32>(line);
    return SideOfLine(chart.GetLine(line), k, t, tapped) < 0 ? -signedLine : signedLine;
}

i32 GetRoadSpeedClasses(jContext& context, u32 line, i32& forward, i32& backward) {
    const RoutingChartAccess access(context, true);
    if (!access || !IsEditableLine(access.Router(), line)) return 0;
    const jRouter& router = access.Router();
    i32 count = 0;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        if (edge.Line() != line) continue;
        ++count;
        (edge.Reversed() ? backward : forward) = static_cast<i32>(edge.SpeedClass());
    }
    return count;
}

i32 SetRoadSpeedClasses(jContext& context, u32 line, i32 forward, i32 backward) {
    // The edge keeps 7 bits of the class.
    if (forward > static_cast<i32>(kMaxSpeedClass) || backward > static_cast<i32>(kMaxSpeedClass)) {
        return 0;
    }
    const RoutingChartAccess access(context, true);
    if (!access || !IsEditableLine(access.Router(), line)) return 0;
    jRouter& router = access.Router();
    if (forward >= 0) router.SetForwardSpeedClass(line, static_cast<u8>(forward));
    if (backward >= 0) router.SetBackwardSpeedClass(line, static_cast<u8>(backward));
    i32 changed = 0;
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        if (edge.Line() != line) continue;
        const i32 wanted = edge.Reversed() ? backward : forward;
        if (wanted < 0 || edge.SpeedClass() == static_cast<u32>(wanted)) continue;
        router.SetEdgeSpeedClass(e, router.GetLineLength(line), wanted);
        changed |= edge.Reversed() ? 2 : 1;
    }
    if (changed != 0) context.redraw = true;
    return changed;
}

void ResetSpeedEdits(jContext& context) {
    ResetToMapState(context, [](jRouter& router, const MapRoadState& state) {
        for (u32 line = 0; line < router.LineCount(); ++line) {
            router.SetForwardSpeedClass(line, MapSpeedClass(state, line));
            router.SetBackwardSpeedClass(line, MapSpeedClass(state, line));
        }
        for (u32 e = 0; e < router.EdgeCount(); ++e) {
            const u32 line = router.Edge(e).Line();
            if (line >= router.LineCount() || router.StoredLineLength(line) < 0) continue;
            router.SetEdgeSpeedClass(e, router.StoredLineLength(line), MapSpeedClass(state, line));
        }
    });
}

i32 GetRoadOneWay(jContext& context, u32 line) {
    const RoutingChartAccess access(context, false);
    if (!access || !IsEditableLine(access.Router(), line)) return 0;
    return static_cast<i8>(access.Router().DirectionCode(line));
}

i32 SetRoadOneWay(jContext& context, u32 line, i32 code) {
    if (code < 0 || code > kBothWays) return 0;
    const RoutingChartAccess access(context, true);
    if (!access || !IsEditableLine(access.Router(), line)) return 0;
    jRouter& router = access.Router();
    // Code 0 steps through 1, 2, 3 and back to 1.
    const u8 wanted =
        code != 0 ? static_cast<u8>(code) : static_cast<u8>(router.DirectionCode(line) % 3 + 1);
    for (u32 e = 0; e < router.EdgeCount(); ++e) {
        const RoadEdge edge = router.Edge(e);
        if (edge.Line() != line) continue;
        router.SetDirectionCode(line, wanted);
        CloseByDirection(edge, wanted);
    }
    return 1;
}

void ResetOneWayEdits(jContext& context) {
    ResetToMapState(context, [](jRouter& router, const MapRoadState& state) {
        for (u32 line = 0; line < router.LineCount(); ++line)
            router.SetDirectionCode(line, state.directions[line]);
        router.ApplyOneWayEdits();
    });
}

i32 ToggleNoTurn(jContext& context, u32 from, u32 to) {
    const u32 toLine = to & (kFarEndMark - 1);
    if (to - toLine != 0 && to - toLine != kFarEndMark) return 0;
    const RoutingChartAccess access(context, true);
    if (!access) return 0;
    jRouter& router = access.Router();
    const jChart& chart = access.Chart();
    if (!IsEditableLine(router, from) || !IsEditableLine(router, toLine) ||
        !IsRoadLine(chart, from) || !IsRoadLine(chart, toLine)) {
        return 0;
    }
    const std::array fromEnds{FirstPoint(chart, from), LastPoint(chart, from)};
    const std::array toEnds{FirstPoint(chart, toLine), LastPoint(chart, toLine)};
    const bool meet = std::any_of(fromEnds.begin(), fromEnds.end(), [&](IntPoint end) {
        return std::find(toEnds.begin(), toEnds.end(), end) != toEnds.end();
    });
    if (!meet) return 0;

    std::array<u32, kMaxToggledEdges> toggled{};
    std::size_t count = 0;
    for (u32 e = 0; e < router.EdgeCount() && count < toggled.size(); ++e) {
        const ConstRoadEdge edge = router.Edge(e);
        if (edge.Line() != from || edge.Target() >= router.NodeCount()) continue;
        const ConstRoadNode node = router.Node(edge.Target());
        for (u32 i = 0; i < node.EdgeCount() && count < toggled.size(); ++i) {
            const u32 next = node.FirstEdge() + i;
            if (EnteredLineValue(chart, edge, router.Edge(next)) != to) continue;
            if (std::find(toggled.begin(), toggled.begin() + count, next) ==
                toggled.begin() + count) {
                toggled[count++] = next;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const RoadEdge edge = router.Edge(toggled[i]);
        edge.SetFlag(RoadEdge::kNoTurnClosed, !edge.NoTurnClosed());
    }
    return static_cast<i32>(count);
}

void ResetNoTurnEdits(jContext& context) {
    const RoutingChartAccess access(context, true);
    if (!access) return;
    jRouter& router = access.Router();
    try {
        MapRoadState state;
        ReadMapRoadState(access.Chart(), access.EditList(), state);
        EngineVector<u32> closed{MV_ALLOC_TAG};
        ForEachTurn(router, [&](ConstRoadEdge into, u32 next) {
            if (!HasPairFrom(state.pairs, into.Line())) return;
            const NoTurnPair pair{into.Line(),
                                  EnteredLineValue(access.Chart(), into, router.Edge(next))};
            if (std::binary_search(state.pairs.begin(), state.pairs.end(), pair)) {
                closed.push_back(next);
            }
        });
        for (u32 e = 0; e < router.EdgeCount(); ++e)
            router.Edge(e).SetFlag(RoadEdge::kNoTurnClosed, false);
        for (const u32 e : closed)
            router.Edge(e).SetFlag(RoadEdge::kNoTurnClosed, true);
    } catch (const std::bad_alloc&) {
        // Nothing changed: the closures are only touched once all of them are known.
    }
}

void SetEditMode(jContext& context, u32 road) {
    if (context.splitRoad == road) return;
    context.splitRoad = road;
    context.redraw = true;
}

i32 CompareEditEntries(u32 a, u32 b) {
    return static_cast<i32>(a >> 8) - static_cast<i32>(b >> 8);
}

void CollectSpeedEdits(const jRouter& router, std::span<const u32> editList,
                       EngineVector<u32>& out) {
    MapRoadState state;
    ReadMapRoadState(*router.Chart(), editList, state);
    const u32 lineCount = std::min<u32>(router.LineCount(), router.Chart()->LineCount());
    // Per line the number of entries appended (at most one per direction) and the first one.
    EngineVector<u8> entries(lineCount, u8{0}, EngineAllocator<u8>(MV_ALLOC_TAG));
    EngineVector<u32> first(lineCount, u32{0}, EngineAllocator<u32>(MV_ALLOC_TAG));
    for (u32 e = router.EdgeCount(); e-- > 0;) {
        const ConstRoadEdge edge = router.Edge(e);
        const u32 line = edge.Line();
        if (line >= lineCount || edge.SpeedClass() == MapSpeedClass(state, line)) continue;
        const u32 direction = edge.Reversed() ? kSpeedBackwardOnly : kSpeedForwardOnly;
        const u32 entry = line << 8 | edge.SpeedClass() | direction;
        if (entries[line] == 0) {
            first[line] = static_cast<u32>(out.size());
            out.push_back(entry);
            entries[line] = 1;
        } else if (entries[line] == 1) {
            u32& kept = out[first[line]];
            // Both ways already, or this direction already: nothing more.
            if ((kept & kSpeedDirectionBits) == 0 || (kept & direction) != 0) continue;
            if (static_cast<u8>(kept) == edge.SpeedClass()) {
                kept &= ~kSpeedDirectionBits;
            } else {
                out.push_back(entry);
                entries[line] = 2;
            }
        }
    }
}

void CollectNoTurnEdits(const jRouter& router, std::span<const u32> editList,
                        EngineVector<u32>& out, u32& removed) {
    removed = 0;
    MapRoadState state;
    ReadMapRoadState(*router.Chart(), editList, state);
    // The turns the map closes and the turns the graph closes, each once, whatever the bit of
    // the edge that reaches them.
    EngineVector<NoTurnPair> mapClosed{MV_ALLOC_TAG};
    EngineVector<NoTurnPair> graphClosed{MV_ALLOC_TAG};
    const jChart& chart = *router.Chart();
    ForEachTurn(router, [&](ConstRoadEdge into, u32 next) {
        const bool mapped = HasPairFrom(state.pairs, into.Line());
        const bool closed = router.Edge(next).NoTurnClosed();
        if (!mapped && !closed) return;
        const NoTurnPair pair{into.Line(), EnteredLineValue(chart, into, router.Edge(next))};
        if (mapped && std::binary_search(state.pairs.begin(), state.pairs.end(), pair)) {
            mapClosed.push_back(pair);
        }
        if (closed) graphClosed.push_back(pair);
    });
    for (EngineVector<NoTurnPair>* pairs : {&mapClosed, &graphClosed}) {
        std::sort(pairs->begin(), pairs->end());
        pairs->erase(std::unique(pairs->begin(), pairs->end()), pairs->end());
    }
    const auto append = [&](const NoTurnPair& pair) {
        out.push_back(pair.from);
        out.push_back(pair.to);
    };
    const std::size_t before = out.size();
    for (const NoTurnPair& pair : mapClosed) {
        if (!std::binary_search(graphClosed.begin(), graphClosed.end(), pair)) append(pair);
    }
    removed = static_cast<u32>(out.size() - before);
    for (const NoTurnPair& pair : graphClosed) {
        if (!std::binary_search(mapClosed.begin(), mapClosed.end(), pair)) append(pair);
    }
}

void CollectOneWayEdits(const jRouter& router, std::span<const u32> editList,
                        EngineVector<u32>& out) {
    MapRoadState state;
    ReadMapRoadState(*router.Chart(), editList, state);
    const u32 lineCount = std::min<u32>(router.LineCount(), router.Chart()->LineCount());
    for (u32 line = 1; line < lineCount; ++line) {
        const u8 code = router.DirectionCode(line);
        if (state.directions[line] != kNotRoad && code != state.directions[line]) {
            out.push_back(line << 8 | code);
        }
    }
}

bool CollectSpeedEdits(jContext& context, EngineVector<u32>& out) {
    return Collecting(context, [&](const jRouter& router, std::span<const u32> edits) {
        CollectSpeedEdits(router, edits, out);
    });
}

bool CollectNoTurnEdits(jContext& context, EngineVector<u32>& out, u32& removed) {
    removed = 0;
    return Collecting(context, [&](const jRouter& router, std::span<const u32> edits) {
        CollectNoTurnEdits(router, edits, out, removed);
    });
}

bool CollectOneWayEdits(jContext& context, EngineVector<u32>& out) {
    return Collecting(context, [&](const jRouter& router, std::span<const u32> edits) {
        CollectOneWayEdits(router, edits, out);
    });
}

}  // namespace mv
