#include "platform/file_time.h"

#include <sys/stat.h>

namespace mv::platform {

std::optional<SystemTime> FileWriteLocalTime(const std::filesystem::path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return std::nullopt;
    return SystemLocalTimeAt(static_cast<i64>(status.st_mtime));
}

}  // namespace mv::platform
