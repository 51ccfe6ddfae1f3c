#include "platform/files/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/failure_countdown.h"
#include "platform/files/file_descriptor.h"

namespace mv::platform {
namespace {

// Every temporary is named so, whatever the file's name: a name at the longest a folder allows
// still has room for its temporary, and what a killed writer left is known as ours.
constexpr std::string_view kTemporaryPrefix = ".maravel-";
constexpr std::string_view kTemporaryPattern = "XXXXXX";
// As many links as the system itself follows before it gives up.
constexpr int kLongestLinkChain = 40;
// A cleaner that took a fresh temporary before its writer locked it makes the writer start over.
constexpr int kTemporaryTries = 4;

FailureCountdown refusedClose;

// The file that `file` names once its symbolic links are followed; a link to nowhere names the
// file it would make. Nothing for a link to anything but a regular file: a device, a FIFO, a
// socket or a folder is not the user's file, and renaming over it would put the file in the
// place of a device of the whole machine.
std::optional<std::filesystem::path> FollowLinks(std::filesystem::path file) {
    bool followed = false;
    for (int link = 0; link < kLongestLinkChain; ++link) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) break;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) break;
        file = target.is_absolute() ? target : file.parent_path() / target;
        followed = true;
    }
    if (!followed) return file;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (status.type() == std::filesystem::file_type::not_found ||
        status.type() == std::filesystem::file_type::regular) {
        return file;
    }
    return std::nullopt;
}

// A writer holds a lock on its temporary until the rename, and the system lets the lock go when
// the writer dies: a temporary that can be locked is one a killed writer left.
void RemoveLeftTemporaries(const std::filesystem::path& folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(folder.c_str()), ::closedir);
    if (!entries) return;
    while (const dirent* entry = ::readdir(entries.get())) {
        if (!IsAtomicWriteTemporaryName(entry->d_name)) continue;
        const FileDescriptor left(::openat(::dirfd(entries.get()), entry->d_name,
                                           O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
        struct stat status {};
        if (left.IsOpen() && ::fstat(left.Get(), &status) == 0 && S_ISREG(status.st_mode) &&
            ::flock(left.Get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(::dirfd(entries.get()), entry->d_name, 0);
        }
    }
}

// A new temporary in `folder`, locked by its writer, and its name; nothing when none can be made.
FileDescriptor MakeTemporary(const std::filesystem::path& folder, std::string& name) {
    for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
        name = (folder / kTemporaryPrefix).string() + std::string(kTemporaryPattern);
        FileDescriptor temporary(::mkostemp(name.data(), O_CLOEXEC));
        if (!temporary.IsOpen()) return {};
        // Where the file system keeps no locks, no cleaner can lock a temporary either.
        if (::flock(temporary.Get(), LOCK_EX) != 0) return temporary;
        struct stat status {};
        if (::fstat(temporary.Get(), &status) != 0 || status.st_nlink > 0) return temporary;
    }
    return {};
}

// The permissions the written file takes: those it has, or those of `access` for a new one.
mode_t ModeOf(const std::filesystem::path& file, NewFileAccess access) {
    struct stat status {};
    if (::stat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 07777;
    return access == NewFileAccess::kOwnerOnly ? 0600 : 0644;
}

// Closes the temporary; false when the system refused it, which some file systems do only here for
// contents that never reached the disk.
bool CloseTemporary(FileDescriptor& written) {
    const bool closed = written.Reset();
    return !refusedClose.Fails() && closed;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.IsOpen()) ::fsync(descriptor.Get());
}

}  // namespace

void FailTemporaryClose(int closesBefore) {
    refusedClose.Arm(closesBefore);
}

bool IsAtomicWriteTemporaryName(std::string_view name) {
    return name.size() == kTemporaryPrefix.size() + kTemporaryPattern.size() &&
           name.starts_with(kTemporaryPrefix);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileDurability durability) {
    return WriteFileAtomically(file, contents, durability, NewFileAccess::kEveryone);
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileDurability durability, NewFileAccess access) {
    const std::optional<std::filesystem::path> followed = FollowLinks(file);
    if (!followed) return false;
    const std::filesystem::path& target = *followed;
    const std::filesystem::path folder =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    RemoveLeftTemporaries(folder);
    std::string temporary;
    FileDescriptor written = MakeTemporary(folder, temporary);
    if (!written.IsOpen()) return false;
    // A second descriptor keeps the lock until the temporary has its final name, so that no
    // cleaner takes it, while the first one's close reports what the system could not write.
    const FileDescriptor lock(::fcntl(written.Get(), F_DUPFD_CLOEXEC, 0));
    const bool whole = lock.IsOpen() && ::fchmod(written.Get(), ModeOf(target, access)) == 0 &&
                       WriteAllBytes(written.Get(), contents.data(), contents.size()) &&
                       (durability == FileDurability::kUnsynced || ::fsync(written.Get()) == 0);
    if (!CloseTemporary(written) || !whole || std::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == FileDurability::kSynced) SyncFolder(folder);
    return true;
}

}  // namespace mv::platform
