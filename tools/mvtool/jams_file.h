#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::tool {

// The lines "LINE FORWARD REVERSE" of a jams file (whole numbers; LINE a road line of the routing
// cell, a negative value no jam in that direction; '#' starts a comment).
struct JamsFile {
    std::vector<u32> roads;
    std::vector<i32> forward;
    std::vector<i32> reverse;
};
// None, with one line on standard error, when the file cannot be read or a line is malformed.
std::optional<JamsFile> ReadJamsFile(const std::string& path);

}  // namespace mv::tool
