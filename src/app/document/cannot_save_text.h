#pragma once

#include <filesystem>
#include <string>

namespace mv {

// "Cannot save <path>" in the user interface's language, as both editions tell a file they
// could not write.
std::u16string CannotSaveText(const std::filesystem::path& path);

}  // namespace mv
