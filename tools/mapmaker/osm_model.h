#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "mapmaker/geo_types.h"
#include "platform/int_types.h"

namespace mv::mapmaker {

// What the map is made from: the tagged objects of an OpenStreetMap extract with their
// geometry resolved, kept in plain structures so that everything after reading is independent of
// the library that read them.

struct Tag {
    std::string key;
    std::string value;
};
using Tags = std::vector<Tag>;

// The value of `key`, empty when the object has no such tag.
std::string_view TagValue(const Tags& tags, std::string_view key);

struct OsmNode {
    i64 id = 0;
    Position position;
    Tags tags;
};

struct OsmWay {
    i64 id = 0;
    // The way's nodes that have a known position, with those positions, in the way's order.
    std::vector<i64> nodeIds;
    std::vector<Position> points;
    Tags tags;
    // The lowest admin_level of the administrative boundaries that list the way; 0 for none.
    int boundaryLevel = 0;
};

// One outer ring with the inner rings that cut holes into it; every ring ends where it began.
struct Polygon {
    std::vector<Position> outer;
    std::vector<std::vector<Position>> inners;
};

// A closed way or a multipolygon relation assembled into polygons. The id keeps the two apart:
// twice the way's id, or twice the relation's id plus one.
struct OsmArea {
    i64 id = 0;
    std::vector<Polygon> polygons;
    Tags tags;
};

// A member of a relation: 'n' node, 'w' way or 'r' relation, with its role.
struct OsmMember {
    char type = 'n';
    i64 ref = 0;
    std::string role;
};

// A turn restriction relation (type=restriction or restriction:*).
struct OsmRestriction {
    i64 id = 0;
    Tags tags;
    std::vector<OsmMember> members;
};

struct OsmData {
    std::vector<OsmNode> nodes;  // tagged nodes only
    std::vector<OsmWay> ways;    // tagged ways and boundary members
    std::vector<OsmArea> areas;
    std::vector<OsmRestriction> restrictions;
    GeoBox bounds;  // of every node with a position, tagged or not
    // The area the extract was cut to, as its header declares it; empty when it declares none.
    // An extract keeps whole the ways that leave it, so `bounds` can reach far beyond.
    GeoBox declaredBounds;
};

// The area the map shows as a whole: the declared bounds as far as there are nodes in them, or
// every node's box when the extract declares no bounds or none of its nodes lie in them.
GeoBox MapBounds(const OsmData& data);

}  // namespace mv::mapmaker
