#pragma once

#include <filesystem>

namespace mv::platform {

// Opens `file` in the desktop's application for it (xdg-open, found on $PATH) and does not wait
// for it: the file is the opener's one argument, and no shell reads it. Nothing is opened without
// a display ($MARAVEL_VIDEO=headless). False when no opener was started.
bool ShellOpen(const std::filesystem::path& file);

}  // namespace mv::platform
