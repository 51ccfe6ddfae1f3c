#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "core/map/geometry/points.h"
#include "core/map/support/owned_block.h"
#include "core/route/road_line_boxes.h"
#include "core/route/road_records.h"
#include "core/route/route_records.h"
#include "platform/files/file_mapping.h"
#include "platform/int_types.h"

namespace mv {

class jChart;
class jContext;
class jCtxChart;
struct ChartObject;
class jPresentation;

// Multipliers of the turn penalty for a turn to the left, to the right and straight on.
struct TurnWeights {
    i32 left = 6;
    i32 right = 2;
    i32 forward = 1;
};
TurnWeights TurnWeightsOf(const jContext& context);

// The weight of a turn by `angle` radians (negative to the left in chart coordinates): straight
// on up to 20 degrees either way, clamped to a byte.
u8 TurnWeightFor(f64 angle, TurnWeights weights);

// The map length units of a tenth of a degree of latitude (6 nautical miles, 11112 m) at the
// middle of a chart's system; 0 without a system.
f64 TenthDegreeSpan(const jChart& chart);

// The arrays a loaded graph is read into: the nodes' and edges' records, and per line its
// direction code, forward speed class, length and feature number.
struct GraphArrays {
    std::span<u8> nodes;
    std::span<u8> edges;
    std::span<u8> directionCodes;
    std::span<u8> forwardSpeedClasses;
    std::span<u32> lineLengths;
    std::span<u32> featureNumbers;
};

// Where the graph's arrays live, and where the graph came from.
enum class GraphStorage { None, Heap, ScratchFile, Anonymous };
enum class GraphSource { None, Archive, Cache, Built };

// Results of jRouter::LoadFromArchive.
inline constexpr i32 kIndexLoaded = 0;
// A single cell without an archive, or memory ran out: no cache either.
inline constexpr i32 kIndexSingleCell = 1;
// No archive, no routing cell, no "Router.ndx", a stale or mismatching one or a short read.
inline constexpr i32 kIndexUnusable = 2;

// A line's entry in the length table until its length is computed.
inline constexpr u32 kUnknownLineLength = ~u32{0};

// Direction codes of a line.
inline constexpr u8 kNotRoad = 0;
inline constexpr u8 kAlongOnly = 1;
inline constexpr u8 kAgainstOnly = 2;
inline constexpr u8 kBothWays = 3;

// Link types of a road object (attribute 1698, else 1651).
inline constexpr i32 kLinkTwoWay = 1;
inline constexpr i32 kLinkOneWay = 2;
inline constexpr i32 kLinkOneWayAgainst = 3;
inline constexpr i32 kLinkNoTurn = 4;
// Metres a second in a kilometre an hour, the unit of the speed classes.
inline constexpr f64 kMetresPerSecondPerKmh = 0.2777777777777778;

// A speed class byte that holds no speed; such lines are taken at 50 km/h.
inline constexpr u8 kSpeedAbsent = 0xff;
inline constexpr u8 kDefaultSpeedClass = 50;

// The speed class byte of a link value: 0..127, 127 for larger bytes, kSpeedAbsent for negative
// values and 0xff.
u8 SpeedClassByte(i32 value);

i32 GetRoadLinkType(const ChartObject& object);
// The speed class of a road object: attribute 1699's byte, else attribute 1653's value, else
// -1 (absent).
i32 GetRoadLinkValue(const ChartObject& object);

// A route taken aside while another is tried in its place: its steps and its ends on their lines.
class SavedRoute {
public:
    SavedRoute() = default;
    SavedRoute(const SavedRoute&) = delete;
    SavedRoute& operator=(const SavedRoute&) = delete;

private:
    friend class jRouter;
    OwnedBlock<RouteStep> steps_;
    i32 count_ = 0;
    u32 startLine_ = 0;
    u32 finishLine_ = 0;
    i32 startPosition_ = 0;
    i32 finishPosition_ = 0;
    f64 length_ = 0.0;
};

// The guidance kept aside while a position is only tried on the route: the state and the
// junctions ahead.
struct GuidanceCopy {
    GuidanceState state;
    std::array<Maneuver, kMaxJunctionRecords> junctions;
};

// The road graph of the routing cell. A node is the arrival at a junction point over one road
// line in one direction; an edge is the move from that arrival onto the next line, carrying the
// cost of the line entered and the weight of the turn, so one-way rules, no-turn restrictions and
// turn weights are all properties of edges. There are N arrival nodes and three more (route
// start, finish, search target), and E edges and 129 spare ones for the route's attachment.
class jRouter {
public:
    jRouter() = default;
    ~jRouter() { FreeGraph(); }
    jRouter(const jRouter&) = delete;
    jRouter& operator=(const jRouter&) = delete;

