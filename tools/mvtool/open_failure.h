#pragma once

#include <string>

#include "platform/int_types.h"

namespace mv::tool {

// Tells on standard error, in one line, why the map document at `path` did not open with load
// result `result`, in the words the program tells its user.
void ReportOpenFailure(const std::string& path, i32 result);

}  // namespace mv::tool
