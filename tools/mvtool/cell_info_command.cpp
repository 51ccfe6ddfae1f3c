// mvtool cell-info: reads one cell, from a file or an archive member, and prints its tables.
#include "cell_reading.h"
#include "commands.h"

namespace mv::tool {

int RunCellInfo(Arguments& args) {
    const CellSource source = TakeCellInfoArguments(args);
    jChart chart;
    return PrintCellInfo(chart, source) ? 0 : 1;
}

}  // namespace mv::tool
