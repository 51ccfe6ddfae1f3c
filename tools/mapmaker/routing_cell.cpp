#include "mapmaker/routing_cell.h"

#include <unordered_map>

#include "mapmaker/cell_builder.h"
#include "mapmaker/map_error.h"
#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

// After the landcover, buildings, lines and places.
constexpr i16 kRoutingDrawOrder = 100;
constexpr i32 kNoTurnLink = 4;
constexpr u16 kAttrCodeSearchScale = 133;
constexpr u16 kAttrCodeSearchType = 148;
constexpr std::u16string_view kStreetType = u"#";

u32 AddSearchObject(CellBuilder& builder, u16 classCode, std::u16string_view name,
                    std::u16string_view type) {
    const u32 object = builder.AddObject(classCode);
    builder.AddText(object, kAttributeName, name);
    builder.AddInteger(object, kAttrCodeSearchScale, 0);
    builder.AddText(object, kAttrCodeSearchType, type);
    return object;
}

void AddSearchObjects(CellBuilder& builder, const std::vector<RoadLine>& lines,
                      const RoadLineNumbers& cellLines, const SearchContent& search,
                      StreetKeys* streetKeys) {
    std::unordered_map<i64, std::vector<u32>> wayLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!cellLines[i]) continue;
        for (const i64 way : lines[i].wayIds)
            wayLines[way].push_back(*cellLines[i]);
    }
    for (const StreetWay& street : search.streets) {
        const auto found = wayLines.find(street.wayId);
        if (found == wayLines.end()) continue;
        const u32 object = AddSearchObject(builder, kClassLine, street.name, kStreetType);
        for (const u32 line : found->second) {
            builder.AddFeature(object, cellwriter::GeoRef(line, cellwriter::kRefLine));
            if (streetKeys != nullptr) streetKeys->try_emplace(street.name, builder.LastFeature());
        }
    }
    for (const SearchPoint& point : search.points) {
        const u32 object = AddSearchObject(builder, kClassSymbol, point.name, point.type);
        builder.AddFeature(object,
                           cellwriter::GeoRef(builder.AddPoint(point.at), cellwriter::kRefPoint));
    }
}

}  // namespace

std::optional<CellPlan> PlanRoutingCell(const std::vector<RoadLine>& lines,
                                        const std::vector<TurnBan>& bans,
                                        const CellSettings& settings, const SearchContent& search,
                                        StreetKeys* streetKeys, RoadLineNumbers* lineNumbers) {
    GeoBox box;
    for (const RoadLine& line : lines)
        box.Extend(BoxOf(line.points));
    if (box.Empty()) return std::nullopt;
    const GeoBox extent = RoundedOutward(box);
    const CellFrame frame(settings.projection, extent);
    CellBuilder builder(frame);
    RoadLineNumbers cellLines;
    for (const RoadLine& line : lines) {
        const std::optional<u32> number = builder.AddLine(line.points);
        cellLines.push_back(number);
        if (!number) continue;
        const u32 object = builder.AddObject(kClassLine);
        builder.AddText(object, kAttributeName, line.name);
        builder.AddInteger(object, kAttrCodeRoadLink, line.profile.linkType);
        builder.AddInteger(object, kAttrCodeRoadSpeed, line.profile.speed);
        if (line.profile.kind != kKindNone) {
            builder.AddInteger(object, kAttrCodeRoadKind, line.profile.kind);
        }
        builder.AddFeature(object, cellwriter::GeoRef(*number, cellwriter::kRefLine));
    }
    if (!builder.HasFeatures()) return std::nullopt;
    for (const TurnBan& ban : bans) {
        const std::optional<u32> from = cellLines[ban.fromLine];
        const std::optional<u32> to = cellLines[ban.toLine];
        if (!from || !to) continue;
        const auto reference = [](u32 line, bool reversed) {
            return cellwriter::GeoRef(
                line, cellwriter::kRefLine | (reversed ? cellwriter::kRefReversed : 0));
        };
        const u32 area =
            builder.AddArea({reference(*from, ban.fromReversed), reference(*to, ban.toReversed)});
        const u32 object = builder.AddObject(kClassLine);
        builder.AddInteger(object, kAttrCodeRoadLink, kNoTurnLink);
        builder.AddFeature(object, cellwriter::GeoRef(area, cellwriter::kRefArea));
    }
    AddSearchObjects(builder, lines, cellLines, search, streetKeys);
    if (builder.BodySize() > settings.maxBodySize) {
        throw MapError("the road network is too large for one routing cell");
    }
    if (lineNumbers != nullptr) *lineNumbers = std::move(cellLines);
    return CellPlan{"*@", "roads",           extent, 0,
                    0,    kRoutingDrawOrder, "",     std::move(builder).Finish()};
}

std::string RoadLinesList(const std::vector<RoadLine>& lines, const RoadLineNumbers& numbers) {
    std::string list;
    const auto ids = [&list](const std::vector<i64>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) list += ',';
            list += std::to_string(values[i]);
        }
    };
    for (std::size_t i = 0; i < lines.size() && i < numbers.size(); ++i) {
        if (!numbers[i]) continue;
        list += std::to_string(*numbers[i]) + '\t';
        ids(lines[i].wayIds);
        list += '\t';
        ids(lines[i].nodes);
        list += '\n';
    }
    return list;
}

}  // namespace mv::mapmaker
