#include "mapmaker/routing_cell.h"

#include "mapmaker/cell_builder.h"
#include "mapmaker/map_error.h"
#include "mapmaker/object_codes.h"

namespace mv::mapmaker {
namespace {

// After the landcover, buildings, lines and places.
constexpr i16 kRoutingDrawOrder = 100;
constexpr i32 kNoTurnLink = 4;

}  // namespace

std::optional<CellPlan> PlanRoutingCell(const std::vector<RoadLine>& lines,
                                        const std::vector<TurnBan>& bans,
                                        const CellSettings& settings) {
    GeoBox box;
    for (const RoadLine& line : lines)
        box.Extend(BoxOf(line.points));
    if (box.Empty()) return std::nullopt;
    const GeoBox extent = RoundedOutward(box);
    const CellFrame frame(settings.projection, extent);
    CellBuilder builder(frame);
    std::vector<std::optional<u32>> cellLines;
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
    if (builder.BodySize() > settings.maxBodySize) {
        throw MapError("the road network is too large for one routing cell");
    }
    return CellPlan{"*@", "roads",           extent, 0,
                    0,    kRoutingDrawOrder, "",     std::move(builder).Finish()};
}

}  // namespace mv::mapmaker
