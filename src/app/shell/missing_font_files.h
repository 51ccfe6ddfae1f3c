#pragma once

#include <span>
#include <string>

namespace mv {

// Says that the font files `names` were found neither in the program folder nor beside the
// program, in one message box and one line of the error log: without them the map lacks its
// texts and symbols, which nothing else would tell. Nothing when `names` is empty.
void TellMissingFontFiles(std::span<const std::u16string> names);

}  // namespace mv
