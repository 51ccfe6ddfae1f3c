#include "platform/time/file_time.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>

namespace mv::platform {

std::optional<SystemTime> FileWriteLocalTime(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return SystemLocalTimeAt(static_cast<i64>(status.st_mtime));
}

bool SetFileTimes(const std::filesystem::path& path, i64 seconds) {
    const timespec instant{static_cast<time_t>(seconds), 0};
    const std::array<timespec, 2> times{instant, instant};
    return utimensat(AT_FDCWD, path.c_str(), times.data(), 0) == 0;
}

}  // namespace mv::platform
