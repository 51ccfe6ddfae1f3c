#pragma once

#include <string>
#include <vector>

#include "cellwriter/cell_contents.h"
#include "mapmaker/cell_frame.h"
#include "mapmaker/map_edition.h"
#include "mapmaker/map_features.h"

namespace mv::mapmaker {

// A Catalog name holds at most this many characters, flags included.
constexpr std::size_t kMaxCatalogName = 27;
// Readers refuse cells whose body needs 2^24 bytes or more.
constexpr u64 kMaxBodySize = (u64{1} << 24) - 1;

// How the map is cut into cells.
struct CellSettings {
    MapProjection projection;
    f64 tileDegrees = 0.05;         // side of the detailed cells' tiles
    i32 detailMaxScale = 100000;    // detailed cells up to this scale, the overview above it
    i32 countryMinScale = 200000;   // the overview up to this scale, the country's cell above it
    i32 buildingMaxScale = 25000;   // buildings' cells up to this scale
    f64 overviewTolerance = 100.0;  // plane units a line of the overview may stray: 10 m
    f64 overviewMinArea = 50000.0;  // square metres an area needs to be in the overview
    // A pixel of the country's scales is 53 m or more: thinner lines and smaller areas would look
    // no different there, and take far longer to draw.
    f64 countryTolerance = 500.0;    // plane units a line of the country's cell may stray: 50 m
    f64 countryMinArea = 250000.0;   // square metres (some 90 pixels) an area needs to be in it
    u64 maxBodySize = kMaxBodySize;  // a cell with a larger body is cut in two
    MapEdition edition = MapEdition::Current;  // whose portrayal draws the cells' objects
};

// One cell of the map with its Catalog line.
struct CellPlan {
    std::string flags;   // '@' marks the routing cell
    std::string member;  // the archive member that holds the cell
    GeoBox extent;       // of its contents, rounded outward to the printed precision
    i32 minScale = 0;    // shown above this scale denominator ...
    i32 maxScale = 0;    // ... and up to this one; 0 = no upper limit
    i16 drawOrder = 0;
    std::string layer;  // the layer's name, empty for none
    cellwriter::CellContents contents;
};

// What the cells made from one set of features have in common.
struct CellTemplate {
    std::string member;
    i32 minScale = 0;
    i32 maxScale = 0;
    i16 drawOrder = 0;
    std::string layer;
    i32 hiddenAtMost = 0;  // attribute 132 of every object, 0 for none
    f64 tolerance = 0.0;   // line thinning, plane units
    bool grid = false;     // in the older edition's grid system rather than the projection
};

// Adds the cell of `features` (in drawing order) to `cells`. When its body would reach the
// readers' limit, the features are halved by where they lie along the longer side of their box,
// and each half becomes a cell of its own, its member name followed by 'a' or 'b'. Nothing is
// added when no feature is left in the plane. Throws MapError when a single feature is too large
// or the name grows too long for the Catalog.
void PlanCells(const CellTemplate& cell, std::vector<const MapFeature*> features,
               const CellSettings& settings, std::vector<CellPlan>& cells);

}  // namespace mv::mapmaker
