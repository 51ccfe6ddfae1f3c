#pragma once

#include <string>

namespace mv {

class MapCatalog;

// The open map's title as the main window shows it: the local title when the map's code page is
// the user interface's, else the title, at most 256 units.
std::u16string MapTitle(const MapCatalog& catalog);

}  // namespace mv
