#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cellwriter/zip_writer.h"
#include "mapmaker/cell_plan.h"
#include "mapmaker/osm_model.h"

namespace mv::mapmaker {

struct MapOptions {
    std::string title = "Map";  // printable ASCII is kept, at most 31 characters
    // The true-scale latitude of the projection is the map's own; the rest is taken as given.
    CellSettings settings;
};

// The members of the map archive made from `data`: the Catalog, the style members, the cells in
// Catalog order and the coverage cell. Throws MapError when the data holds nothing to map or
// cannot be put into cells.
std::vector<cellwriter::ZipMember> MakeMapMembers(const OsmData& data, const MapOptions& options);

// Reads `input` and writes the map archive to `output`. Throws MapError naming the file that
// failed; an archive is only ever written whole, and nothing is written when reading fails.
void MakeMap(const std::filesystem::path& input, const std::filesystem::path& output,
             const MapOptions& options);

}  // namespace mv::mapmaker
