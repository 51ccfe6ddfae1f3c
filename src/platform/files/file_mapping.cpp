#include "platform/files/file_mapping.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <limits>
#include <utility>

namespace mv::platform {
namespace {

std::atomic<MappingRefusal> g_refusal{nullptr};

bool Refused(MappingStep step) {
    const MappingRefusal refuse = g_refusal.load();
    return refuse != nullptr && refuse(step);
}

}  // namespace

void SetMappingRefusal(MappingRefusal refuse) {
    g_refusal.store(refuse);
}

FileMapping::FileMapping(FileMapping&& other) noexcept
    : view_(std::exchange(other.view_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      fd_(std::exchange(other.fd_, -1)),
      backing_(std::exchange(other.backing_, Backing::None)),
      scratch_(std::exchange(other.scratch_, {})) {}

FileMapping& FileMapping::operator=(FileMapping&& other) noexcept {
    if (this != &other) {
        Close();
        view_ = std::exchange(other.view_, nullptr);
        size_ = std::exchange(other.size_, 0);
        fd_ = std::exchange(other.fd_, -1);
        backing_ = std::exchange(other.backing_, Backing::None);
        scratch_ = std::exchange(other.scratch_, {});
    }
    return *this;
}

bool FileMapping::CreateScratchFile(const std::filesystem::path& scratch, u64 size) {
    if (Refused(MappingStep::ScratchFile)) return false;
    // Not truncated on open: a file that another program holds must stay as it is.
    const int fd = open(scratch.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    struct stat status {};
    const bool usable = flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &status) == 0 &&
                        S_ISREG(status.st_mode) && ftruncate(fd, 0) == 0 &&
                        posix_fallocate(fd, 0, static_cast<off_t>(size)) == 0;
    if (!usable) {
        close(fd);
        return false;
    }
    fd_ = fd;
    scratch_ = scratch;
    return true;
}

bool FileMapping::Create(const std::filesystem::path& scratch, u64 size) {
    Close();
    if (size == 0 || size > static_cast<u64>(std::numeric_limits<off_t>::max())) return false;
    if (!scratch.empty() && !CreateScratchFile(scratch, size)) scratch_.clear();
    void* view = MAP_FAILED;
    if (!Refused(MappingStep::Map)) {
        // Pages are made at once, not one fault at a time while the graph is read in.
        const int flags =
            fd_ >= 0 ? MAP_SHARED | MAP_POPULATE : MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE;
        view = mmap(nullptr, size, PROT_READ | PROT_WRITE, flags, fd_, 0);
    }
    if (view == MAP_FAILED) {
        if (fd_ >= 0) {
            unlink(scratch_.c_str());
            close(fd_);
        }
        fd_ = -1;
        scratch_.clear();
        return false;
    }
    view_ = static_cast<u8*>(view);
    size_ = size;
    backing_ = fd_ >= 0 ? Backing::ScratchFile : Backing::Anonymous;
    return true;
}

bool FileMapping::Close() {
    if (view_ == nullptr) return false;
    munmap(view_, size_);
    if (fd_ >= 0) {
        // Deleted while still locked, so no other program takes the name over in between.
        unlink(scratch_.c_str());
        close(fd_);
    }
    view_ = nullptr;
    size_ = 0;
    fd_ = -1;
    backing_ = Backing::None;
    scratch_.clear();
    return true;
}

}  // namespace mv::platform
