#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// The process's font families: at start the ones the device serves with DejaVu Sans ("DejaVu
// Sans", "Tahoma", "Arial"), then those of the font files added while the program runs. A Font
// whose face name is the family of an added file draws with that file. Safe on any thread.

// Adds the families of the TrueType file at `path` (a UTF-16 file path) and answers how many
// faces it added; 0, adding nothing, when the file cannot be opened or holds no scalable face
// with a family name. Adding a file again adds nothing more but has to be taken back again.
i32 AddFontResource(std::u16string_view path);

// Takes back one addition of the file at `path` (the same text as added); the last one forgets
// its families. False when the file was not added.
bool RemoveFontResource(std::u16string_view path);

// Answers of a family-enumeration callback: 0 stops the enumeration.
using FontFamilyCallback = std::function<i32(std::u16string_view family)>;

// Calls `onFamily` for each known family named `family` (letter case ignored), or for every
// known family when `family` is empty, until a call answers 0. Answers the last call's answer,
// or 1 when there was none. The context is the device's and chooses nothing here.
i32 EnumFontFamilies(HDC dc, std::u16string_view family, const FontFamilyCallback& onFamily);

// The file that serves the family of an added font (letter case ignored); the first added
// wins. Nothing for the device's own families and unknown ones.
std::optional<std::filesystem::path> AddedFontFile(std::u16string_view family);

}  // namespace mv::platform
