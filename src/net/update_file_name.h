#pragma once

#include <string>
#include <string_view>

namespace mv {

// True when a file name a server sent may be saved in the program folder: a plain name (no
// folder parts, drive or controls; not "", "." or ".."; at most 255 bytes on disk) that names
// none of what is not the update's to replace, in any case: the open map (`openMapPath`'s file
// name) or any map of the atlas in the folder, what either edition's programs run, read at start
// or keep as their own (programs, settings, logs, bookmarks, stores, fonts, language packs), nor
// anything in the folder that is not a plain file or may be run, nor a name of the form the
// folder's atomic writes give their temporaries.
bool IsSavableUpdateName(std::u16string_view name, std::u16string_view openMapPath);

// The open map's name as update files carry it: the map path's file name less its extension.
std::u16string UpdateMapName(std::u16string_view mapPath);

// Whether an update file named `name` is `mapName` followed by `suffix` (".jam"), in any case.
bool IsUpdateFileOfMap(std::u16string_view name, std::u16string_view mapName,
                       std::u16string_view suffix);

}  // namespace mv