    // Releases the graph, wherever it lives, and the route steps.
    void FreeGraph();
    // Closes the graph's mapping (its scratch file deleted, arrays and counts cleared); false
    // when the graph has none.
    bool CloseGraphMapping();

    // Builds the graph of `chart`'s roads, with its edit list `edits` and turn weights. True
    // when built; false (nothing kept, counts 0, logged) when memory ran out or the chart is
    // beyond the graph's limits (2^20 lines, 2^19 - 4 arrival nodes).
    bool BuildGraph(const jChart& chart, std::span<const u32> edits, TurnWeights weights);
    // The same for a routing chart attached to its context, with its edits and its context's
    // turn weights.
    bool BuildGraph(const jCtxChart& chart);

    // The graph of a routing chart in the order of use: the archive's "Router.ndx", else the
    // cache beside the map, else built, and then cached when the archive's index was unusable.
    // False when the build fails.
    bool LoadOrBuildGraph(jCtxChart& chart);
    // kIndexLoaded, kIndexSingleCell or kIndexUnusable. The index must be at least as new as
    // the routing cell's member.
    i32 LoadFromArchive(const jCtxChart& chart);
    // The cache beside the map document; true when loaded.
    bool LoadIndexFile(const jCtxChart& chart);
    // Replaces the cache beside the map document whole; true when written.
    bool SaveIndexFile(const jCtxChart& chart) const;
    // Room for a loaded graph of `nodeCount` nodes, `edgeCount` edges and `lineCount` lines, the
    // extra nodes and spare edges with them, in a mapping chosen by the map folder `mapperDir`
    // (see ReadRoadIndex) or else on the heap; none, and no graph kept, without memory for it.
    std::optional<GraphArrays> MakeGraphArrays(u32 lineCount, u32 nodeCount, u32 edgeCount,
                                               std::u16string_view mapperDir);
    // Takes the filled arrays as `chart`'s graph once every entry is checked against the counts
    // and every known line length against the chart's; false, and no graph kept (logged), when
    // one does not fit.
    bool AdoptGraphArrays(const jChart& chart);

    // The line's length, computed when not yet known.
    i32 GetLineLength(u32 line);
    // Stores the speed class (clamped to 0..127) and the cost of entering a line of `length`.
    void SetEdgeSpeedClass(u32 edge, f64 length, i32 speedClass);
    // Closes exactly the edges that enter a line against its one-way rule.
    void ApplyOneWayEdits();

    bool HasGraph() const { return nodes_ != nullptr && edges_ != nullptr; }
    const jChart* Chart() const { return chart_; }
    u32 NodeCount() const { return nodeCount_; }
    u32 EdgeCount() const { return edgeCount_; }
    u32 LineCount() const { return lineCount_; }
    i32 TurnPenalty() const { return turnPenalty_; }
    GraphStorage Storage() const;
    GraphSource Source() const { return HasGraph() ? source_ : GraphSource::None; }
    // The scratch file of the graph's mapping; empty when there is none.
    const std::filesystem::path& ScratchFile() const { return mapping_.ScratchPath(); }

    // Nodes 0 .. N + 2 and edges 0 .. E + 128.
    RoadNode Node(u32 i) { return {nodes_ + std::size_t{i} * kRoadNodeSize}; }
    ConstRoadNode Node(u32 i) const { return {nodes_ + std::size_t{i} * kRoadNodeSize}; }
    RoadEdge Edge(u32 i) { return {edges_ + std::size_t{i} * kRoadEdgeSize}; }
    ConstRoadEdge Edge(u32 i) const { return {edges_ + std::size_t{i} * kRoadEdgeSize}; }

