#include "classic/find/find_search.h"

#include <algorithm>
#include <cmath>

#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/context/map_catalog.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/rounding.h"
#include "lists/address_record.h"
#include "lists/list_file.h"
#include "lists/object_place.h"
#include "platform/text/code_page.h"
#include "platform/text/text_case.h"

namespace mv::classic {
namespace {

// Radians in a metre: one minute of arc per nautical mile.
constexpr f64 kFindRadiansPerMetre = 1.5706706731410453e-07;
// The cosine at which a box stops widening toward a pole.
constexpr f64 kFindSmallestCosine = 1e-9;
constexpr u32 kFindRadiusMetres[] = {500, 1000, 2000, 3000, 4000, 5000, 10000, 15000, 20000};
constexpr const char16_t* kFindRadiusTexts[] = {u"0.5", u"1",  u"2",  u"3", u"4",
                                                u"5",   u"10", u"15", u"20"};

// What a radius lets through: cell coordinates (for objects and bookmarks) and degrees (for list
// places), borders included.
struct FindBox {
    IntPoint cellMin, cellMax;
    f64 south, north, west, east;

    bool HoldsCell(IntPoint min, IntPoint max) const {
        return min.x >= cellMin.x && max.x <= cellMax.x && min.y >= cellMin.y && max.y <= cellMax.y;
    }
    bool HoldsDegrees(f64 latitude, f64 longitude) const {
        return latitude >= south && latitude <= north && longitude >= west && longitude <= east;
    }
};

// The box around the radius's centre; none when the cell's system cannot carry its corners.
// Whichever way the system's axes grow, the box spans the smaller to the larger coordinate.
std::optional<FindBox> RadiusBox(const jCtxChart& cell, const FindRadius& radius) {
    if (cell.Geo() == nullptr) return std::nullopt;
    const GeoPoint centre = radius.centre;
    const f64 dLat = radius.metres * kFindRadiansPerMetre;
    const f64 dLon = dLat / std::max(std::cos(centre.latitude), kFindSmallestCosine);
    DoublePoint a, b;
    if (!cell.Geo()->Forward(centre.latitude + dLat, centre.longitude - dLon, a) ||
        !cell.Geo()->Forward(centre.latitude - dLat, centre.longitude + dLon, b)) {
        return std::nullopt;
    }
    FindBox box{};
    box.cellMin = {SaturateToInt(std::min(a.x, b.x)), SaturateToInt(std::min(a.y, b.y))};
    box.cellMax = {SaturateToInt(std::max(a.x, b.x)), SaturateToInt(std::max(a.y, b.y))};
    box.south = (centre.latitude - dLat) * kDegreesPerRadian;
    box.north = (centre.latitude + dLat) * kDegreesPerRadian;
    box.west = (centre.longitude - dLon) * kDegreesPerRadian;
    box.east = (centre.longitude + dLon) * kDegreesPerRadian;
    return box;
}

std::u16string ListText(const StyleRecord& list, std::string_view text) {
    return CodePageToUtf16(static_cast<u32>(std::max<i32>(list.value2, 0)), text);
}

}  // namespace

std::u16string FindPlaceName(const StyleRecord& list, std::string_view name) {
    std::string shown(name);
    if (const std::size_t caret = shown.find('^'); caret != std::string::npos) shown[caret] = ' ';
    return ListText(list, shown);
}

FindSearch::FindSearch(jContext& context, u32 uiCodePage)
    : context_(context), uiCodePage_(uiCodePage) {
    context_.LoadDocumentCells();
    objects_ = BuildFindObjectTable(context_.attachedCharts, uiCodePage_);
    kinds_.push_back({uiCodePage_ == 1251 ? u"<закладки>" : u"<bookmarks>", 0});
    for (const std::u16string& type : objects_.types)
        kinds_.push_back({type, 0});
    // From the last list to the first; a list named as a kind already there takes its place.
    const auto& lists = context_.catalog.styles;
    for (std::size_t n = lists.size(); n >= 1; --n) {
        const std::u16string name = ListText(lists[n - 1], lists[n - 1].name);
        const auto same = std::find_if(kinds_.rbegin(), kinds_.rend(),
                                       [&](const FindKind& kind) { return kind.text == name; });
        if (same != kinds_.rend()) {
            same->list = static_cast<u32>(n);
        } else {
            kinds_.push_back({name, static_cast<u32>(n)});
        }
    }
}

std::size_t FindSearch::RestoredKind(std::u16string_view kind) const {
    for (std::size_t i = 1; i < kinds_.size(); ++i) {
        if (platform::EqualIgnoringCase(kinds_[i].text, kind)) return i;
    }
    return 0;
}

bool FindSearch::IsStreet(std::size_t kind) const {
    return kind > 0 && kind < kinds_.size() && kinds_[kind].list == 0 &&
           kinds_[kind].text == FindStreetWord(uiCodePage_);
}

const StyleRecord* FindSearch::List(std::size_t kind) const {
    if (kind >= kinds_.size() || kinds_[kind].list == 0) return nullptr;
    const u32 n = kinds_[kind].list;
    return n <= context_.catalog.styles.size() ? &context_.catalog.styles[n - 1] : nullptr;
}

std::vector<FindResult> FindSearch::LoadIndex(std::size_t kind,
                                              std::optional<FindRadius> radius) const {
    std::vector<FindResult> results;
    if (kind >= kinds_.size()) return results;
    std::optional<FindBox> box;
    const jCtxChart* cell = FirstContentCell(context_.attachedCharts);
    if (radius && radius->metres != 0) {
        if (cell == nullptr) return results;
        box = RadiusBox(*cell, *radius);
        if (!box) return results;
    }
    if (kind == 0) {
        for (BookmarkNode& bookmark : context_.bookmarks) {
            DoublePoint at;
            if (box && !(cell->Geo()->Forward(bookmark.latitude, bookmark.longitude, at) &&
                         box->HoldsCell({SaturateToInt(at.x), SaturateToInt(at.y)},
                                        {SaturateToInt(at.x), SaturateToInt(at.y)}))) {
                continue;
            }
            results.push_back({std::u16string(GetMarkName(bookmark)), 0, &bookmark});
        }
        return results;
    }
    if (const StyleRecord* list = List(kind)) {
        std::optional<ListLineReader> reader =
            ListLineReader::Open(list->source, &context_.catalog, uiCodePage_);
        std::string_view line;
        if (!reader || !reader->Next(line)) return results;  // the header
        for (u32 number = 1; reader->Next(line); ++number) {
            f64 latitude = 0.0, longitude = 0.0;
            i32 symbol = 0;
            const i32 fields = ParseListLine(line, latitude, longitude, symbol);
            if (fields == kListNoPlace) continue;
            // A place without a position has nothing to lie within a radius.
            if (box && (fields < kListPosition || !box->HoldsDegrees(latitude, longitude)))
                continue;
            results.push_back({FindPlaceName(*list, line), number, nullptr});
        }
        return results;
    }
    // A kind's own objects only: "church" is not "churchyard".
    std::u16string prefix = kinds_[kind].text;
    prefix += u'|';
    for (auto it = objects_.numbers.lower_bound(prefix);
         it != objects_.numbers.end() && it->first.starts_with(prefix); ++it) {
        if (box) {
            IntPoint min, max;
            if (it->second >= cell->FeatureCount() ||
                !GeometryBounds(*cell, GetFeatureGeoRef(cell->GetFeature(it->second)), min, max) ||
                !box->HoldsCell(min, max)) {
                continue;
            }
        }
        results.push_back({it->first.substr(prefix.size()), it->second, nullptr});
    }
    return results;
}

std::vector<FindHouse> FindSearch::Radii(u32 uiCodePage) {
    std::vector<FindHouse> radii;
    for (std::size_t i = 0; i < std::size(kFindRadiusMetres); ++i) {
        std::u16string text = kFindRadiusTexts[i];
        text += uiCodePage == 1251 ? u" км" : u" km";
        radii.push_back({text, kFindRadiusMetres[i]});
    }
    return radii;
}

std::vector<FindHouse> FindSearch::Houses(u32 street) const {
    std::vector<FindHouse> houses;
    const jCtxChart* cell = FirstContentCell(context_.attachedCharts);
    if (cell == nullptr) return houses;
    const std::optional<EngineVector<u8>> record =
        ReadAddressRecord(context_.catalog, *cell, street);
    if (!record) return houses;
    // Through the bounded reader: a text that runs past the record ends the list.
    for (u32 house = 1;; ++house) {
        const std::optional<AddressEntry> entry = AddressRecordEntry(*record, house);
        if (!entry) break;
        FindHouse found{HouseNumberText(context_.catalog, entry->number), house};
        const auto after = std::find_if(houses.rbegin(), houses.rend(), [&](const FindHouse& h) {
            return !(found.number < h.number);
        });
        houses.insert(after.base(), std::move(found));
    }
    return houses;
}

}  // namespace mv::classic
