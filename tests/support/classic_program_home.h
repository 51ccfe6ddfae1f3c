#pragma once

#include <filesystem>
#include <string>

#include "platform/program_folder.h"

namespace mv::test {

// Links what maravel-classic needs beside it from the build's program folder into `home`: the
// older sample map and the symbol fonts (the prompts' wave files stay missing).
inline void LinkClassicProgramFiles(const std::filesystem::path& home) {
    for (const auto& entry : std::filesystem::directory_iterator(platform::ProgramFolder())) {
        const std::string name = entry.path().filename().string();
        if (name == "li-classic.qmf" || entry.path().extension() == ".ttf")
            std::filesystem::create_symlink(entry.path(), home / name);
    }
}

}  // namespace mv::test
