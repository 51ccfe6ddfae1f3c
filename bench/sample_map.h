#pragma once

#include <filesystem>

#include "platform/files/program_folder.h"

namespace mv::bench {

// The sample map the build makes beside the programs.
inline std::filesystem::path SampleMapPath() {
    return platform::ProgramRelativePath("liechtenstein.qmf");
}

}  // namespace mv::bench
