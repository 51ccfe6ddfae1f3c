#include "search/search_host.h"

#include "core/map/ctx_chart.h"
#include "platform/code_page.h"

namespace mv {

SearchHost& SearchHost::Instance() {
    static SearchHost host;
    return host;
}

u32 SearchHost::GetCodePage() const {
    return codePage_ != 0 ? codePage_ : platform::AnsiCodePage();
}

jCtxChart* SearchHost::GetFirstCell() const {
    return context_ != nullptr ? context_->attachedCharts : nullptr;
}

MapCatalog* SearchHost::GetMapCatalog() const {
    return context_ != nullptr && context_->catalog.HasDocument() ? &context_->catalog : nullptr;
}

BookmarkList* SearchHost::GetBookmarkList() const {
    return context_ != nullptr ? &context_->bookmarks : nullptr;
}

bool SearchHost::GetReferencePoint(GeoPoint& point) const {
    if (GetMapCatalog() == nullptr) return false;
    const IntPoint centre = ViewCentre(context_->GetViewRect());
    return context_->ScreenToGeo(centre.x, centre.y, point);
}

void SearchHost::LoadDocumentCells() const {
    if (context_ != nullptr) context_->LoadDocumentCells();
}

}  // namespace mv
