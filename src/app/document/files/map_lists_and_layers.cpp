#include "app/document/files/map_lists_and_layers.h"

#include <cstdio>

#include "app/document/files/layers_file.h"
#include "app/shell/trace.h"
#include "core/map/context/map_catalog.h"
#include "lists/list_file.h"
#include "platform/files/program_folder.h"

namespace mv {

void ApplyListsAndLayers(MapCatalog& catalog, std::u16string_view documentPath) {
    ReadListsBeside(catalog, platform::PathFromText(documentPath));
    ApplyLayersFile(catalog, documentPath);
    char line[32];
    std::snprintf(line, sizeof line, "layers hidden %x", catalog.GetHiddenLayerMask());
    Trace(line);
}

}  // namespace mv
