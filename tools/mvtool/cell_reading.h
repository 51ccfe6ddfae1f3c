#pragma once

#include <string>
#include <string_view>

#include "core/map/cells/chart.h"
#include "tool_options/arguments.h"

namespace mv::tool {

// Where a command reads its cell: a file, or a member of an archive when `member` is not empty.
struct CellSource {
    std::string path;
    std::string member;
};

// cell-info's arguments, CELL or ARCHIVE MEMBER, and nothing after them.
CellSource TakeCellInfoArguments(Arguments& args);

// Loads the cell; the reader's result. A cell that does not load is said in one line on standard
// error: why the file or archive does not open, a missing member, a damaged one. An archive that
// cannot be opened gives 1, as a missing member does.
u32 LoadCell(jChart& chart, const CellSource& source);

// Loads the cell and prints the lines of cell-info: the result, then for a loaded cell the
// counts of its tables, its body size, datum and scale, and each object's class and attribute
// count. Whether the cell was loaded.
bool PrintCellInfo(jChart& chart, const CellSource& source);

}  // namespace mv::tool
