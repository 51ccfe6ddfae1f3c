#pragma once

#include <string>

#include "app/shell/file_version_value.h"

namespace mv::tool {

// The tools are built with the programs, so they answer the programs' version line.
inline std::string ToolVersionLine() {
    std::string line;
    for (const char16_t unit : kFileVersion)
        line += static_cast<char>(unit);  // digits and dots
    return line + '\n';
}

}  // namespace mv::tool
