// The document's layers: the layers file applied to the loaded map, with the map's title and
// its style list files.
#include "app/document/map_lists_and_layers.h"
#include "app/document/maravel_doc.h"
#include "search/content_enumerator.h"

namespace mv {

void MaravelDoc::ApplyLayers(HDC dc) {
    context.DrawMessage(dc, context.GetIndexingText());
    ShowMapTitle();
    ApplyListsAndLayers(context.catalog, context.GetDocumentPath());
    context.LoadRoutingChart();
    ContentEnumerator::Refresh();
    // The traffic worker speaks of the map now loaded.
    traffic.Refresh();
}

}  // namespace mv
