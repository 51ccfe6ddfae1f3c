#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/files/file_closer.h"

namespace mv::platform {
namespace {

std::optional<std::vector<u8>> Failed(FileReadFailure why, FileReadFailure* failure) {
    if (failure != nullptr) *failure = why;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<u8>> ReadWholeFile(const std::string& path) {
    // Plain C I/O: a standard stream throws when it is asked to read a folder.
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::vector<u8> bytes;
    std::array<u8, 65536> chunk;
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file.get())) > 0)
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<long>(got));
    if (std::ferror(file.get()) != 0) return std::nullopt;
    return bytes;
}

FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags,
                               FileReadFailure* failure, std::size_t* size, unsigned createMode) {
    const auto fail = [failure](FileReadFailure why) {
        if (failure != nullptr) *failure = why;
        return FileDescriptor();
    };
    FileDescriptor file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, createMode));
    if (!file.IsOpen()) {
        return fail(errno == ENOENT || errno == ENOTDIR ? FileReadFailure::kMissing
                    : errno == EISDIR                   ? FileReadFailure::kFolder
                    : errno == ENXIO                    ? FileReadFailure::kNotRegular
                                                        : FileReadFailure::kReadError);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) return fail(FileReadFailure::kReadError);
    if (S_ISDIR(status.st_mode)) return fail(FileReadFailure::kFolder);
    if (!S_ISREG(status.st_mode)) return fail(FileReadFailure::kNotRegular);
    const int statusFlags = ::fcntl(file.Get(), F_GETFL);
    if ((flags & O_NONBLOCK) == 0 &&
        (statusFlags < 0 || ::fcntl(file.Get(), F_SETFL, statusFlags & ~O_NONBLOCK) != 0)) {
        return fail(FileReadFailure::kReadError);
    }
    if (size != nullptr) *size = static_cast<std::size_t>(status.st_size);
    return file;
}

std::optional<RegularFile> RegularFile::Open(const std::filesystem::path& path, std::size_t largest,
                                             FileReadFailure* failure) {
    std::size_t size = 0;
    FileDescriptor opened = OpenRegularFile(path, O_RDONLY, failure, &size);
    if (!opened.IsOpen()) return std::nullopt;
    if (size > largest) {
        if (failure != nullptr) *failure = FileReadFailure::kTooLarge;
        return std::nullopt;
    }
    return RegularFile(opened.Release(), size);
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::size_t> RegularFile::Read(u8* buffer, std::size_t room) {
    std::size_t done = 0;
    while (done < room) {
        const ssize_t got = ::read(descriptor_, buffer + done, room - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::vector<u8>> ReadRegularFile(const std::filesystem::path& path,
                                               std::size_t largest, FileReadFailure* failure) {
    std::optional<RegularFile> file = RegularFile::Open(path, largest, failure);
    if (!file) return std::nullopt;
    std::vector<u8> bytes(file->Size());
    const std::optional<std::size_t> got = file->Read(bytes.data(), bytes.size());
    if (!got) return Failed(FileReadFailure::kReadError, failure);
    bytes.resize(*got);
    return bytes;
}

}  // namespace mv::platform
