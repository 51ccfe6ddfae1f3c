#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace mv::test {

// Sends the error log into a fresh program folder for the life of the object and reads it back.
class ErrorLogCapture {
public:
    ErrorLogCapture() : home_(folder_.path()) {}

    const std::filesystem::path& folder() const { return folder_.path(); }

    // The whole log file as written; empty when nothing was logged.
    std::string Contents() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".errors.txt")) {
                std::ifstream file(entry.path(), std::ios::binary);
                std::ostringstream text;
                text << file.rdbuf();
                return text.str();
            }
        }
        return {};
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream text(Contents());
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }

private:
    TempDir folder_;
    ScopedProgramHome home_;
};

}  // namespace mv::test
