#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_descriptor.h"
#include "platform/int_types.h"

namespace mv::platform {

// Every byte of a file; nothing when it cannot be opened or read (missing, a folder, a read
// error).
std::optional<std::vector<u8>> ReadWholeFile(const std::string& path);

// Why ReadRegularFile read nothing.
enum class FileReadFailure { kMissing, kFolder, kNotRegular, kTooLarge, kReadError };

// `path` opened with `flags` (open(2)'s, O_CLOEXEC added) when it is a regular file, created with
// `createMode` under O_CREAT; else nothing held, and `failure` says why. The open does not block,
// so that a FIFO or a device put in the file's place cannot stop the program; the descriptor
// returned blocks as usual. `size` takes the file's size when opened.
FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags,
                               FileReadFailure* failure = nullptr, std::size_t* size = nullptr,
                               unsigned createMode = 0644);

// A regular file open for reading, and its size when opened.
class RegularFile {
public:
    // `path` when it is a regular file of at most `largest` bytes; else nothing, and `failure`
    // says why. Opened without blocking, so that a FIFO or a device put in the file's place
    // cannot stop the reader.
    static std::optional<RegularFile> Open(const std::filesystem::path& path, std::size_t largest,
                                           FileReadFailure* failure = nullptr);
    RegularFile(RegularFile&& other) noexcept : descriptor_(other.descriptor_), size_(other.size_) {
        other.descriptor_ = -1;
    }
    RegularFile& operator=(RegularFile&&) = delete;
    ~RegularFile();

    std::size_t Size() const { return size_; }
    // Reads on until `room` bytes or the file's end: how many, none on a read error.
    std::optional<std::size_t> Read(u8* buffer, std::size_t room);

private:
    RegularFile(int descriptor, std::size_t size) : descriptor_(descriptor), size_(size) {}
    int descriptor_;
    std::size_t size_;
};

// Every byte of `path` when it is a regular file of at most `largest` bytes, as far as its size
// when opened; else nothing, and `failure` says why (RegularFile::Open).
std::optional<std::vector<u8>> ReadRegularFile(const std::filesystem::path& path,
                                               std::size_t largest,
                                               FileReadFailure* failure = nullptr);

}  // namespace mv::platform
