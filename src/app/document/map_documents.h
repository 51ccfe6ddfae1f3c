#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/document/map_title.h"

namespace mv {

// Appends to `list` the map documents in the folder tree under `folder`, each folder's entries
// in byte order: files whose names are longer than ".qmf" and end with it in any letter case.
// Hidden and system entries are passed over, and files in ROM or temporary ones left out.
void ScanMapFolder(const std::filesystem::path& folder, std::vector<std::u16string>& list);

}  // namespace mv
