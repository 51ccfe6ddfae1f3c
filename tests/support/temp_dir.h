#pragma once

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

// A file in `folder` whose name is as long as a name can be: nothing can be added to it, so the
// temporary file of an atomic write cannot be made beside it, whoever runs the test.
inline std::filesystem::path LongestName(const std::filesystem::path& folder) {
    return folder / std::string(255, 'n');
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
