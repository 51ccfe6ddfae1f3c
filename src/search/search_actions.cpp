#include "search/search_actions.h"

#include <numbers>
#include <set>

#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "platform/text/code_page.h"
#include "platform/text/text_case.h"
#include "search/content_enumerator.h"
#include "search/open_map_lists.h"
#include "search/search_host.h"
#include "search/search_object_scan.h"

namespace mv {
namespace {

// A bookmark's name from a list line, converted from the list's code page.
constexpr std::size_t kListBookmarkUnits = 256;

void SetBothPoints(FullSearchResult& result, GeoPoint point) {
    result.first = point;
    result.second = point;
}

bool ClearMarks() {
    jContext* context = SearchHost::Instance().GetAppContextAlias();
    return context != nullptr && context->ClearMarks();
}

void AddNamedMark(GeoPoint point, std::u16string_view name) {
    if (jContext* context = SearchHost::Instance().GetAppContextAlias())
        context->AddMark(point.latitude, point.longitude, name);
}

// The common ground of every action: a map, and but for a bookmark's name the context too.
bool HasMapAndContext() {
    return GetMapCatalog() != nullptr && SearchHost::Instance().GetAppContextAlias() != nullptr;
}

}  // namespace

bool SearchActions::IsNotStreetName(const ContentEntry* entry) {
    return entry != nullptr &&
           !platform::EqualIgnoringCase(entry->Name(), ContentEnumerator::StreetWord());
}

u32 SearchActions::ListNumber() const {
    const auto* found = ContentEnumerator::Instance().GetTypeTable().Find(chosen_.Key());
    return found != nullptr ? found->second : 0;
}

SearchActions::Chosen SearchActions::Kind() const {
    if (platform::EqualIgnoringCase(chosen_.Key(), ContentEnumerator::BookmarksWord()))
        return Chosen::kBookmark;
    if (ListNumber() != 0 && IsNotStreetName(&chosen_)) return Chosen::kListLine;
    return Chosen::kMapObject;
}

const StyleRecord* SearchActions::ListRecord() const {
    const MapCatalog* catalog = GetMapCatalog();
    const u32 number = ListNumber();
    if (catalog == nullptr || number == 0 || number > catalog->styles.size()) return nullptr;
    return &catalog->styles[number - 1];
}

BookmarkNode* SearchActions::LiveBookmark() const {
    BookmarkList* bookmarks = GetBookmarkList();
    if (bookmarks == nullptr || chosen_.bookmark == nullptr) return nullptr;
    // An entry may outlive its bookmark: only a node still in the list is read.
    for (BookmarkNode& node : *bookmarks) {
        if (&node == chosen_.bookmark) return &node;
    }
    return nullptr;
}

std::optional<House> SearchActions::ChosenHouse() const {
    std::optional<House> house = ReadAddress(chosen_.a, house_.a);
    if (!house || house->number.empty()) return std::nullopt;
    return house;
}

bool SearchActions::ShowResult(FullSearchResult& result) const {
    if (!HasMapAndContext()) return false;
    switch (Kind()) {
        case Chosen::kBookmark: {
            BookmarkNode* node = LiveBookmark();
            if (node == nullptr) return false;
            ClearMarks();
            node->shown = true;
            SetBothPoints(result, GetMarkPosition(*node));
            return true;
        }
        case Chosen::kListLine:
            return ShowListLine(result);
        case Chosen::kMapObject:
            return ShowMapObject(result);
    }
    return false;
}

bool SearchActions::ShowListLine(FullSearchResult& result) const {
    const StyleRecord* list = ListRecord();
    if (list == nullptr) return false;
    const std::optional<ListLine> line = ReadListLine(chosen_.a, list->source);
    if (!line || !line->position) return false;
    ClearMarks();
    SetBothPoints(result, *line->position);
    AddNamedMark(*line->position, ListMarkName(line->name, line->symbol, ListNumber() - 1));
    return true;
}

bool SearchActions::ShowMapObject(FullSearchResult& result) const {
    std::optional<House> house;
    if (house_.a != 0 && !(house = ChosenHouse())) return false;
    ClearMarks();
    ObjectExtent extent;
    const jCtxChart* extentCell = nullptr;
    const bool scanned = ScanSearchObjects([&](jCtxChart& cell, const ScannedObject& object) {
        if (object.typeKey != chosen_.Key() || object.name != chosen_.Name()) return true;
        MarkSearchObject(cell, object.geoRef, chosen_.Name());
        extent.Add(cell, object.geoRef);
        extentCell = &cell;
        return true;
    });
    if (!scanned) return false;
    if (extentCell != nullptr) extent.Corners(*extentCell, result.first, result.second);
    if (house) {
        SetBothPoints(result, house->position);
        AddNamedMark(house->position, std::u16string(chosen_.Name()) + u", " + house->number);
    }
    return true;
}

bool SearchActions::ShowAllResults(FullSearchResult& result) const {
    if (!HasMapAndContext() || own_.Count() == 0) return false;
    if (own_.Count() == 1 || !IsNotStreetName(&chosen_)) {
        result.kind = kSearchShow;
        return ShowResult(result);
    }
    ClearMarks();
    switch (Kind()) {
        case Chosen::kBookmark: {
            // The chosen bookmark alone: the own list holds no bookmark nodes to add to it.
            BookmarkNode* node = LiveBookmark();
            if (node == nullptr) return false;
            node->shown = true;
            SetBothPoints(result, GetMarkPosition(*node));
            return true;
        }
        case Chosen::kListLine:
            return ShowAllOfList(result);
        case Chosen::kMapObject:
            return ShowAllMapObjects(result);
    }
    return false;
}

bool SearchActions::ShowAllOfList(FullSearchResult& result) const {
    const StyleRecord* list = ListRecord();
    if (list == nullptr) return false;
    std::optional<ListLineReader> reader =
        ListLineReader::Open(list->source, GetMapCatalog(), SearchHost::Instance().GetCodePage());
    std::string_view line;
    // The header is no place, in an archive member and in a file beside the map alike.
    if (!reader || !reader->Next(line)) return false;
    constexpr f64 kTurn = 2 * std::numbers::pi;
    result.first = {kTurn, kTurn};
    result.second = {-kTurn, -kTurn};
    while (reader->Next(line))
        MarkListLine(line, ListNumber() - 1, result.first, result.second);
    return true;
}

bool SearchActions::ShowAllMapObjects(FullSearchResult& result) const {
    const ContentIndex& content = ContentEnumerator::Instance().GetContentIndex();
    std::set<std::u16string_view> names;
    for (u32 n = 0; n < content.Count(); ++n)
        names.insert(content.Entry(n).Name());
    ObjectExtent extent;
    const jCtxChart* extentCell = nullptr;
    const bool scanned = ScanSearchObjects([&](jCtxChart& cell, const ScannedObject& object) {
        if (object.typeKey != chosen_.Key() || !names.contains(object.name)) return true;
        MarkSearchObject(cell, object.geoRef, object.name);
        extent.Add(cell, object.geoRef);
        extentCell = &cell;
        return true;
    });
    if (!scanned) return false;
    if (extentCell != nullptr) extent.Corners(*extentCell, result.first, result.second);
    return true;
}

bool SearchActions::SetRoutePoint(FullSearchResult& result) const {
    if (!HasMapAndContext()) return false;
    switch (Kind()) {
        case Chosen::kBookmark: {
            const BookmarkNode* node = LiveBookmark();
            if (node == nullptr) return false;
            SetBothPoints(result, GetMarkPosition(*node));
            return true;
        }
        case Chosen::kListLine: {
            const StyleRecord* list = ListRecord();
            const std::optional<ListLine> line =
                list != nullptr ? ReadListLine(chosen_.a, list->source) : std::nullopt;
            if (!line || !line->position) return false;
            SetBothPoints(result, *line->position);
            return true;
        }
        case Chosen::kMapObject:
            break;
    }
    GeoPoint point{0.0, 0.0};
    if (house_.a != 0) {
        const std::optional<House> house = ChosenHouse();
        if (!house) return false;
        point = house->position;
    } else {
        ScanSearchObjects([&](jCtxChart& cell, const ScannedObject& object) {
            if (object.typeKey != chosen_.Key() || object.name != chosen_.Name()) return true;
            ObjectGeoPoint(cell, object.geoRef, point);
            return false;
        });
    }
    SetBothPoints(result, point);
    return point != GeoPoint{0.0, 0.0};
}

bool SearchActions::AddToBookmarks(FullSearchResult& result) const {
    if (GetMapCatalog() == nullptr) return false;
    switch (Kind()) {
        case Chosen::kBookmark:
            if (const BookmarkNode* node = LiveBookmark()) {
                result.name = GetMarkName(*node);
                SetBothPoints(result, GetMarkPosition(*node));
            }
            return false;
        case Chosen::kListLine: {
            const StyleRecord* list = ListRecord();
            const std::optional<ListLine> line =
                list != nullptr ? ReadListLine(chosen_.a, list->source) : std::nullopt;
            if (!line) return false;
            std::string name = line->name;
            if (const std::size_t caret = name.find('^'); caret != std::string::npos)
                name[caret] = ' ';
            std::u16string wide =
                CodePageToUtf16(static_cast<u32>(std::max<i32>(list->value2, 0)), name);
            if (wide.size() > kListBookmarkUnits) wide.resize(kListBookmarkUnits);
            result.name = std::u16string(chosen_.Key()) + u" " + wide;
            if (line->position) SetBothPoints(result, *line->position);
            return true;
        }
        case Chosen::kMapObject:
            break;
    }
    std::optional<House> house;
    if (house_.a != 0 && !(house = ChosenHouse())) return false;
    result.name = chosen_.Name();
    ScanSearchObjects([&](jCtxChart& cell, const ScannedObject& object) {
        if (object.typeKey != chosen_.Key() || object.name != chosen_.Name()) return true;
        GeoPoint point;
        if (house) {
            point = house->position;
            result.name += u", " + house->number;
        } else {
            ObjectGeoPoint(cell, object.geoRef, point);
            if (object.typeKey != ContentEnumerator::StreetWord())
                result.name = std::u16string(object.typeText) + u" " + result.name;
        }
        SetBothPoints(result, point);
        return false;
    });
    return true;
}

}  // namespace mv
