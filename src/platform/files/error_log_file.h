#pragma once

#include <string_view>

namespace mv::platform {

// Appends `line` and a newline to the error log beside the program ("<program>.errors.txt").
// The file is opened and closed for every line so that nothing is lost when the program dies,
// and lines from different threads never interleave. When the file cannot be opened the line
// is dropped: there is nowhere left to report it.
void AppendErrorLogLine(std::string_view line);

}  // namespace mv::platform
