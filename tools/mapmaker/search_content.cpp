#include "mapmaker/search_content.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "core/map/geometry/angle_units.h"
#include "platform/text/code_page.h"
#include "platform/text/text.h"

namespace mv::mapmaker {
namespace {

struct Kind {
    std::string_view key;
    std::string_view value;
    std::u16string_view type;
};
// The kinds the map signs, and supermarkets and museums.
constexpr Kind kKinds[] = {
    {"amenity", "fuel", u"Fuel"},
    {"amenity", "parking", u"Parking"},
    {"amenity", "hospital", u"Hospital"},
    {"amenity", "pharmacy", u"Pharmacy"},
    {"amenity", "police", u"Police"},
    {"amenity", "post_office", u"Post office"},
    {"amenity", "school", u"School"},
    {"amenity", "townhall", u"Town hall"},
    {"amenity", "place_of_worship", u"Place of worship"},
    {"amenity", "restaurant", u"Restaurant"},
    {"amenity", "cafe", u"Cafe"},
    {"tourism", "hotel", u"Hotel"},
    {"tourism", "information", u"Information"},
    {"railway", "station", u"Station"},
    {"railway", "halt", u"Station"},
    {"shop", "supermarket", u"Supermarket"},
    {"tourism", "museum", u"Museum"},
};
constexpr std::string_view kPlaceKinds[] = {"city",   "town",   "village",
                                            "suburb", "hamlet", "locality"};

std::optional<std::u16string_view> KindOf(const Tags& tags) {
    for (const Kind& kind : kKinds) {
        if (TagValue(tags, kind.key) == kind.value) return kind.type;
    }
    return std::nullopt;
}

std::string_view PointName(const Tags& tags) {
    for (const std::string_view key : {"name", "brand", "operator"}) {
        if (const std::string_view value = TagValue(tags, key); !value.empty()) return value;
    }
    return {};
}

Position OutlineCentre(const OsmArea& area) {
    GeoBox box;
    for (const Polygon& polygon : area.polygons)
        box.Extend(BoxOf(polygon.outer));
    return box.Centre();
}

// A name as a list line holds it: in code page 1252, without the list's separators.
std::string ListName(std::string_view utf8) {
    const std::u16string wide = platform::Utf8ToUtf16(utf8);
    std::string text(wide.size() * 2 + 1, '\0');
    const i32 length = wide.empty()
                           ? 0
                           : WideToMultiByteString(1252, wide.data(), static_cast<i32>(wide.size()),
                                                   text.data(), static_cast<i32>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    std::replace_if(
        text.begin(), text.end(),
        [](char c) { return c == '|' || c == '^' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

std::string Degrees(f64 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

void PutU32(std::vector<u8>& bytes, u32 value) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<u8>(value >> (8 * i)));
}

}  // namespace

SearchContent CollectSearchContent(const OsmData& data, const std::vector<RoadLine>& roads) {
    SearchContent content;
    std::unordered_set<i64> roadWays;
    for (const RoadLine& line : roads)
        roadWays.insert(line.wayIds.begin(), line.wayIds.end());
    for (const OsmWay& way : data.ways) {
        const std::string_view name = TagValue(way.tags, "name");
        if (!name.empty() && roadWays.contains(way.id))
            content.streets.push_back({way.id, platform::Utf8ToUtf16(name)});
    }
    for (const OsmNode& node : data.nodes) {
        const std::optional<std::u16string_view> type = KindOf(node.tags);
        const std::string_view name = PointName(node.tags);
        if (type && !name.empty())
            content.points.push_back(
                {platform::Utf8ToUtf16(name), std::u16string(*type), node.position});
    }
    for (const OsmArea& area : data.areas) {
        const std::optional<std::u16string_view> type = KindOf(area.tags);
        const std::string_view name = PointName(area.tags);
        if (type && !name.empty() && !area.polygons.empty()) {
            content.points.push_back(
                {platform::Utf8ToUtf16(name), std::u16string(*type), OutlineCentre(area)});
        }
    }
    return content;
}

bool HouseNumberBefore(std::string_view a, std::string_view b) {
    const auto digits = [](std::string_view text, std::size_t at) {
        std::size_t end = at;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        return end;
    };
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const std::size_t endA = digits(a, i), endB = digits(b, j);
        if (endA > i && endB > j) {
            std::string_view runA = a.substr(i, endA - i), runB = b.substr(j, endB - j);
            while (runA.size() > 1 && runA.front() == '0')
                runA.remove_prefix(1);
            while (runB.size() > 1 && runB.front() == '0')
                runB.remove_prefix(1);
            if (runA.size() != runB.size()) return runA.size() < runB.size();
            if (runA != runB) return runA < runB;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

std::vector<u8> AddressMember(const OsmData& data, const StreetKeys& keys) {
    struct HouseOf {
        std::string number;
        Position at;
    };
    std::map<u32, std::vector<HouseOf>> houses;
    const auto add = [&](const Tags& tags, Position at) {
        const std::string_view number = TagValue(tags, "addr:housenumber");
        const std::string_view street = TagValue(tags, "addr:street");
        if (number.empty() || street.empty()) return;
        const auto key = keys.find(platform::Utf8ToUtf16(street));
        if (key == keys.end()) return;
        houses[key->second].push_back({ListName(number), at});
    };
    for (const OsmNode& node : data.nodes)
        add(node.tags, node.position);
    for (const OsmArea& area : data.areas) {
        if (!TagValue(area.tags, "building").empty() && !area.polygons.empty())
            add(area.tags, OutlineCentre(area));
    }
    std::vector<u8> records;
    for (auto& [key, list] : houses) {
        std::stable_sort(list.begin(), list.end(), [](const HouseOf& a, const HouseOf& b) {
            return HouseNumberBefore(a.number, b.number);
        });
        for (const HouseOf& house : list) {
            PutU32(records, std::bit_cast<u32>(static_cast<f32>(house.at.lat * kRadiansPerDegree)));
            PutU32(records, std::bit_cast<u32>(static_cast<f32>(house.at.lon * kRadiansPerDegree)));
            records.insert(records.end(), house.number.begin(), house.number.end());
            records.push_back(0);
        }
    }
    // u16 880, the directory {key, offset after the directory, size}, then the records.
    std::vector<u8> member = {0x70, 0x03};
    PutU32(member, static_cast<u32>(houses.size()));
    u32 offset = 0;
    for (const auto& [key, list] : houses) {
        u32 size = 0;
        for (const HouseOf& house : list)
            size += static_cast<u32>(8 + house.number.size() + 1);
        PutU32(member, key);
        PutU32(member, offset);
        PutU32(member, size);
        offset += size;
    }
    member.insert(member.end(), records.begin(), records.end());
    return member;
}

std::string PlacesList(const OsmData& data) {
    std::string text = "1|Places|1252|S52-C:16|44\n";
    for (const OsmNode& node : data.nodes) {
        const std::string_view place = TagValue(node.tags, "place");
        const std::string_view name = TagValue(node.tags, "name");
        if (name.empty() || std::find(std::begin(kPlaceKinds), std::end(kPlaceKinds), place) ==
                                std::end(kPlaceKinds)) {
            continue;
        }
        text += ListName(name) + '|' + Degrees(node.position.lat) + '|' +
                Degrees(node.position.lon) + '\n';
    }
    return text;
}

std::string PeaksList(const OsmData& data) {
    std::string text = "2|Peaks|1252|S52-C:14|44\n# (c) OpenStreetMap contributors, ODbL 1.0\n";
    for (const OsmNode& node : data.nodes) {
        const std::string_view name = TagValue(node.tags, "name");
        if (name.empty() || TagValue(node.tags, "natural") != "peak") continue;
        std::string line = ListName(name);
        if (const std::string_view height = TagValue(node.tags, "ele"); !height.empty())
            line += '^' + ListName(height) + " m";
        text += line + '|' + Degrees(node.position.lat) + '|' + Degrees(node.position.lon) + '\n';
    }
    return text;
}

}  // namespace mv::mapmaker
