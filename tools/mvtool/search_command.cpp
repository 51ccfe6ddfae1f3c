// mvtool search: what the search finds on a map for a typed text, in letters or T9 keys, in one
// kind of group or everywhere, optionally within a radius of a point.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "core/map/context/ctx_chart.h"
#include "lists/list_file.h"
#include "lists/object_place.h"
#include "open_failure.h"
#include "platform/device/power_notifications.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "routing_map.h"
#include "search/content_enumerator.h"
#include "search/open_map_lists.h"
#include "search/search_engine.h"
#include "search/search_host.h"
#include "search/t9_key_map.h"
#include "tool_context.h"
#include "ui/lang/lang_manager.h"

namespace mv::tool {
namespace {

struct SearchOptions {
    std::string archive;
    bool t9 = false;
    std::string kind = "all";
    std::optional<GeoPoint> near;
    i32 radius = 0;
    std::string query;
};

SearchOptions ParseSearchOptions(Arguments& args) {
    SearchOptions options;
    bool haveQuery = false;
    const OptionTable table{
        Switch("--t9", "the query is typed on T9 keys, digits for letters", options.t9),
        Valued("--kind", "streets|houses|places|objects|all", "what is searched for (streets)",
               [&options](std::string_view value) {
                   options.kind = value;
                   if (options.kind != "streets" && options.kind != "houses" &&
                       options.kind != "places" && options.kind != "objects" &&
                       options.kind != "all") {
                       throw UsageError{"unknown kind '" + options.kind + "'"};
                   }
               }),
        Valued(
            "--near", "LAT,LON", "searches around this point (with --radius)",
            [&options](std::string_view value) { options.near = ParseRouteEnd(value, "--near"); }),
        Valued("--radius", "M", "searches M metres around the --near point",
               [&options](std::string_view value) {
                   options.radius = ParseNumber(value, "--radius", 1, 10000000);
               }),
    };
    ReadOptions(args, table, [&](std::string_view word) {
        if (options.archive.empty()) {
            options.archive = word;
        } else if (!haveQuery) {
            options.query = word;
            haveQuery = true;
        } else {
            throw UsageError{"search takes one archive and one query"};
        }
    });
    if (!haveQuery) throw UsageError{"search needs an archive and a query"};
    if (options.near.has_value() != (options.radius != 0)) {
        throw UsageError{"--near and --radius go together"};
    }
    if (options.near && (options.kind == "houses" || options.kind == "all")) {
        throw UsageError{"--near takes streets, places or objects"};
    }
    return options;
}

std::string RadiansInDegrees(f64 radians) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", radians / kRadiansPerDegree);
    return text;
}

// "LAT|LON" of a result, empty fields without a position.
std::string Position(const ContentEntry& entry, u32 listNumber) {
    if (listNumber == 0) {
        const jCtxChart* cell = ContentEnumerator::FirstContentCell();
        if (cell == nullptr || cell->Geo() == nullptr || entry.a >= cell->FeatureCount())
            return "|";
        const IntPoint point =
            ObjectDisplayPoint(*cell, GetFeatureGeoRef(cell->GetFeature(entry.a)));
        GeoPoint at;
        if (!cell->Geo()->Inverse(point.x, point.y, at)) return "|";
        return RadiansInDegrees(at.latitude) + "|" + RadiansInDegrees(at.longitude);
    }
    const MapCatalog* catalog = SearchHost::Instance().GetMapCatalog();
    const std::optional<ListLine> line =
        ReadListLine(entry.a, catalog->styles[listNumber - 1].source);
    if (!line || !line->position) return "|";
    return RadiansInDegrees(line->position->latitude) + "|" +
           RadiansInDegrees(line->position->longitude);
}

// The lower-cased query words (in T9 keys when `t9`) and the words of an entry to rank them by.
u32 Bucket(const ContentIndex& index, u32 n, const QueryWords& query, bool t9) {
    return RankEntry(t9 ? index.T9Words(n) : index.TextWords(n), query).value_or(4);
}

void PrintResults(const ContentIndex& index, const SEngine& engine, std::u16string_view text,
                  bool t9) {
    std::u16string lower(text);
    platform::LowerCaseInPlace(lower);
    QueryWords query;
    SEngine::SplitWords(lower, u' ', query);
    const auto& groups = ContentEnumerator::Instance().GetTypeTable();
    for (const u32 n : engine.Result()) {
        const ContentEntry& entry = index.Entry(n);
        const auto* group = groups.Find(entry.Key());
        const u32 listNumber = group != nullptr ? group->second : 0;
        std::printf("%u|%s|%s|%s\n", Bucket(index, n, query, t9),
                    platform::Utf16ToUtf8(entry.Key()).c_str(),
                    platform::Utf16ToUtf8(entry.Name()).c_str(),
                    Position(entry, listNumber).c_str());
    }
}

// The houses of "STREET, NUMBER".
int SearchHouses(ContentIndex& content, const SearchOptions& options) {
    const std::u16string query = platform::Utf8ToUtf16(options.query);
    const std::size_t comma = query.find(u',');
    const std::u16string street = query.substr(0, comma);
    std::u16string number = comma == std::u16string::npos ? u"" : query.substr(comma + 1);
    number.erase(0, std::min(number.find_first_not_of(u' '), number.size()));
    SEngine streets;
    streets.SetT9Mode(options.t9);
    if (!streets.SelectGroup(&content, ContentEnumerator::StreetWord()) || !streets.Query(street) ||
        streets.Result().empty()) {
        return 0;
    }
    u32 chosen = streets.Result().front();
    for (const u32 n : streets.Result()) {
        const std::u16string_view name = content.Entry(n).Name();
        const std::u16string shown(options.t9 ? GetT9KeyMap().Convert(name) : name);
        if (platform::EqualIgnoringCase(shown, street)) {
            chosen = n;
            break;
        }
    }
    const ContentEntry& road = content.Entry(chosen);
    ContentIndex houses;
    std::vector<GeoPoint> positions;
    for (u32 house = 1;; ++house) {
        const std::optional<House> found = ReadAddress(road.a, house);
        if (!found) break;
        houses.Append(u"house", found->number, house, 0, false);
        positions.push_back(found->position);
    }
    if (houses.Count() == 0) return 0;
    SEngine::BuildWordLists(houses, *houses.GetGroup(u"house", false));
    SEngine engine;
    engine.SetT9Mode(options.t9);
    engine.SelectGroup(&houses, u"house");
    engine.Query(number);
    QueryWords words;
    std::u16string lower = number;
    platform::LowerCaseInPlace(lower);
    SEngine::SplitWords(lower, u' ', words);
    const std::string streetName = platform::Utf16ToUtf8(road.Name());
    for (const u32 n : engine.Result()) {
        const GeoPoint& at = positions[n];
        std::printf("%u|house|%s, %s|%s|%s\n", Bucket(houses, n, words, options.t9),
                    streetName.c_str(), platform::Utf16ToUtf8(houses.Entry(n).Name()).c_str(),
                    RadiansInDegrees(at.latitude).c_str(), RadiansInDegrees(at.longitude).c_str());
    }
    return 0;
}

// The groups of a kind, by name in code-unit order, with their list numbers.
std::map<std::u16string, u32> GroupsOfKind(std::string_view kind) {
    std::map<std::u16string, u32> groups;
    const std::u16string_view streetWord = ContentEnumerator::StreetWord();
    for (const auto& [name, value] : ContentEnumerator::Instance().GetTypeTable()) {
        const bool wanted = kind == "streets"  ? value == 0 && name == streetWord
                            : kind == "places" ? value != 0
                                               : value == 0 && name != streetWord;
        if (wanted) groups.emplace(name, value);
    }
    return groups;
}

}  // namespace

