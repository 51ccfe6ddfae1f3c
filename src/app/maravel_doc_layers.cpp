// The document's layers: the layers file applied to the loaded map, with the map's title and
// its style list files.
#include <cstdio>

#include "app/layers_file.h"
#include "app/maravel_doc.h"
#include "app/trace.h"
#include "platform/folder_walk.h"
#include "platform/text.h"
#include "search/content_enumerator.h"

namespace mv {

void MaravelDoc::ApplyLayers(HDC dc) {
    context.DrawMessage(dc, context.GetIndexingText());
    ShowMapTitle();
    ScanStyleFiles(context.GetDocumentPath());
    LayersList layers;
    layers.Read(LayersFilePath());
    const i32 item = layers.Find(context.GetDocumentPath());
    const i32 layerCount = static_cast<i32>(context.catalog.layerNames.size());
    if (item >= 0 && layerCount > 0) {
        const u32 mask = layers.Items()[static_cast<std::size_t>(item)].flags;
        for (i32 layer = layerCount; layer >= 1; --layer)
            context.catalog.SetLayerVisible(static_cast<i16>(layer),
                                            (mask >> (layer - 1) & 1) == 0);
    }
    char line[32];
    std::snprintf(line, sizeof line, "layers hidden %x", context.catalog.GetHiddenLayerMask());
    Trace(line);
    context.LoadRoutingChart();
    ContentEnumerator::Refresh();
    // The traffic worker speaks of the map now loaded.
    traffic.Refresh();
}

void MaravelDoc::ScanStyleFiles(std::u16string_view documentPath) {
    if (documentPath.size() <= 4) return;
    const std::filesystem::path pattern =
        platform::PathFromText(documentPath.substr(0, documentPath.size() - 4));
    const std::u16string prefix = platform::Utf8ToUtf16(pattern.filename().string()) + u".";
    for (const std::filesystem::path& file :
         platform::FindFilesIgnoringCase(pattern.parent_path(), prefix + u"*.txt")) {
        ReadStyleLine(context.catalog, file);
    }
}

}  // namespace mv
