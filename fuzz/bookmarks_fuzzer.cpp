// bookmarks.dat from bytes, in its binary and its text form: read, written again and read back.
// Whatever was read must survive the round: the same number of bookmarks comes back.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/map/context.h"

namespace {

std::filesystem::path TempPath(const char* what) {
    return std::filesystem::temp_directory_path() /
           ("bookmarks_fuzzer." + std::to_string(::getpid()) + "." + what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path input = TempPath("in");
    static const std::filesystem::path output = TempPath("out");
    std::FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr) return 0;
    const bool written = std::fwrite(data, 1, size, file) == size;
    if (std::fclose(file) != 0 || !written) return 0;

    mv::jContext loaded(4.0);
    loaded.LoadBookmarks(input);
    if (loaded.SaveBookmarks(output) == 1) {
        mv::jContext again(4.0);
        if (again.LoadBookmarks(output) != 1 || again.bookmarks.size() != loaded.bookmarks.size()) {
            __builtin_trap();
        }
    }
    std::filesystem::remove(input);
    std::filesystem::remove(output);
    return 0;
}
