// The document's layers: the layers file applied to the loaded map, with the map's title and
// its style list files.
#include <algorithm>
#include <utility>

#include "app/document/files/map_lists_and_layers.h"
#include "app/document/maravel_doc.h"
#include "app/settings/program_settings.h"
#include "search/content_enumerator.h"

namespace mv {

void MaravelDoc::ApplyLayers(HDC dc) {
    context.DrawMessage(dc, context.GetIndexingText());
    ShowMapTitle();
    ApplyListsAndLayers(context.catalog, context.GetDocumentPath());
    if (holdLoadTail_) {
        routingAndContentHeld_ = true;
    } else {
        context.LoadRoutingChart();
        ContentEnumerator::Refresh();
    }
    // The traffic worker speaks of the map now loaded.
    traffic.Refresh();
}

void MaravelDoc::FinishLoad() {
    holdLoadTail_ = false;
    if (std::exchange(routingAndContentHeld_, false)) {
        const auto loadedCells = [this] {
            return std::count_if(context.catalog.cells.begin(), context.catalog.cells.end(),
                                 [](const CatalogCell& cell) { return cell.chart != nullptr; });
        };
        context.LoadRoutingChart();
        const auto before = loadedCells();
        ContentEnumerator::Refresh();
        // A searchable cell loaded for the content told so over the map shown: painted again.
        if (loadedCells() != before) context.RequestRedraw(0);
    }
    if (std::exchange(recentFileFlushHeld_, false)) {
        if (platform::SettingsStore* store = ProgramSettings()) store->Flush();
    }
}

}  // namespace mv
