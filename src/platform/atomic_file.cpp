#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/file_descriptor.h"

namespace mv::platform {
namespace {

// Writes `contents` to a new file of a unique name beside `file` and returns that name, or an
// empty path when it cannot be made or written whole (then nothing is left behind). Two writers
// of one file, even from two programs, never share a temporary file.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view contents,
                                     FileDurability durability) {
    std::string name = file.string() + ".XXXXXX";
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) return {};
    const bool written = ::fchmod(descriptor, 0644) == 0 &&
                         WriteAllBytes(descriptor, contents.data(), contents.size()) &&
                         (durability == FileDurability::kUnsynced || ::fsync(descriptor) == 0);
    if (::close(descriptor) == 0 && written) return name;
    ::unlink(name.c_str());
    return {};
}

// Makes the rename itself durable; a folder that cannot be synced still holds the new file.
void SyncFolder(const std::filesystem::path& folder) {
    const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
    const int descriptor = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view contents,
                         FileDurability durability) {
    const std::filesystem::path temporary = WriteTemporary(file, contents, durability);
    if (temporary.empty()) return false;
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (durability == FileDurability::kSynced) SyncFolder(file.parent_path());
    return true;
}

}  // namespace mv::platform
