#pragma once

#include <span>

#include "core/map/support/alloc.h"
#include "platform/int_types.h"

namespace mv {

class jContext;
class jCtxChart;
class jRouter;

// The user's edits of the routing cell's roads: speeds per direction, one-way rules and no-turn
// restrictions. Each changes the router's tables and edges directly, so the next route search
// sees it. Every operation works on the context's loaded routing chart and its router, and
// without them (or when the chart's presentation refuses its lock) changes nothing and gives 0.
// All but FindRoadAtPoint, GetRoadOneWay and SetEditMode hold the presentation's lock while they
// run. Lines outside 1 .. L - 1 give 0 and change nothing.

// Direction bits of a speed entry (bits 0-7 class, bits 8-29 line; neither bit: both ways).
inline constexpr u32 kSpeedBackwardOnly = u32{1} << 30;
inline constexpr u32 kSpeedForwardOnly = u32{1} << 31;
inline constexpr u32 kSpeedDirectionBits = kSpeedBackwardOnly | kSpeedForwardOnly;

// The road line nearest to screen pixel (x, y) within 10 points (3.53 mm) on both axes, negated
// when the pixel lies on the road's negative side; 0 when none is near.
i32 FindRoadAtPoint(jContext& context, i32 x, i32 y);

// The number of edges entering `line`; `forward` and `backward` get the class of an edge of
// their direction, and are left alone when there is none.
i32 GetRoadSpeedClasses(jContext& context, u32 line, i32& forward, i32& backward);
// Gives `line` new classes (a negative class keeps that direction; a class above 127 is
// refused): 1 when a forward edge changed plus 2 when a backward one did. Sets the context's
// redraw flag when something changed.
i32 SetRoadSpeedClasses(jContext& context, u32 line, i32 forward, i32 backward);
// Gives every line the map's own class again, edges and byte table.
void ResetSpeedEdits(jContext& context);

// The line's direction code: 0 not a road, 1 along its points only, 2 against them only, 3 both.
i32 GetRoadOneWay(jContext& context, u32 line);
// Gives the line direction code `code` (0: the next of 1, 2, 3, 1); 1, or 0 for a code above 3.
// A line without edges keeps its code.
i32 SetRoadOneWay(jContext& context, u32 line, i32 code);
// Gives every line the map's own direction code again.
void ResetOneWayEdits(jContext& context);

// Turns the restriction from `from` onto `to` (with kFarEndMark for the far junction of two
// lines sharing both ends) on where it is off and off where it is on: the number of edges
// flipped, 0 when the lines do not meet.
i32 ToggleNoTurn(jContext& context, u32 from, u32 to);
// Gives every turn the map's own restriction again.
void ResetNoTurnEdits(jContext& context);

// The road whose two directions the edit display shows apart (0 none); a change asks for a
// redraw.
void SetEditMode(jContext& context, u32 road);

// What the edits changed against the map's own state (the road and restriction objects and the
// chart's edit list), appended to `out`: speed entries; no-turn pairs, the removed ones first,
// with `removed` their number of entries; one-way entries (line << 8 | code). False when memory
// ran out (`out` then holds a part). Without a routing chart: true, nothing appended.
bool CollectSpeedEdits(jContext& context, EngineVector<u32>& out);
bool CollectNoTurnEdits(jContext& context, EngineVector<u32>& out, u32& removed);
bool CollectOneWayEdits(jContext& context, EngineVector<u32>& out);

// Orders speed entries by line (bits 8-31): negative, 0 or positive.
i32 CompareEditEntries(u32 a, u32 b);

// The same collections for a router and its chart's edit list, without the context's lock;
// they throw std::bad_alloc when memory runs out.
void CollectSpeedEdits(const jRouter& router, std::span<const u32> editList,
                       EngineVector<u32>& out);
void CollectNoTurnEdits(const jRouter& router, std::span<const u32> editList,
                        EngineVector<u32>& out, u32& removed);
void CollectOneWayEdits(const jRouter& router, std::span<const u32> editList,
                        EngineVector<u32>& out);

// The loaded routing chart with its router, the chart's presentation locked while it lives when
// `locked`; false when there is none or the lock is refused.
class RoutingChartAccess {
public:
    RoutingChartAccess(jContext& context, bool locked);
    ~RoutingChartAccess();
    RoutingChartAccess(const RoutingChartAccess&) = delete;
    RoutingChartAccess& operator=(const RoutingChartAccess&) = delete;

    explicit operator bool() const { return router_ != nullptr; }
    jCtxChart& Chart() const { return *chart_; }
    jRouter& Router() const { return *router_; }
    std::span<const u32> EditList() const;

private:
    jCtxChart* chart_ = nullptr;
    jRouter* router_ = nullptr;
    bool locked_ = false;
};

}  // namespace mv
