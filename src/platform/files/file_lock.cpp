#include "platform/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace mv::platform {
namespace {

// Writers that keep replacing the file could keep a waiter from ever holding the one in place;
// after this many tries it goes on with the lock it holds.
constexpr int kLockTries = 100;

bool NamesLockedFile(const std::filesystem::path& file, int descriptor) {
    struct stat locked {};
    struct stat named {};
    return ::fstat(descriptor, &locked) == 0 && ::stat(file.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

}  // namespace

ExclusiveFileLock::ExclusiveFileLock(const std::filesystem::path& file, mode_t mode) {
    for (int tries = 0; tries < kLockTries; ++tries) {
        // Read access is enough for the lock; without blocking, a FIFO in the file's place
        // cannot stop the opening.
        FileDescriptor opened(
            ::open(file.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, mode));
        if (!opened.IsOpen()) return;
        int locked = 0;
        do {
            locked = ::flock(opened.Get(), LOCK_EX);
        } while (locked != 0 && errno == EINTR);
        if (locked != 0) return;
        descriptor_ = std::move(opened);
        if (NamesLockedFile(file, descriptor_.Get())) return;
    }
}

}  // namespace mv::platform
