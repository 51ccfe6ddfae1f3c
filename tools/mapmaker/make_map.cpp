#include "mapmaker/make_map.h"

#include <fstream>
#include <string_view>

#include "cellwriter/cell_writer.h"
#include "core/map/geometry/angle_units.h"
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
#include "mapmaker/search_content.h"

namespace mv::mapmaker {
namespace {

constexpr std::size_t kMaxTitle = 31;
constexpr std::string_view kCopyright = "(c) OpenStreetMap contributors, ODbL 1.0";
constexpr std::string_view kCoverageMember = "coverage";
constexpr std::string_view kRoutingIndexMember = "Router.ndx";

constexpr std::string_view kPlacesMember = "places";
constexpr std::string_view kAddressMember = "address";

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

void Report(const MapOptions& options, const std::string& line) {
    if (options.progress) options.progress(line);
}

std::vector<u8> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void WriteList(const std::filesystem::path& path, std::string_view text, std::string_view what) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(text.data(), static_cast<std::streamsize>(text.size())) || !file.flush()) {
        throw MapError(path.string() + ": cannot write the list of " + std::string(what));
    }
}

}  // namespace

std::filesystem::path PeaksListPath(const std::filesystem::path& archive) {
    std::filesystem::path path = archive;
    return path.replace_filename(archive.stem().string() + ".peaks.txt");
}

std::filesystem::path RoadLinesListPath(const std::filesystem::path& archive) {
    std::filesystem::path path = archive;
    return path.replace_filename(archive.stem().string() + ".roads.tsv");
}

std::vector<cellwriter::ZipMember> MakeMapMembers(const OsmData& data, const MapOptions& options,
                                                  std::string* roadLines) {
    if (data.bounds.Empty()) throw MapError("no map data");
    const GeoBox extent = MapExtent(MapBounds(data));
    CellSettings settings = options.settings;
    settings.edition = options.edition;
    // The cells hold the roads and rivers that leave the extract whole: their projection is true
    // to scale in the middle of all they hold, not of the map's extent.
    settings.projection.trueScaleLatitude = MapExtent(data.bounds).Centre().lat * kRadiansPerDegree;

    const std::vector<MapFeature> features = CollectFeatures(data);
    Report(options, "collected " + std::to_string(features.size()) + " map features");
    std::vector<CellPlan> cells = PlanOverviewCells(features, settings);
    for (CellPlan& cell : PlanDetailCells(features, settings))
        cells.push_back(std::move(cell));
    Report(options, "planned " + std::to_string(cells.size()) + " map cells");
    const std::vector<RoadLine> roads =
        BuildRoadNetwork(data.ways, RestrictionViaNodes(data.restrictions));
    Report(options, "built " + std::to_string(roads.size()) + " road lines");
    StreetKeys streetKeys;
    RoadLineNumbers lineNumbers;
    if (auto routing = PlanRoutingCell(
            roads, ResolveRestrictions(data.restrictions, roads), settings,
            options.searchObjects ? CollectSearchContent(data, roads) : SearchContent{},
            &streetKeys, &lineNumbers)) {
        cells.push_back(std::move(*routing));
        Report(options, "planned the routing cell");
    }
    if (roadLines != nullptr) *roadLines = RoadLinesList(roads, lineNumbers);
    if (cells.empty()) throw MapError("nothing in the data belongs on a map");

    CatalogInfo info;
    info.title = CatalogTitle(options.title);
    info.copyright = kCopyright;
    info.scale = static_cast<i32>(settings.projection.scale);
    info.coverageMember = kCoverageMember;
    info.styleMembers.emplace_back(kPlacesMember);
    info.extent = extent;

    std::vector<cellwriter::ZipMember> members;
    members.push_back({"Catalog", Bytes(CatalogText(info, cells)), true});
    members.push_back({std::string(kPlacesMember), Bytes(PlacesList(data)), true});
    members.push_back({std::string(kAddressMember), AddressMember(data, streetKeys), true});
    for (const CellPlan& cell : cells) {
        members.push_back({cell.member, cellwriter::WriteCell(cell.contents), true});
        if (cell.flags.find('@') != std::string::npos && options.edition == MapEdition::Current) {
            const RoadIndexHeader header{info.title,   "", info.copyright,
                                         info.version, 0,  static_cast<u32>(info.scale),
                                         1252};
            members.push_back({std::string(kRoutingIndexMember),
                               MakeRoutingIndex(members.back().data, header), true});
        }
    }
    members.push_back({std::string(kCoverageMember),
                       cellwriter::WriteCell(MakeCoverageCell(extent, settings.projection)), true});
    Report(options, "encoded " + std::to_string(members.size()) + " archive members");
    return members;
}

void MakeMap(const std::filesystem::path& input, const std::filesystem::path& output,
             const MapOptions& options) {
    std::vector<cellwriter::ZipMember> members;
    std::string peaks, roadLines;
    try {
        const OsmData data = ReadOsmFile(input);
        // Data with nothing to map is refused in the one line that tells it, with no stage
        // before it.
        if (!data.bounds.Empty()) {
            Report(options, "read " + std::to_string(data.nodes.size()) + " tagged nodes, " +
                                std::to_string(data.ways.size()) + " ways, " +
                                std::to_string(data.areas.size()) + " areas, " +
                                std::to_string(data.restrictions.size()) + " turn restrictions");
        }
        members = MakeMapMembers(data, options, &roadLines);
        peaks = PeaksList(data);
    } catch (const MapError& error) {
        throw MapError(input.string() + ": " + error.what());
    }
    if (!cellwriter::WriteZipArchive(output, members)) {
        throw MapError(output.string() + ": cannot write the map archive");
    }
    WriteList(PeaksListPath(output), peaks, "peaks");
    WriteList(RoadLinesListPath(output), roadLines, "road lines");
}

}  // namespace mv::mapmaker
