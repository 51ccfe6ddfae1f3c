#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace mv::platform {

// The files (not folders) of `folder` whose names begin with `prefix` and end with `suffix`
// without regard to letter case, the two not overlapping: the pattern "PREFIX*SUFFIX". In byte
// order of their names; none when the folder cannot be read.
std::vector<std::filesystem::path> FilesMatchingIgnoringCase(const std::filesystem::path& folder,
                                                             std::u16string_view prefix,
                                                             std::u16string_view suffix);

}  // namespace mv::platform
