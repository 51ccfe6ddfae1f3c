#pragma once

#include <filesystem>
#include <optional>

namespace mv::platform {

// The file that draws text of a style. Every face name the program uses ("Tahoma", "Arial", in
// any case) and any other is served by DejaVu Sans: it is found beside the program, in the usual
// font folders, or through fc-match when one is installed. A style whose own file is missing
// falls back to the plain one. Nothing when no font file is found at all.
std::optional<std::filesystem::path> FindFontFile(bool bold, bool italic);

}  // namespace mv::platform
