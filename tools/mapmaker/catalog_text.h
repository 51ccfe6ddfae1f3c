#pragma once

#include <string>
#include <vector>

#include "mapmaker/cell_plan.h"

namespace mv::mapmaker {

// What the Catalog says about the map as a whole.
struct CatalogInfo {
    std::string title;      // at most 31 characters are kept by readers
    std::string copyright;  // at most 63
    i32 scale = 0;          // the compilation scale denominator
    u16 version = 1;
    std::string coverageMember;
    std::vector<std::string> styleMembers;
    GeoBox extent;
};

// The Catalog member: the directives, the map's extent, then one line per cell ("flags and
// member, north, west, south, east, minScale, maxScale, drawOrder", and the layer in angle
// brackets). Lines end with LF; texts are written as given, so they must be in code page 1252.
std::string CatalogText(const CatalogInfo& info, const std::vector<CellPlan>& cells);

}  // namespace mv::mapmaker
