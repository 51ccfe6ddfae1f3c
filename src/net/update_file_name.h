#pragma once

#include <string>
#include <string_view>

namespace mv {

// True when a file name a server sent may be saved in the program folder: a plain name (no
// folder parts, drive or controls; not "", "." or ".."; at most 255 bytes on disk) that names
// none of the program's own files (the program, its settings, the network log, the monitoring
// store, the bookmarks, the error log), in any case.
bool IsSavableUpdateName(std::u16string_view name);

// The open map's name as update files carry it: the map path's file name less its extension.
std::u16string UpdateMapName(std::u16string_view mapPath);

// Whether an update file named `name` is `mapName` followed by `suffix` (".jam"), in any case.
bool IsUpdateFileOfMap(std::u16string_view name, std::u16string_view mapName,
                       std::u16string_view suffix);

}  // namespace mv
