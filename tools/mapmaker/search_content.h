#pragma once

#include <map>
#include <string>
#include <vector>

#include "cellwriter/zip_writer.h"
#include "mapmaker/osm_model.h"
#include "mapmaker/road_network.h"

namespace mv::mapmaker {

// What the map's search finds: named road ways as streets, points of interest with their kind,
// house numbers by street, places and peaks as lists.

// A named road way; the routing cell gives it a line object over the road's own lines.
struct StreetWay {
    i64 wayId = 0;
    std::u16string name;
};
// A point of interest: its name and its kind in English ("Fuel", "Post office").
struct SearchPoint {
    std::u16string name;
    std::u16string type;
    Position at;
};
struct SearchContent {
    std::vector<StreetWay> streets;
    std::vector<SearchPoint> points;
};

// The named road ways among `roads`, in the order of the data's ways, and the points of interest
// of the signed kinds, supermarkets and museums: nodes, and areas at the centre of their outline.
// A point is named by its name, else its brand, else its operator; one without any is left out.
SearchContent CollectSearchContent(const OsmData& data, const std::vector<RoadLine>& roads);

// Street name -> the lowest feature number of the routing cell that names it as a street.
using StreetKeys = std::map<std::u16string, u32>;

// The "address" member: per street of `keys` with houses, keyed by its feature number, the
// houses of nodes and buildings whose addr:street names it, in natural order of their numbers
// (2, 2a, 10): f32 latitude and longitude in radians, then the number in code page 1252 and a
// NUL.
std::vector<u8> AddressMember(const OsmData& data, const StreetKeys& keys);

// Orders house numbers as people count them: runs of digits by value, the rest by character.
bool HouseNumberBefore(std::string_view a, std::string_view b);

// The list "places" (named cities, towns, villages, suburbs, hamlets and localities) and the
// list of named peaks with their heights, in code page 1252; '|', '^' and line breaks in names
// become blanks.
std::string PlacesList(const OsmData& data);
std::string PeaksList(const OsmData& data);

}  // namespace mv::mapmaker
