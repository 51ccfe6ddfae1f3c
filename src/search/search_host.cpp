#include "search/search_host.h"

#include "core/map/context/ctx_chart.h"
#include "platform/text/code_page.h"

namespace mv {
namespace {

SearchHost* installedHost = nullptr;

// Russian under this code page, English under any other.
constexpr u32 kRussianCodePage = 1251;

}  // namespace

SearchHost& SearchHost::Instance() {
    static SearchHost plain;
    return installedHost != nullptr ? *installedHost : plain;
}

void SearchHost::Install(SearchHost* host) {
    installedHost = host;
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

bool SearchHost::LoadDocumentCells() const {
    return context_ != nullptr && context_->LoadDocumentCells();
}

bool SearchHost::GetReferencePoint(ReferencePoint& point) const {
    if (GetMapCatalog() == nullptr) return false;
    f64 north = 0;
    f64 west = 0;
    f64 south = 0;
    f64 east = 0;
    context_->GetProjectionBounds(north, west, south, east);
    point = ReferencePoint{{(north + south) * 0.5, (west + east) * 0.5}};
    return true;
}

void SearchHost::RedrawMap(i32 /*flag*/) {
    if (context_ != nullptr) context_->redraw = true;
}

bool IsGpsOn() {
    return SearchHost::Instance().IsGpsOn();
}

bool IsPerspectiveScreen() {
    return SearchHost::Instance().IsPerspectiveScreen();
}

bool IsNightPaletteOn() {
    return SearchHost::Instance().IsNightPaletteOn();
}

bool AreJamsShown() {
    return SearchHost::Instance().AreJamsShown();
}

BookmarkList* GetBookmarkList() {
    return SearchHost::Instance().GetBookmarkList();
}

jCtxChart* GetFirstCell() {
    return SearchHost::Instance().GetFirstCell();
}

MapCatalog* GetMapCatalog() {
    return SearchHost::Instance().GetMapCatalog();
}

bool LoadDocumentCells() {
    return SearchHost::Instance().LoadDocumentCells();
}

bool GetReferencePoint(ReferencePoint& point) {
    return SearchHost::Instance().GetReferencePoint(point);
}

void RedrawMap(i32 flag) {
    SearchHost::Instance().RedrawMap(flag);
}

void SetRouteStartPoint(f64 latitude, f64 longitude, f64 course) {
    SearchHost::Instance().SetRouteStartPoint(latitude, longitude, course);
}

void SetRouteFinishPoint(f64 latitude, f64 longitude) {
    SearchHost::Instance().SetRouteFinishPoint(latitude, longitude);
}

std::u16string_view GetAmbiguousResultText() {
    return SearchHost::Instance().GetCodePage() == kRussianCodePage
               ? u"Неоднозначный результат...  Показать?"
               : u"Ambiguous results...  Highlight?";
}

std::u16string_view GetDeleteConfirmText() {
    return SearchHost::Instance().GetCodePage() == kRussianCodePage ? u"Удалить <%s>?"
                                                                    : u"Delete <%s>?";
}

}  // namespace mv
