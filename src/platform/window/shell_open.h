#pragma once

#include <filesystem>

namespace mv::platform {

enum class ShellOpenResult {
    kOpened,
    kNoFile,    // the file is not there
    kNoOpener,  // no xdg-open on $PATH: nothing on this machine opens a file in its application
    kNotOpened  // no display ($MARAVEL_VIDEO=headless), or the opener could not be started
};

// Opens `file` in the desktop's application for it (xdg-open, found on $PATH) and does not wait
// for it: the file is the opener's one argument, and no shell reads it. Nothing is opened without
// a display.
ShellOpenResult ShellOpen(const std::filesystem::path& file);

}  // namespace mv::platform
