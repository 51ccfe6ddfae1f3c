#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

class jContext;

// The correction files of a map: the user's road edits and the product's corrections.
inline constexpr std::u16string_view kUserEditName = u"user.upd";
inline constexpr std::u16string_view kProductEditName = u"prod.upd";

// The correction file `name` ("user.upd", "prod.upd") of the map at `path`: the path up to and
// including the last dot of its file name, then `name`; a file name without a dot gets one.
std::u16string EditFilePath(std::u16string_view path, std::u16string_view name);

// The file name of `path` in the program folder, where the update service leaves its files.
std::filesystem::path InProgramFolder(std::u16string_view path);

// The correction files of the map at `documentPath` applied to the routing chart just loaded:
// the product's beside the map, else beside the program, then the user's. The product file's
// date; 0 or less when none was read.
i64 LoadMapRoadEdits(jContext& context, std::u16string_view documentPath);

}  // namespace mv
