#pragma once

#include <filesystem>
#include <string_view>

#include "edition_value.h"
#include "platform/window/shell_open.h"

namespace mv {

// The user's manual beside the program: in its "Help" folder, or in the program folder itself
// for the older edition.
inline constexpr std::string_view kUserManualName =
    kEdition == Edition::Classic ? "MaravelManual.htm" : "Help/MaravelManual.htm";

// Where the manual is: the file of that name whatever its letters' case, else the name as it is
// written.
std::filesystem::path UserManualPath();

// The Help command: the manual handed to the desktop's opener, traced as `shell open "NAME"`;
// how it went. Without an opener on this machine it says so in a box ("No program to open PATH").
platform::ShellOpenResult OpenUserManual();

}  // namespace mv
