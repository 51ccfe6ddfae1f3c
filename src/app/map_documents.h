#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mv {

class MapCatalog;

// The open map's title as the main window shows it: the local title when the map's code page is
// the user interface's, else the title, at most 256 units.
std::u16string MapTitle(const MapCatalog& catalog);

// Appends to `list` the map documents in the folder tree under `folder`, each folder's entries
// in byte order: files whose names are longer than ".qmf" and end with it in any letter case.
// Hidden and system entries are passed over, and files in ROM or temporary ones left out.
void ScanMapFolder(const std::filesystem::path& folder, std::vector<std::u16string>& list);

}  // namespace mv
