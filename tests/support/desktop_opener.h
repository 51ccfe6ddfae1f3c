#pragma once

#include <filesystem>
#include <string>

#include "support/file_contents.h"
#include "support/tool_run.h"

namespace mv::test {

// A "PATH=..." assignment for a program's command line that makes the machine have a desktop
// opener (an xdg-open that does nothing, written into `folder`) or have none (`folder` alone on
// the search path), whatever this machine has installed.
inline std::string SearchPathWithOpener(const std::filesystem::path& folder, bool opener) {
    if (!opener) return "PATH=" + ShellQuoted(folder);
    const std::filesystem::path program = folder / "xdg-open";
    WriteFile(program, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return "PATH=" + ShellQuoted(folder) + ":\"$PATH\"";
}

}  // namespace mv::test