int RunSearch(Arguments& args) {
    const SearchOptions options = ParseSearchOptions(args);
    platform::PowerNotifications power;
    ToolContext context(power);
    context.SetScreenSize(240, 320);
    if (const i32 result = context.OpenDocument(platform::Utf8ToUtf16(options.archive));
        result != 0 || !context.catalog.HasDocument()) {
        ReportOpenFailure(options.archive, result);
        return 1;
    }
    ReadListsBeside(context.catalog, options.archive);
    ConnectT9KeyMap();
    LangManager::Instance().ScanLangPacks();
    if (options.t9 && GetT9KeyMap().Empty()) {
        std::fprintf(stderr, "mvtool: no keyboard layout was loaded for T9\n");
        return 1;
    }
    SearchHost& host = SearchHost::Instance();
    host.SetContext(&context);
    ContentEnumerator& enumerator = ContentEnumerator::Instance();
    ContentEnumerator::Refresh();
    ContentIndex& content = enumerator.GetContentIndex();
    if (options.kind == "houses") return SearchHouses(content, options);

    const std::u16string query = platform::Utf8ToUtf16(options.query);
    if (options.kind == "all") {
        SEngine engine;
        engine.SetT9Mode(options.t9);
        engine.SelectGroup(&content, u"total");
        engine.Query(query);
        PrintResults(content, engine, query, options.t9);
        return 0;
    }
    if (options.near) {
        context.SetView(context.GetScale(), *options.near, ViewCentre(context.GetViewRect()));
        enumerator.SetRadius(options.radius);
    }
    for (const auto& [name, listNumber] : GroupsOfKind(options.kind)) {
        ContentIndex* index = &content;
        ContentIndex near;
        if (options.near) {
            // As the Object screen does: the group again, within the radius, nearest first.
            index = &near;
            enumerator.SetActiveIndex(&near);
            enumerator.LoadLists(name, listNumber, ContentEnumerator::OnEnumObject, &enumerator);
            enumerator.SetActiveIndex(nullptr);
            const ContentGroup* group = near.GetGroup(name, true);
            SEngine::BuildWordLists(near, *group);
        }
        SEngine engine;
        engine.SetT9Mode(options.t9);
        engine.SelectGroup(index, name);
        engine.Query(query);
        PrintResults(*index, engine, query, options.t9);
    }
    return 0;
}

}  // namespace mv::tool
