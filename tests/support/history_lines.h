#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/file_contents.h"

namespace mv::test {

// The lines of the History.txt in `folder` without their time stamps and line ends.
inline std::vector<std::string> HistoryLines(const std::filesystem::path& folder) {
    constexpr std::size_t kStampLength = 15;  // "MM.DD hh:mm:ss "
    std::vector<std::string> lines;
    const std::string text = ReadFile(folder / "History.txt");
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(
            text.substr(std::min(at + kStampLength, end), end - std::min(at + kStampLength, end)));
        at = end + 2;
    }
    return lines;
}

}  // namespace mv::test
