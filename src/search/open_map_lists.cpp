#include "search/open_map_lists.h"

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "lists/list_mark.h"
#include "platform/text/code_page.h"
#include "search/content_enumerator.h"
#include "search/search_host.h"

namespace mv {
namespace {

const StyleRecord* OpenMapList(u32 listIndex) {
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    if (catalog == nullptr || listIndex >= catalog->styles.size()) return nullptr;
    return &catalog->styles[listIndex];
}

}  // namespace

std::optional<ListLine> ReadListLine(u32 number, std::string_view reference) {
    const SearchHost& host = SearchHost::Instance();
    return ReadListLine(number, reference, host.GetMapCatalog(), host.GetCodePage());
}

std::u16string ListMarkName(std::string_view name, i32 symbol, u32 listIndex) {
    const StyleRecord* list = OpenMapList(listIndex);
    return list != nullptr ? ListMarkName(name, symbol, *list) : std::u16string();
}

bool MarkListLine(std::string_view line, u32 listIndex, GeoPoint& min, GeoPoint& max) {
    const StyleRecord* list = OpenMapList(listIndex);
    jContext* context = SearchHost::Instance().GetAppContextAlias();
    return list != nullptr && context != nullptr && MarkListLine(line, *list, *context, min, max);
}

std::optional<EngineVector<u8>> ReadAddressRecord(u32 streetKey) {
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    const jCtxChart* cell = ContentEnumerator::FirstContentCell();
    if (catalog == nullptr || cell == nullptr) return std::nullopt;
    return ReadAddressRecord(*catalog, *cell, streetKey);
}

std::u16string HouseNumberText(std::string_view number) {
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    return catalog != nullptr ? HouseNumberText(*catalog, number) : CodePageToUtf16(0, number);
}

std::optional<House> ReadAddress(u32 streetKey, u32 house) {
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    const jCtxChart* cell = ContentEnumerator::FirstContentCell();
    if (catalog == nullptr || cell == nullptr) return std::nullopt;
    return ReadAddress(*catalog, *cell, streetKey, house);
}

}  // namespace mv
