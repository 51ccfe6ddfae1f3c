#pragma once

#include <string>
#include <vector>

#include "mapmaker/osm_model.h"
#include "mapmaker/portrayal.h"

namespace mv::mapmaker {

enum class Shape : u8 { Point, Line, Area };

// One object of the map, classified and ready for a cell: a point, a line, or an area of one
// outer ring followed by its inner rings (rings end where they begin).
struct MapFeature {
    Portrayal portrayal;
    Shape shape = Shape::Point;
    i64 sourceId = 0;     // the OpenStreetMap id (for areas, the assembled area's id)
    u32 sequence = 0;     // which piece of the source object, when it was cut
    std::u16string name;  // the object's name, or the text of a label that writes a name
    std::vector<std::vector<Position>> parts;

    GeoBox Box() const;
};

// The order features are drawn in: by group, then by rank, then by source and piece. Every map
// made from the same data has its features in the same order.
bool DrawsBefore(const MapFeature& a, const MapFeature& b);

// The features of the data that the map shows, in drawing order.
std::vector<MapFeature> CollectFeatures(const OsmData& data);

}  // namespace mv::mapmaker
