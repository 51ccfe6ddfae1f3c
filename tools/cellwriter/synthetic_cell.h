#pragma once

#include "cellwriter/cell_contents.h"

namespace mv::cellwriter {

// A cell of `lineCount` lines of `pointsPerLine` points each, with one area per ten lines, one
// reference list, objects with names, numbers and bytes, and a feature for every point, line,
// area and list, all drawn from a fixed seed: the same arguments give the same cell.
CellContents MakeSyntheticCell(u32 seed, u32 lineCount, u32 pointsPerLine);

}  // namespace mv::cellwriter
