#include "search/content_enumerator.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/map/cells/chart_records.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "lists/address_record.h"
#include "lists/list_file.h"
#include "lists/object_place.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "platform/text/text_compare.h"
#include "search/search_engine.h"
#include "search/search_host.h"
#include "search/t9_key_map.h"
#include "ui/checkpoint_log.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace mv {
namespace {

constexpr u16 kCodeName = 102;
constexpr u16 kCodeScale = 133;
constexpr u16 kCodeType = 148;
constexpr std::u16string_view kTotal = u"total";
// One arc minute per nautical mile, in radians per metre.
constexpr f64 kRadiansPerMetre = 1.5706706731410453e-07;
// Near the poles a degree of longitude shrinks to nothing; the window stops growing at 85°.
const f64 kSmallestCosine = std::cos(85.0 / kDegreesPerRadian);
// Transliterations longer than this keep their name.
constexpr std::size_t kTransliterationUnits = 511;
// A list's name converted from its code page.
constexpr std::size_t kListNameUnits = 256;

void Checkpoint(std::u16string_view label) {
    CheckpointLog::Instance().Add(label);
}

// The text value of an attribute; none when it holds no text.
std::optional<std::u16string_view> TextValue(const jChart& cell, const ObjectAttribute& attribute) {
    if (GetAttributeType(attribute) != kAttributeText) return std::nullopt;
    return cell.TextAt(GetAttributeValue(attribute));
}

std::u16string FromCodePage(i32 codePage, std::string_view text, std::size_t units) {
    std::u16string wide = CodePageToUtf16(static_cast<u32>(std::max(codePage, 0)), text);
    if (wide.size() > units) wide.resize(units);
    return wide;
}

// The order of items within a radius: nearer first, by the squared distance on a plane that
// is true to scale at the reference point.
f32 PlaneDistance(const GeoPoint& referenceDegrees, f64 cosine, f64 latitude, f64 longitude) {
    const f64 dx = (longitude - referenceDegrees.longitude) * cosine;
    const f64 dy = latitude - referenceDegrees.latitude;
    return static_cast<f32>(dx * dx + dy * dy);
}

}  // namespace

struct ContentEnumerator::Window {
    IntPoint cellMin, cellMax;
    f64 south, north, west, east;  // degrees
    GeoPoint referenceDegrees;
    f64 cosine;

    bool HoldsDegrees(f64 latitude, f64 longitude) const {
        return latitude >= south && latitude <= north && longitude >= west && longitude <= east;
    }
    bool HoldsBox(IntPoint min, IntPoint max) const {
        return min.x >= cellMin.x && max.x <= cellMax.x && min.y >= cellMin.y && max.y <= cellMax.y;
    }
};

ContentEnumerator& ContentEnumerator::Instance() {
    static ContentEnumerator enumerator;
    return enumerator;
}

bool ContentEnumerator::Refresh() {
    SearchHost::Instance().LoadDocumentCells();
    return Instance().Clear();
}

bool ContentEnumerator::Clear() {
    typeNames_.Clear();
    groupTable_.Clear();
    active_ = &content_;
    try {
        EnumerateTypes(OnCountType, OnEnumObject, this);
        BuildGroups();
    } catch (const std::bad_alloc&) {
        // What memory allowed stays searchable; the refusal is logged by the allocator.
        return true;
    }
    return true;
}

std::u16string_view ContentEnumerator::StreetWord() {
    return SearchHost::Instance().GetCodePage() == 1251 ? u"улица" : u"street";
}

std::u16string_view ContentEnumerator::BookmarksWord() {
    return SearchHost::Instance().GetCodePage() == 1251 ? u"<закладки>" : u"<bookmarks>";
}

jCtxChart* ContentEnumerator::FirstContentCell() {
    return mv::FirstContentCell(SearchHost::Instance().GetFirstCell());
}

const ContentEnumerator::NameTable* ContentEnumerator::FindNames(std::u16string_view type) const {
    const auto* entry = typeNames_.Find(type);
    return entry != nullptr ? &entry->second : nullptr;
}

bool ContentEnumerator::BookmarkNameLess(const BookmarkNode& a, const BookmarkNode& b) {
    return platform::lstrcmpiW(GetMarkName(a), GetMarkName(b)) < 0;
}

