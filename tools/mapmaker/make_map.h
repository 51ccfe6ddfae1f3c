#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cellwriter/zip_writer.h"
#include "mapmaker/cell_plan.h"
#include "mapmaker/map_edition.h"
#include "mapmaker/osm_model.h"

namespace mv::mapmaker {

struct MapOptions {
    std::string title = "Map";  // printable ASCII is kept, at most 31 characters
    // The true-scale latitude of the projection is the map's own; the rest is taken as given.
    CellSettings settings;
    // The routing cell's search objects; tests leave them out to show that they change nothing
    // else.
    bool searchObjects = true;
    // The older edition's map holds the same cells, layers and looks as the current one's, and
    // the same routing cell, search lists and house numbers; but its detailed cells are in its
    // grid system, its objects in the forms and fonts of its portrayal, and it has no road graph
    // member, since the older edition builds the graph from the routing cell.
    MapEdition edition = MapEdition::Current;
    // Told one line as each stage of the work ends ("built 812 road lines"), so that a large
    // extract shows how far it has come; nobody is told when empty.
    std::function<void(std::string_view)> progress;
};

// The members of the map archive made from `data`: the Catalog, the list of places, the house
// numbers ("address"), the cells in Catalog order and the coverage cell. Throws MapError when the
// data holds nothing to map or cannot be put into cells. `roadLines` receives the list of where
// the routing cell's lines come from (RoadLinesList).
std::vector<cellwriter::ZipMember> MakeMapMembers(const OsmData& data, const MapOptions& options,
                                                  std::string* roadLines = nullptr);

// The list of peaks beside a map archive: "<stem>.peaks.txt".
std::filesystem::path PeaksListPath(const std::filesystem::path& archive);
// The list of where the routing cell's lines come from, beside a map archive: "<stem>.roads.tsv".
std::filesystem::path RoadLinesListPath(const std::filesystem::path& archive);

// Reads `input` and writes the map archive to `output`, and its lists of peaks and of road lines
// beside it. Throws
// MapError naming the file that failed; an archive is only ever written whole, and nothing is
// written when reading fails.
void MakeMap(const std::filesystem::path& input, const std::filesystem::path& output,
             const MapOptions& options);

}  // namespace mv::mapmaker
