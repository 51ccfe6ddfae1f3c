#pragma once

#include <filesystem>
#include <string>

#include "platform/program_folder.h"

namespace mv::test {

// `path` quoted for the shell.
inline std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

// Links into `home` what maravel-classic needs beside itself to open its sample map: the map
// and its symbol fonts.
inline void LinkClassicProgramFiles(const std::filesystem::path& home) {
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder())) {
        const std::string name = entry.path().filename().string();
        if (name == "li-classic.qmf" || entry.path().extension() == ".ttf")
            std::filesystem::create_symlink(entry.path(), home / name);
    }
}

}  // namespace mv::test
