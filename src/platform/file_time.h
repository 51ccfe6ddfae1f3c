#pragma once

#include <filesystem>
#include <optional>

#include "platform/clock.h"

namespace mv::platform {

// When the file at `path` was last written, in the system's local time; none when there is no
// such file.
std::optional<SystemTime> FileWriteLocalTime(const std::filesystem::path& path);

}  // namespace mv::platform
