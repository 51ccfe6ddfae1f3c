#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace mv::test {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file with exactly `bytes`.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Changes byte `at` of the first member of the zip archive at `path`, a member stored
// uncompressed, and leaves its checksum as it was: an archive damaged where only the checksum
// tells.
inline void ChangeFirstStoredMemberByte(const std::filesystem::path& path, std::size_t at) {
    std::string zip = ReadFile(path);
    const auto u16At = [&](std::size_t offset) {
        return static_cast<std::size_t>(static_cast<unsigned char>(zip.at(offset)) |
                                        static_cast<unsigned char>(zip.at(offset + 1)) << 8);
    };
    // The local header is 30 bytes, then the member's name and extra field, then its data.
    zip.at(30 + u16At(26) + u16At(28) + at) ^= 1;
    WriteFile(path, zip);
}

}  // namespace mv::test
