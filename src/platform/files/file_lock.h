#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/files/file_descriptor.h"

namespace mv::platform {

// An advisory lock on a file that several processes read, change and replace by renaming a new
// file over it: each waits for the one before and then reads what that one wrote. A file
// replaced while the lock was awaited is locked anew, so the lock is always on the file the path
// names. A missing file is created empty with `mode`. Released when the lock goes.
class ExclusiveFileLock {
public:
    ExclusiveFileLock(const std::filesystem::path& file, mode_t mode);
    // False when the file could be neither opened nor created (a read-only folder, a folder of
    // that name): nobody else can replace it then either.
    bool held() const { return descriptor_.IsOpen(); }

private:
    FileDescriptor descriptor_;
};

}  // namespace mv::platform
