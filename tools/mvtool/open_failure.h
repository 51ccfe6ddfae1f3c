#pragma once

#include <string>

#include "platform/int_types.h"

namespace mv::tool {

// Tells on standard error, in one line, why the map document (or cell file) at `path` did not
// open with load result `result`, in the words the program tells its user.
void ReportOpenFailure(const std::string& path, i32 result);

// The tool's name as its lines begin: the edition's mvtool.
const char* ToolName();

}  // namespace mv::tool
