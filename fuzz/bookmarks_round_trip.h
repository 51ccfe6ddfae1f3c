#pragma once

// bookmarks.dat from bytes, read by the engine the target links: whatever was read must survive
// being written and read again, the same number of bookmarks coming back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/map/context/context.h"

namespace mv::fuzz {

// The files of target `name`, one pair per fuzzing process.
inline std::filesystem::path BookmarksTempPath(const char* name, const char* what) {
    return std::filesystem::temp_directory_path() /
           (std::string(name) + "." + std::to_string(::getpid()) + "." + what);
}

inline void CheckBookmarksRoundTrip(const char* name, const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path input = BookmarksTempPath(name, "in");
    static const std::filesystem::path output = BookmarksTempPath(name, "out");
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr) return;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return;

    jContext loaded(4.0);
    loaded.LoadBookmarks(input);
    if (loaded.SaveBookmarks(output) == 1) {
        jContext again(4.0);
        if (again.LoadBookmarks(output) != 1 || again.bookmarks.size() != loaded.bookmarks.size())
            __builtin_trap();
    }
    std::filesystem::remove(input);
    std::filesystem::remove(output);
}

}  // namespace mv::fuzz