    // Per line, below LineCount().
    u8 DirectionCode(u32 line) const { return byteTable_[line]; }
    u8 ForwardSpeedClass(u32 line) const { return byteTable_[lineCount_ + line]; }
    u8 BackwardSpeedClass(u32 line) const { return byteTable_[2 * std::size_t{lineCount_} + line]; }
    u32 FeatureOf(u32 line) const { return lineTable_[lineCount_ + line]; }
    // A line's speed class in one direction as the traffic values set it; below LineCount().
    void SetLineSpeedClass(u32 line, bool backward, u8 speedClass) {
        byteTable_[(backward ? 2 * std::size_t{lineCount_} : lineCount_) + line] = speedClass;
    }
    // The stored length; -1 while unknown.
    i32 StoredLineLength(u32 line) const { return static_cast<i32>(lineTable_[line]); }
    // The road edits change the byte table, per line below LineCount().
    void SetDirectionCode(u32 line, u8 code) { byteTable_[line] = code; }
    void SetForwardSpeedClass(u32 line, u8 speedClass) {
        byteTable_[lineCount_ + line] = speedClass;
    }
    void SetBackwardSpeedClass(u32 line, u8 speedClass) {
        byteTable_[2 * std::size_t{lineCount_} + line] = speedClass;
    }

    // The road lines with their boxes, for searches near a point; empty without a graph.
    const RoadLineBoxes& LineBoxes() const { return lineBoxes_; }

    // Steps of the route found; 0 no route, 2 or more a route the drawing shows.
    i32 RouteStepCount() const { return routeStepCount_; }
    void FreeRouteSteps();

    // The route search (route_search.cpp). The start of a route: copies of the edges that enter
    // `line` become the start node's edges, cut at `position` (length units from the line's
    // first point); `direction` 1 leaves along the point order only, -1 against it, 0 either.
    // 0 when the graph has no nodes or the line is entered by more edges than the start node
    // and the mark stack hold (nothing changed, logged).
    i32 AttachStart(u32 line, i32 position, i32 direction, RouteType type);
    // The finish: the edges that enter `line` lead to the finish node at the cost of the part
    // up to `position`. 0 when more edges enter it than the attachment stack holds.
    i32 AttachFinish(u32 line, i32 position);
    // Searches from the start to the finish and keeps the route's steps; the attachment is
    // undone before it returns. The number of steps, 0 without a route or memory.
    i32 FindRoute(RouteType type);
    // The way of a trip along one line from the start position to the finish position of the
    // attachments: 1 along the point order, -1 against it, 0 when the line's one-way rule or the
    // start's `direction` forbids the trip, so that the route must be searched. Pedestrians
    // walk either way.
    i32 SameLineWay(i32 direction, RouteType type) const;
    // Replaces the route by the two steps of a trip along one line, from the start position to
    // the finish position of the attachments; the attachment is undone. 2, or 0 without memory.
    i32 StoreSameLineRoute(i32 direction);
    // Clears the start attachment: the marks, and the start node's edges.
    void ClearTemporaryMarks();
    // Clears the finish attachment: each redirected edge gets its target and cost back.
    void RestoreAttachedEdges();
    u32 NodesTaken() const { return nodesTaken_; }

    // Route following (route_following.cpp). Places (x, y) (cell units, `course` in degrees or
    // kNoHeading) on the route within `tolerance` and renews the junctions ahead, the distance
    // and time to the finish and the context's street texts, inside `lock`'s presentation lock
    // when one is given. False when the lock is refused.
    bool UpdateGuidance(jContext& context, jPresentation* lock, f64 x, f64 y, f64 course,
                        f64 tolerance);
    // The same for a routing chart attached to its context, under its presentation's lock.
    bool UpdateGuidance(jCtxChart& chart, f64 x, f64 y, f64 course, f64 tolerance);
    void LocateOnRoute(f64 x, f64 y, f64 course, f64 tolerance);
    // Clears the guidance state; -1.
    i32 ResetGuidance();
    // The next street after the manoeuvre step into the context's text.
    void GetNextStreetName(jContext& context) const;
    // Decides the next manoeuvre when needed, writes the metres to it into `distance` and plays
    // the words of a prompt that is due at `speed` m/s through the context.
    void AnnounceManeuver(jContext& context, i32& distance, i32 speed);
    // The turnings to the manoeuvre's side before it, 0..8.
    i32 CountSideTurnings(const jContext& context) const;
    // The per-fix processing sets it when the course follows the route heading.
    void SetOnRoute(bool on) { guidance_.onRoute = on; }
    // Metres of one map length unit by the chart system's scale and units per millimetre; 0
    // without a system.
    f64 MetresPerUnit() const;
    // The route drawing measures the route's polyline.
    void SetRouteLength(f64 length) { routeLength_ = length; }
    // The street name of the road that owns step `step`'s line; empty for none.
    std::u16string_view StreetOfStep(i32 step) const;
    // The name of the road that `line` belongs to; empty when none.
    std::u16string_view StreetOfLine(u32 line) const;
    // The guidance's fields of the next manoeuvre.
    GuidanceState& Guidance() { return guidance_; }
    const GuidanceState& Guidance() const { return guidance_; }

