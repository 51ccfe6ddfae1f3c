#pragma once

#include <filesystem>
#include <system_error>

namespace mv::test {

// A copy of `program` alone in `folder`: the program's own folder is where its executable lies,
// links resolved, so nothing it ships with is beside the copy.
inline std::filesystem::path LoneProgramCopy(const std::filesystem::path& program,
                                             const std::filesystem::path& folder) {
    const std::filesystem::path copy = folder / program.filename();
    std::filesystem::create_directories(folder);
    std::error_code linked;
    std::filesystem::create_hard_link(program, copy, linked);
    if (linked) std::filesystem::copy_file(program, copy);
    return copy;
}

}  // namespace mv::test
