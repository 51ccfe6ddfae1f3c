#pragma once

#include <climits>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "support/scoped_env.h"

namespace mv::test {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("maravel-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A file whose path is as long as a path can be, deep below `folder`: it can be made, read and
// written in place, but the longer name of an atomic write's temporary does not fit beside it, so
// every such write fails, whoever runs the test.
inline std::filesystem::path NoRoomBeside(const std::filesystem::path& folder) {
    constexpr std::size_t kLongestPath = PATH_MAX - 1;
    const std::string name = "file";
    std::filesystem::path deep = folder;
    while (deep.string().size() + 1 + NAME_MAX + 1 + name.size() < kLongestPath)
        deep /= std::string(200, 'd');
    deep /= std::string(kLongestPath - deep.string().size() - 2 - name.size(), 'e');
    std::filesystem::create_directories(deep);
    return deep / name;
}

// Makes `folder` the program folder for the life of the object ($MARAVEL_HOME), so that files
// the program writes beside itself land in a test's own folder; no folder unsets it.
class ScopedProgramHome {
public:
    explicit ScopedProgramHome(const std::optional<std::filesystem::path>& folder)
        : home_("MARAVEL_HOME", folder ? std::optional(folder->string()) : std::nullopt) {}

private:
    ScopedEnv home_;
};

}  // namespace mv::test
