#pragma once

#include "cellwriter/cell_contents.h"
#include "mapmaker/cell_frame.h"

namespace mv::mapmaker {

// The cell the atlas reads a map's coverage from: its first feature is an area, a ring of four
// lines (north, east, south and west side) around `extent`. The feature has no object, so
// nothing draws it.
cellwriter::CellContents MakeCoverageCell(const GeoBox& extent, const MapProjection& projection);

}  // namespace mv::mapmaker
