#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/context/coverage.h"

namespace mv {

// The Atlas setting: the paths of the atlas's documents from the first to the last, joined by
// "|", so that the next start selects them in the same order; empty for no documents.
std::u16string AtlasSettingText(const CoverageArray& coverage);

// The paths of an Atlas setting, in order: the text cut at each "|" (a text ending with "|"
// gives an empty last path). None for an empty text.
std::vector<std::filesystem::path> AtlasPaths(std::u16string_view text);

}  // namespace mv
