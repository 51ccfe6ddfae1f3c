#include "mapmaker/make_map.h"

#include <numbers>
#include <string_view>

#include "cellwriter/cell_writer.h"
#include "mapmaker/catalog_text.h"
#include "mapmaker/coverage_cell.h"
#include "mapmaker/map_cells.h"
#include "mapmaker/map_error.h"
#include "mapmaker/map_features.h"
#include "mapmaker/osm_reader.h"
#include "mapmaker/road_network.h"
#include "mapmaker/road_restrictions.h"
#include "mapmaker/routing_cell.h"
#include "mapmaker/routing_index.h"

namespace mv::mapmaker {
namespace {

constexpr std::size_t kMaxTitle = 31;
constexpr std::string_view kCopyright = "(c) OpenStreetMap contributors, ODbL 1.0";
constexpr std::string_view kCoverageMember = "coverage";
constexpr std::string_view kRoutingIndexMember = "Router.ndx";

// Style descriptions: "number|name|value|face:size|value".
struct StyleMember {
    std::string_view member;
    std::string_view line;
};
constexpr StyleMember kStyles[] = {
    {"road_style", "1|Main road|5|Tahoma:12|0\n"},
    {"place_style", "2|Place|0|Tahoma:10|0\n"},
};

std::string CatalogTitle(std::string_view title) {
    std::string kept;
    for (const char c : title) {
        if (c >= ' ' && c <= '~' && kept.size() < kMaxTitle) kept += c;
    }
    return kept;
}

// The whole map's extent; a map of one point still gets a box around it.
GeoBox MapExtent(const GeoBox& bounds) {
    GeoBox extent = RoundedOutward(bounds);
    constexpr f64 kMillionth = 1e-6;
    if (extent.north <= extent.south) {
        extent.north += kMillionth;
        extent.south -= kMillionth;
    }
    if (extent.east <= extent.west) {
        extent.east += kMillionth;
        extent.west -= kMillionth;
    }
    return extent;
}

std::vector<u8> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace

std::vector<cellwriter::ZipMember> MakeMapMembers(const OsmData& data, const MapOptions& options) {
    if (data.bounds.Empty()) throw MapError("no map data");
    const GeoBox extent = MapExtent(data.bounds);
    CellSettings settings = options.settings;
    settings.projection.trueScaleLatitude = extent.Centre().lat * std::numbers::pi / 180;

    const std::vector<MapFeature> features = CollectFeatures(data);
    std::vector<CellPlan> cells = PlanOverviewCells(features, settings);
    for (CellPlan& cell : PlanDetailCells(features, settings))
        cells.push_back(std::move(cell));
    const std::vector<RoadLine> roads =
        BuildRoadNetwork(data.ways, RestrictionViaNodes(data.restrictions));
    if (auto routing =
            PlanRoutingCell(roads, ResolveRestrictions(data.restrictions, roads), settings)) {
        cells.push_back(std::move(*routing));
    }
    if (cells.empty()) throw MapError("nothing in the data belongs on a map");

    CatalogInfo info;
    info.title = CatalogTitle(options.title);
    info.copyright = kCopyright;
    info.scale = static_cast<i32>(settings.projection.scale);
    info.coverageMember = kCoverageMember;
    for (const StyleMember& style : kStyles)
        info.styleMembers.emplace_back(style.member);
    info.extent = extent;

    std::vector<cellwriter::ZipMember> members;
    members.push_back({"Catalog", Bytes(CatalogText(info, cells)), true});
    for (const StyleMember& style : kStyles)
        members.push_back({std::string(style.member), Bytes(style.line), true});
    for (const CellPlan& cell : cells) {
        members.push_back({cell.member, cellwriter::WriteCell(cell.contents), true});
        if (cell.flags.find('@') != std::string::npos) {
            const RoadIndexHeader header{info.title,   "", info.copyright,
                                         info.version, 0,  static_cast<u32>(info.scale),
                                         1252};
            members.push_back({std::string(kRoutingIndexMember),
                               MakeRoutingIndex(members.back().data, header), true});
        }
    }
    members.push_back({std::string(kCoverageMember),
                       cellwriter::WriteCell(MakeCoverageCell(extent, settings.projection)), true});
    return members;
}

void MakeMap(const std::filesystem::path& input, const std::filesystem::path& output,
             const MapOptions& options) {
    std::vector<cellwriter::ZipMember> members;
    try {
        members = MakeMapMembers(ReadOsmFile(input), options);
    } catch (const MapError& error) {
        throw MapError(input.string() + ": " + error.what());
    }
    if (!cellwriter::WriteZipArchive(output, members)) {
        throw MapError(output.string() + ": cannot write the map archive");
    }
}

}  // namespace mv::mapmaker
