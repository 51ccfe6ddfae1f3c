#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "app/shell/file_version_value.h"

namespace mv::tool {

// The tools are built with the programs, so they answer the programs' version line.
inline std::string ToolVersionLine() {
    std::string line;
    for (const char16_t unit : kFileVersion)
        line += static_cast<char>(unit);  // digits and dots
    return line + '\n';
}

// A command line that asks about the tool rather than for its work: "--help" prints `help` on
// standard output and "--version" the version line, each answering 0; any other command line
// gets none and is the tool's to run.
inline std::optional<int> AnswerAboutTool(int argc, char** argv, std::string_view help) {
    if (argc != 2) return std::nullopt;
    const std::string_view word = argv[1];
    if (word == "--help") {
        std::fwrite(help.data(), 1, help.size(), stdout);
        return 0;
    }
    if (word == "--version") {
        std::fputs(ToolVersionLine().c_str(), stdout);
        return 0;
    }
    return std::nullopt;
}

}  // namespace mv::tool
