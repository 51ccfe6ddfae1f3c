#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mv::platform {

// The most faces of one font file that are looked at: a collection of more is cut there.
inline constexpr long kMostFacesInFontFile = 64;

// The family (name 1 of the file's name table) of every scalable face that FreeType opens in the
// file, in the file's order; a face without a family name is left out. Empty when the file
// cannot be opened or holds no such face.
std::vector<std::u16string> ReadFontFamilies(const std::filesystem::path& file);

}  // namespace mv::platform
