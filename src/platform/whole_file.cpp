#include "platform/whole_file.h"

#include <array>
#include <cstdio>
#include <memory>

#include "platform/file_closer.h"

namespace mv::platform {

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

}  // namespace mv::platform
