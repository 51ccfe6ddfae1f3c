#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mv {

// Says that the font files `names` were found neither in the program folder nor beside the
// program, in one message box and one line of the error log: without them the map lacks its
// texts and symbols, which nothing else would tell. Nothing when `names` is empty.
void TellMissingFontFiles(std::span<const std::u16string> names);
// Says so, as a missing font file is said, of the font file `name` that was found and could not
// be read: cut short, damaged, or too large for the memory left.
void TellUnreadableFontFile(std::u16string_view name);
// Says that the language pack files at `paths` could not be read, in one box and one line of the
// error log: the menus and texts they hold come from the copies shipped with the program when
// there are any, else they are missing. Nothing when `paths` is empty.
void TellUnreadablePackFiles(std::span<const std::u16string> paths);

}  // namespace mv
