#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/int_types.h"

namespace mv::platform {

// Every byte of a file; nothing when it cannot be opened or read (missing, a folder, a read
// error).
std::optional<std::vector<u8>> ReadWholeFile(const std::string& path);

}  // namespace mv::platform
