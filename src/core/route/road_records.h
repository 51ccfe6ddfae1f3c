#pragma once

#include <type_traits>

#include "core/map/cells/packed_record.h"
#include "platform/int_types.h"

namespace mv {

// The packed records of the road graph, read and written through one accessor per field. They
// are the same bytes in memory, in a graph mapping and in an index file: a node's first edge is
// an edge index everywhere.

inline constexpr u32 kRoadNodeSize = 12;
inline constexpr u32 kRoadEdgeSize = 10;
// Edges after the graph's own: 64 for the route start, one for the finish (the last).
inline constexpr u32 kSpareEdges = 129;
inline constexpr u32 kStartSpareEdges = 64;
inline constexpr u32 kFinishSpareEdge = 128;
// Nodes after the arrival nodes: the route start, the finish and the search target.
inline constexpr u32 kExtraNodes = 3;

inline constexpr u32 kMaxNodeEdges = 0x3f;
inline constexpr u32 kNoPredecessor = 0x7ffff;
inline constexpr u32 kMaxNodeSlots = 0x7ffff;  // node numbers have 19 bits
inline constexpr u32 kNotReached = 0x7ffffffe;
inline constexpr u32 kMaxEdgeCost = 0x3fffff;
inline constexpr u32 kMaxSpeedClass = 127;
inline constexpr u32 kRoadLineLimit = u32{1} << 20;  // line numbers have 20 bits

template <typename Byte>
concept RoadRecordByte = std::is_same_v<std::remove_const_t<Byte>, u8>;

// 12 bytes: u32 first edge, u32 links (bits 0-5 edge count, 6-11 back-link, 12-30 predecessor,
// 31 kept as it is), u32 search cost.
template <RoadRecordByte Byte>
struct BasicRoadNode {
    Byte* bytes = nullptr;

    // A record open for writing reads as a read-only one.
    operator BasicRoadNode<const u8>() const requires(!std::is_const_v<Byte>) { return {bytes}; }

    u32 FirstEdge() const { return LoadU32(bytes); }
    u32 Links() const { return LoadU32(bytes + 4); }
    u32 EdgeCount() const { return Links() & 0x3f; }
    u32 BackLink() const { return (Links() >> 6) & 0x3f; }
    u32 Predecessor() const { return (Links() >> 12) & 0x7ffff; }
    bool KeptBit() const { return (Links() >> 31) != 0; }
    u32 Cost() const { return LoadU32(bytes + 8); }

    void SetFirstEdge(u32 edge) const requires(!std::is_const_v<Byte>) { StoreU32(bytes, edge); }
    void SetEdgeCount(u32 count) const requires(!std::is_const_v<Byte>) {
        SetLinks((Links() & ~u32{0x3f}) | (count & 0x3f));
    }
    void SetBackLink(u32 edge) const requires(!std::is_const_v<Byte>) {
        SetLinks((Links() & ~(u32{0x3f} << 6)) | ((edge & 0x3f) << 6));
    }
    void SetPredecessor(u32 node) const requires(!std::is_const_v<Byte>) {
        SetLinks((Links() & ~(u32{0x7ffff} << 12)) | ((node & 0x7ffff) << 12));
    }
    void SetCost(u32 cost) const requires(!std::is_const_v<Byte>) { StoreU32(bytes + 8, cost); }

private:
    void SetLinks(u32 links) const requires(!std::is_const_v<Byte>) { StoreU32(bytes + 4, links); }
};

// 10 bytes, unaligned: u8 turn weight; u8 bits 0-7 of the line entered; u32 link word (bits 0-18
// target node, 19-30 bits 8-19 of the line, 31 travelled against the point order); u32 cost word
// (bits 0-21 cost, 22-28 speed class, 29 one-way closed, 30 no-turn closed, 31 route mark).
template <RoadRecordByte Byte>
struct BasicRoadEdge {
    static constexpr u32 kOneWayClosed = u32{1} << 29;
    static constexpr u32 kNoTurnClosed = u32{1} << 30;
    static constexpr u32 kRouteMark = u32{1} << 31;

    Byte* bytes = nullptr;

    operator BasicRoadEdge<const u8>() const requires(!std::is_const_v<Byte>) { return {bytes}; }

    u8 TurnWeight() const { return bytes[0]; }
    u32 LinkWord() const { return LoadU32(bytes + 2); }
    u32 CostWord() const { return LoadU32(bytes + 6); }
    u32 Target() const { return LinkWord() & 0x7ffff; }
    u32 Line() const { return bytes[1] | (((LinkWord() >> 19) & 0xfff) << 8); }
    bool Reversed() const { return (LinkWord() >> 31) != 0; }
    // The line negated when it is travelled against its point order.
    i32 SignedLine() const {
        const i32 line = static_cast<i32>(Line());
        return Reversed() ? -line : line;
    }
    // The same line as a route step names it: seen walking the route back from the finish, so
    // positive when the edge runs against the point order.
    i32 RouteStepLine() const { return -SignedLine(); }
    u32 Cost() const { return CostWord() & kMaxEdgeCost; }
    u32 SpeedClass() const { return (CostWord() >> 22) & 0x7f; }
    bool OneWayClosed() const { return (CostWord() & kOneWayClosed) != 0; }
    bool NoTurnClosed() const { return (CostWord() & kNoTurnClosed) != 0; }
    bool RouteMark() const { return (CostWord() & kRouteMark) != 0; }

    void SetTurnWeight(u8 weight) const requires(!std::is_const_v<Byte>) { bytes[0] = weight; }
    // Target node, line and direction at once; the line keeps its low 20 bits.
    void SetLink(u32 target, u32 line, bool reversed) const requires(!std::is_const_v<Byte>) {
        bytes[1] = static_cast<u8>(line);
        StoreU32(bytes + 2, (target & 0x7ffff) | (((line >> 8) & 0xfff) << 19) |
                                (reversed ? u32{1} << 31 : 0));
    }
    void SetCostWord(u32 word) const requires(!std::is_const_v<Byte>) { StoreU32(bytes + 6, word); }
    void SetFlag(u32 flag, bool on) const requires(!std::is_const_v<Byte>) {
        SetCostWord(on ? CostWord() | flag : CostWord() & ~flag);
    }
};

using RoadNode = BasicRoadNode<u8>;
using ConstRoadNode = BasicRoadNode<const u8>;
using RoadEdge = BasicRoadEdge<u8>;
using ConstRoadEdge = BasicRoadEdge<const u8>;

}  // namespace mv