bool ContentEnumerator::EnumerateTypes(CountCallback count, ObjectCallback object, void* context) {
    if (count == nullptr || object == nullptr) return false;
    u64 featureTotal = 0;
    for (jCtxChart* cell = SearchHost::Instance().GetFirstCell(); cell != nullptr;
         cell = cell->Next()) {
        if ((cell->flags & jCtxChart::kFlagStarred) != 0) featureTotal += cell->FeatureCount();
    }
    Checkpoint(u"Enum types stated");
    OrderedTable<bool> types;
    u32 streets = 0;
    const std::u16string_view streetWord = StreetWord();
    for (jCtxChart* cell = SearchHost::Instance().GetFirstCell(); cell != nullptr;
         cell = cell->Next()) {
        if ((cell->flags & jCtxChart::kFlagStarred) == 0) continue;
        for (u32 feature = cell->FeatureCount(); feature-- > 1;) {
            const std::optional<ChartObject> chartObject =
                GetFeatureObject(cell->GetFeature(feature));
            if (!chartObject) continue;
            std::optional<std::u16string_view> name, type;
            u32 counted = 0;
            bool searchable = true;
            const u32 attributes = GetAttributeCount(*chartObject);
            for (u32 i = 0; i < attributes && counted < 3 && searchable; ++i) {
                const ObjectAttribute attribute = GetObjectAttribute(*chartObject, i);
                switch (GetAttributeCode(attribute)) {
                    case kCodeName:
                        ++counted;
                        name = TextValue(*cell, attribute);
                        searchable = name.has_value();
                        break;
                    case kCodeScale:
                        ++counted;
                        break;
                    case kCodeType:
                        ++counted;
                        type = TextValue(*cell, attribute);
                        searchable = type.has_value();
                        break;
                    default:
                        break;
                }
            }
            // Three codes may come without a type or without a name: nothing to list then.
            if (counted < 3 || !searchable || !name || !type) continue;
            if (*type == u"#" || *type == u"улица") {
                ++streets;
                type = streetWord;
            } else {
                types.Insert(*type, true);
            }
            auto [names, isNew] = typeNames_.Insert(*type, NameTable{});
            if (isNew) names->second.Reserve(static_cast<std::size_t>(featureTotal * 1.2));
            names->second.Insert(*name, feature).first->second = feature;
        }
    }
    if (streets != 0) types.Insert(streetWord, true);
    Checkpoint(u"Hash filled");
    for (const auto& [type, unused] : types) {
        count(type, 0, context);
        Checkpoint(type + u" enumed");
    }
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    if (catalog == nullptr) return false;
    for (std::size_t record = catalog->styles.size(); record > 0; --record) {
        const StyleRecord& style = catalog->styles[record - 1];
        const std::u16string name = FromCodePage(style.value2, style.name, kListNameUnits);
        if (name.empty()) continue;
        // A list named like an object type adds nothing to that type's group.
        if (const auto* known = types.Find(name); known != nullptr && known->second) continue;
        types.Insert(name, false);
        count(name, static_cast<u32>(record), context);
        Checkpoint(name + u" enumed");
    }
    return true;
}

bool ContentEnumerator::OnCountType(std::u16string_view name, u32 value, void* context) {
    if (context == nullptr) return true;
    auto& table = static_cast<ContentEnumerator*>(context)->groupTable_;
    table.Insert(name, value).first->second = value;
    return true;
}

bool ContentEnumerator::OnEnumObject(std::u16string_view group, const ContentItem& item,
                                     void* context) {
    if (context != nullptr) static_cast<ContentEnumerator*>(context)->AppendEntry(group, item);
    return true;
}

i32 ContentEnumerator::AppendEntry(std::u16string_view group, const ContentItem& item) {
    std::u16string_view name = item.name;
    bool external = item.external;
    std::u16string transliterated;
    if (SearchHost::Instance().GetCodePage() == 1252 &&
        LangManager::Instance().Transliterate(name, transliterated, kTransliterationUnits)) {
        name = transliterated;
        external = false;
    }
    const i32 n = active_->Append(group, name, item.a, 0, external);
    if (n >= 0) active_->Entry(static_cast<u32>(n)).bookmark = item.bookmark;
    return n;
}

void ContentEnumerator::BuildGroups() {
    active_->RemoveAll();
    ContentGroup* total = active_->GetGroup(kTotal, true);
    if (total == nullptr) return;
    for (const auto& [name, value] : groupTable_) {
        LoadLists(name, value, OnEnumObject, this);
        ContentGroup* group = active_->GetGroup(name, true);
        if (group == nullptr) continue;
        SEngine::BuildWordLists(*active_, *group);
        SEngine::SortGroup(*active_, *group, 0);
        // A type or list named "total" has put its entries there already.
        if (group != total) total->insert(total->end(), group->begin(), group->end());
    }
    SEngine::SortGroup(*active_, *total, 0);
}

