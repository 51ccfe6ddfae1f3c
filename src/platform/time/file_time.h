#pragma once

#include <filesystem>
#include <optional>

#include "platform/time/clock.h"

namespace mv::platform {

// When the file at `path` was last written, in the system's local time; none when there is no
// such file.
std::optional<SystemTime> FileWriteLocalTime(const std::filesystem::path& path);

// Sets the file's access and write times to the instant `seconds` since 1970-01-01 00:00:00
// UTC; false when the system refused.
bool SetFileTimes(const std::filesystem::path& path, i64 seconds);

}  // namespace mv::platform