    // Copies the route into `saved`; false, with nothing copied, when memory for the copy runs
    // out (route_keeping.cpp).
    bool SaveRoute(SavedRoute& saved) const;
    // Puts the saved route back in place of the current one; `saved` is empty afterwards.
    void RestoreRoute(SavedRoute& saved);
    void SaveGuidance(GuidanceCopy& copy) const;
    void RestoreGuidance(const GuidanceCopy& copy);

private:
    friend class GraphBuilder;
    friend class RouteView;

    // Lets go of the graph's node, edge and class arrays and their counts, freeing nothing.
    void ForgetGraphArrays();

    // route_search.cpp
    bool StoreRouteSteps(std::span<const RouteStep> steps);
    // The length units of `edge`'s line between `position` and its first point, or its last.
    i32 CoveredLength(ConstRoadEdge edge, i32 position, bool towardsFirstPoint);
    // route_following.cpp and junction_records.cpp
    f64 StepSpeed(const jContext& context, i32 step) const;
    i32 StepLineLength(i32 step);
    void UpdateJunctions(const jContext& context, i32 previousStep);
    // Appends the records of the junctions after the last one kept, and the finish marker.
    void BuildJunctionRecords(RouteType type);
    void FillJunctionTimes(const jContext& context);
    void UpdateDistanceToFinish(const jContext& context);

    bool AllocateLineTable(u32 lineCount);
    // Lays the arrays of N nodes, E edges and `lineCount` lines out in a new mapping; false when
    // the folder asks for the heap or no mapping can be made.
    bool CreateGraphMapping(std::u16string_view folder, u32 lineCount);
    bool AllocateGraphArrays(u32 lineCount);
    bool IsConsistent(const jChart& chart) const;
    void FreeLineTable();
    void ComputeTurnPenalty();
    void CopyForwardSpeedClasses();

    // 1. the routing chart; 2., 3. the node and edge arrays; 4. line lengths then feature
    // numbers (2 x L); 5. direction codes, forward and backward speed classes (3 x L) with 6. the
    // forward classes within it.
    const jChart* chart_ = nullptr;
    u8* nodes_ = nullptr;
    u8* edges_ = nullptr;
    u32* lineTable_ = nullptr;
    u8* byteTable_ = nullptr;
    u8* forwardClasses_ = nullptr;
    // The heap blocks behind 2. to 5. when the graph is not in the mapping.
    OwnedBlock<u8> nodeBlock_;
    OwnedBlock<u8> edgeBlock_;
    OwnedBlock<u32> lineBlock_;
    OwnedBlock<u8> byteBlock_;
    // 7. - 9.
    i32 routeStepCount_ = 0;
    u32 edgeCount_ = 0;
    u32 nodeCount_ = 0;
    u32 lineCount_ = 0;
    // 10. the route's ends: lines and positions along them, in length units from the first point.
    u32 startLine_ = 0;
    u32 finishLine_ = 0;
    i32 startPosition_ = 0;
    i32 finishPosition_ = 0;
    // 11. the route steps; 12. the feature numbers within the line table.
    OwnedBlock<RouteStep> routeSteps_;
    u32* featureNumbers_ = nullptr;
    // 13., 14. the search's mark and attachment stacks with their depths.
    std::array<u32, 64> markStack_{};
    std::array<u32, 192> attachStack_{};
    i16 markDepth_ = 0;
    i16 attachDepth_ = 0;
    // 15. map length units one unit of turn weight costs; the route polyline's length.
    i32 turnPenalty_ = 0;
    f64 routeLength_ = 0.0;
    // 16. the graph's mapping with its scratch file.
    platform::FileMapping mapping_;
    // 17., 18. the junctions ahead and the guidance state.
    std::array<Maneuver, kMaxJunctionRecords> junctions_{};
    GuidanceState guidance_;
    // Nodes the last search took.
    u32 nodesTaken_ = 0;
    GraphSource source_ = GraphSource::None;
    RoadLineBoxes lineBoxes_;
};

}  // namespace mv
