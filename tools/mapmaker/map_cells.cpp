#include "mapmaker/map_cells.h"

#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "mapmaker/tile_grid.h"

namespace mv::mapmaker {
namespace {

struct GroupCells {
    char prefix;  // of the member names: prefix, tile row, '_', tile column
    std::string_view layer;
    i16 drawOrder;
};

// Indexed by Group.
constexpr GroupCells kGroupCells[] = {
    {'a', "landcover", 10},
    {'b', "buildings", 20},
    {'l', "lines", 30},
    {'p', "places", 40},
};

using TileFeatures = std::map<std::tuple<Group, TileKey>, std::vector<MapFeature>>;

void AddToTiles(const MapFeature& feature, f64 tileDegrees, TileFeatures& tiles) {
    const Group group = feature.portrayal.group;
    if (feature.shape != Shape::Line) {
        const TileKey tile = TileOf(feature.Box().Centre(), tileDegrees);
        tiles[{group, tile}].push_back(feature);
        return;
    }
    u32 piece = 0;
    for (auto& [tile, points] : SplitAtTiles(feature.parts.front(), tileDegrees)) {
        MapFeature& cut = tiles[{group, tile}].emplace_back(MapFeature{
            feature.portrayal, Shape::Line, feature.sourceId, piece++, feature.name, {}});
        cut.parts.push_back(std::move(points));
    }
}

std::vector<const MapFeature*> Pointers(const std::vector<MapFeature>& features) {
    std::vector<const MapFeature*> pointers;
    for (const MapFeature& feature : features)
        pointers.push_back(&feature);
    return pointers;
}

// One cell of the overview: its scales, how far its lines may stray and how large its areas must
// be.
struct OverviewLevel {
    std::string_view member;
    i32 minScale;
    i32 maxScale;  // 0: no upper limit
    f64 tolerance;
    f64 minArea;
};

void PlanOverviewCell(const std::vector<MapFeature>& features, const OverviewLevel& level,
                      const CellSettings& settings, std::vector<CellPlan>& cells) {
    std::vector<const MapFeature*> chosen;
    for (const MapFeature& feature : features) {
        if (!feature.portrayal.overview) continue;
        if (feature.shape == Shape::Area &&
            RingAreaSquareMetres(feature.parts.front()) < level.minArea) {
            continue;
        }
        chosen.push_back(&feature);
    }
    CellTemplate cell;
    cell.member = level.member;
    cell.minScale = level.minScale;
    cell.maxScale = level.maxScale;
    cell.hiddenAtMost = level.minScale;
    cell.tolerance = level.tolerance;
    if (!chosen.empty()) PlanCells(cell, std::move(chosen), settings, cells);
}

}  // namespace

std::vector<CellPlan> PlanDetailCells(const std::vector<MapFeature>& features,
                                      const CellSettings& settings) {
    TileFeatures tiles;
    for (const MapFeature& feature : features)
        AddToTiles(feature, settings.tileDegrees, tiles);

    std::vector<CellPlan> cells;
    for (const auto& [key, tileFeatures] : tiles) {
        const auto& [group, tile] = key;
        const GroupCells& groupCells = kGroupCells[static_cast<std::size_t>(group)];
        CellTemplate cell;
        cell.member = groupCells.prefix + std::to_string(tile.row) + '_' + std::to_string(tile.col);
        cell.maxScale =
            group == Group::Buildings ? settings.buildingMaxScale : settings.detailMaxScale;
        cell.drawOrder = groupCells.drawOrder;
        cell.layer = groupCells.layer;
        cell.grid = settings.edition == MapEdition::Classic;
        PlanCells(cell, Pointers(tileFeatures), settings, cells);
    }
    return cells;
}

std::vector<CellPlan> PlanOverviewCells(const std::vector<MapFeature>& features,
                                        const CellSettings& settings) {
    std::vector<CellPlan> cells;
    PlanOverviewCell(features,
                     {"overview", settings.detailMaxScale, settings.countryMinScale,
                      settings.overviewTolerance, settings.overviewMinArea},
                     settings, cells);
    PlanOverviewCell(features,
                     {"country", settings.countryMinScale, 0, settings.countryTolerance,
                      settings.countryMinArea},
                     settings, cells);
    return cells;
}

}  // namespace mv::mapmaker