i32 ContentEnumerator::AddEntry(std::u16string_view group, std::u16string_view name, u32 a,
                                BookmarkNode* bookmark) {
    active_ = &content_;
    const i32 n = AppendEntry(group, {name, a, bookmark, false});
    if (n < 0) return n;
    ContentGroup* total = content_.GetGroup(kTotal, true);
    ContentGroup* own = content_.GetGroup(group, false);
    if (total == nullptr || own == nullptr) return n;
    try {
        if (own != total) total->push_back(static_cast<u32>(n));
        const ContentGroup added{{static_cast<u32>(n)}, MV_ALLOC_TAG};
        SEngine::BuildWordLists(content_, added);
    } catch (const std::bad_alloc&) {
        return n;
    }
    SEngine::SortGroup(content_, *own, 0);
    SEngine::SortGroup(content_, *total, 0);
    return n;
}

void ContentEnumerator::RemoveEntry(std::u16string_view group, std::u16string_view name) {
    RemoveBookmarkEntry(group, name, nullptr);
}

void ContentEnumerator::RemoveBookmarkEntry(std::u16string_view group, std::u16string_view name,
                                            const BookmarkNode* bookmark) {
    ContentGroup* own = content_.GetGroup(group, true);
    if (own == nullptr) return;
    auto found = own->end();
    if (bookmark != nullptr) {
        found = std::find_if(own->begin(), own->end(),
                             [&](u32 n) { return content_.Entry(n).bookmark == bookmark; });
    }
    if (found == own->end()) {
        found = std::find_if(own->begin(), own->end(), [&](u32 n) {
            return platform::EqualIgnoringCase(content_.Entry(n).Name(), name);
        });
    }
    if (found != own->end()) RemoveFromGroup(*own, found);
}

void ContentEnumerator::RemoveFromGroup(ContentGroup& group, ContentGroup::iterator found) {
    const u32 number = *found;
    group.erase(found);
    if (ContentGroup* total = content_.GetGroup(kTotal, false); total != nullptr)
        std::erase(*total, number);
}

BookmarkNode* ContentEnumerator::ListedBookmark(const ContentEntry& entry) {
    const BookmarkList* bookmarks = SearchHost::Instance().GetBookmarkList();
    if (entry.bookmark == nullptr || bookmarks == nullptr) return nullptr;
    const bool listed = std::ranges::any_of(
        *bookmarks, [&](const BookmarkNode& node) { return &node == entry.bookmark; });
    return listed ? entry.bookmark : nullptr;
}

std::optional<ContentEnumerator::Window> ContentEnumerator::RadiusWindow() const {
    const jCtxChart* cell = FirstContentCell();
    ReferencePoint host;
    if (cell == nullptr || cell->Geo() == nullptr || !GetReferencePoint(host)) return std::nullopt;
    const GeoPoint reference = host.position;
    Window window{};
    window.cosine = std::max(std::cos(reference.latitude), kSmallestCosine);
    const f64 d = radius_ * kRadiansPerMetre;
    const f64 e = d / window.cosine;
    DoublePoint corner;
    // A corner the cell's system cannot reach lies beyond every object of the cell.
    window.cellMin = cell->Geo()->Forward(reference.latitude + d, reference.longitude - e, corner)
                         ? IntPoint{SaturateToInt(corner.x), SaturateToInt(corner.y)}
                         : IntPoint{INT32_MIN, INT32_MIN};
    window.cellMax = cell->Geo()->Forward(reference.latitude - d, reference.longitude + e, corner)
                         ? IntPoint{SaturateToInt(corner.x), SaturateToInt(corner.y)}
                         : IntPoint{INT32_MAX, INT32_MAX};
    window.south = (reference.latitude - d) * kDegreesPerRadian;
    window.north = (reference.latitude + d) * kDegreesPerRadian;
    window.west = (reference.longitude - e) * kDegreesPerRadian;
    window.east = (reference.longitude + e) * kDegreesPerRadian;
    window.referenceDegrees = {reference.latitude * kDegreesPerRadian,
                               reference.longitude * kDegreesPerRadian};
    return window;
}

