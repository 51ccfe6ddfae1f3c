#pragma once

#include <filesystem>

#include "mapmaker/osm_model.h"

namespace mv::mapmaker {

// Reads an OpenStreetMap file (.osm, .osm.bz2, .osm.gz or .osm.pbf, told apart by the name's
// ending) with its multipolygons and the administrative boundaries its ways belong to. Every
// list comes out sorted by id. Throws MapError with the reader's reason when the file cannot be
// read.
OsmData ReadOsmFile(const std::filesystem::path& path);

}  // namespace mv::mapmaker
