#pragma once

#include "mapmaker/cell_builder.h"
#include "mapmaker/map_features.h"

namespace mv::mapmaker {

// Adds a feature's geometry, its object (class, name, scale limits, style, and for symbols and
// names their text and how it is written) and the feature entry that joins them. A point is a
// point feature, a line a line feature (one line for all the objects drawn along it), an area a
// reference list of one area per ring (outer first), so that the area renderer fills it with
// its holes. `hiddenAtMost` > 0 hides the object at scales up to that denominator. False when
// nothing of the geometry was left in the cell's plane.
bool AddMapFeature(CellBuilder& builder, const MapFeature& feature, i32 hiddenAtMost);

}  // namespace mv::mapmaker
