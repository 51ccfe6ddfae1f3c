#pragma once

#include "cellwriter/cell_contents.h"

namespace mv::cellwriter {

// A cell of the older edition's grid system, for tests: origin latitude 0.5 and longitude 0.6
// radians, 1000 units of northing to a degree of latitude and 2000 of easting to a degree of
// longitude, scale 1:25000, datum name "W84", bounds (-2000, -1000) to (4000, 2000).
// Points: 1 the origin (0, 0), 2 a degree east (2000, 0), 3 a degree north (0, 1000), 4 a
// quarter of a degree south-west (-500, -250), 5 beyond the north pole (0, 100000). Line 1 runs
// through the first four points, line 2 is empty. One object of class 1651 on a feature for each
// point.
CellContents MakeGridCell();

}  // namespace mv::cellwriter