bool ContentEnumerator::LoadLists(std::u16string_view name, u32 listNumber, ObjectCallback callback,
                                  void* context) {
    if (callback == nullptr || name.empty()) return false;
    std::optional<Window> window;
    if (radius_ != 0) {
        window = RadiusWindow();
        if (!window) return false;
    }
    try {
        if (name == BookmarksWord()) return LoadBookmarks(name, window, callback, context);
        if (listNumber == 0) return LoadObjects(name, window, callback, context);
        return LoadListFile(name, listNumber, window, callback, context);
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool ContentEnumerator::LoadBookmarks(std::u16string_view group,
                                      const std::optional<Window>& window, ObjectCallback callback,
                                      void* context) {
    BookmarkList* bookmarks = SearchHost::Instance().GetBookmarkList();
    struct Near {
        BookmarkNode* node;
        f32 distance;
    };
    EngineVector<Near> nodes{MV_ALLOC_TAG};
    if (bookmarks != nullptr) {
        for (BookmarkNode& node : *bookmarks) {
            if (!window) {
                nodes.push_back({&node, 0.0f});
                continue;
            }
            const GeoPoint position = GetMarkPosition(node);
            const f64 latitude = position.latitude * kDegreesPerRadian;
            const f64 longitude = position.longitude * kDegreesPerRadian;
            if (window->HoldsDegrees(latitude, longitude)) {
                nodes.push_back({&node, PlaneDistance(window->referenceDegrees, window->cosine,
                                                      latitude, longitude)});
            }
        }
    }
    std::stable_sort(nodes.begin(), nodes.end(), [&](const Near& a, const Near& b) {
        return window ? a.distance < b.distance : BookmarkNameLess(*a.node, *b.node);
    });
    for (const Near& near : nodes)
        callback(group, {GetMarkName(*near.node), 0, near.node, false}, context);
    return true;
}

bool ContentEnumerator::LoadObjects(std::u16string_view group, const std::optional<Window>& window,
                                    ObjectCallback callback, void* context) {
    auto* names = typeNames_.Find(group);
    if (names == nullptr) names = typeNames_.Insert(group, NameTable{}).first;
    const jCtxChart* cell = FirstContentCell();
    for (const auto& [objectName, feature] : names->second) {
        if (window) {
            // Feature numbers are looked up in the first searchable cell, whichever cell gave them.
            if (cell == nullptr || feature >= cell->FeatureCount()) continue;
            IntPoint min, max;
            if (!GeometryBounds(*cell, GetFeatureGeoRef(cell->GetFeature(feature)), min, max) ||
                !window->HoldsBox(min, max)) {
                continue;
            }
        }
        callback(group, {objectName, feature, nullptr, true}, context);
    }
    return true;
}

bool ContentEnumerator::LoadListFile(std::u16string_view group, u32 listNumber,
                                     const std::optional<Window>& window, ObjectCallback callback,
                                     void* context) {
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    if (catalog == nullptr || listNumber > catalog->styles.size()) return false;
    const StyleRecord& style = catalog->styles[listNumber - 1];
    std::optional<ListLineReader> reader =
        ListLineReader::Open(style.source, catalog, SearchHost::Instance().GetCodePage());
    if (!reader) return false;
    std::string_view line;
    if (!reader->Next(line)) return false;  // the header
    struct Kept {
        std::u16string name;
        u32 number;
        f32 distance;
    };
    EngineVector<Kept> kept{MV_ALLOC_TAG};
    for (u32 number = 1; reader->Next(line); ++number) {
        f64 latitude = 0.0, longitude = 0.0;
        i32 symbol = 0;
        const i32 fields = ParseListLine(line, latitude, longitude, symbol);
        if (fields == kListNoPlace) continue;
        if (window && (fields < kListPosition || !window->HoldsDegrees(latitude, longitude)))
            continue;
        std::string shown(line);
        if (const std::size_t caret = shown.find('^'); caret != std::string::npos)
            shown[caret] = ' ';
        std::u16string name = FromCodePage(style.value2, shown, kListNameUnits);
        if (!window) {
            callback(group, {name, number, nullptr, false}, context);
            continue;
        }
        kept.push_back(
            {std::move(name), number,
             PlaneDistance(window->referenceDegrees, window->cosine, latitude, longitude)});
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const Kept& a, const Kept& b) { return a.distance < b.distance; });
    for (const Kept& place : kept)
        callback(group, {place.name, place.number, nullptr, false}, context);
    return true;
}

bool ShutdownSearchUi() {
    LangManager::Instance().Unload();
    ImageCache::Instance().Clear();
    GetT9KeyMap().Clear();
    return true;
}

}  // namespace mv
