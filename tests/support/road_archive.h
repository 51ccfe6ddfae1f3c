#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"

namespace mv::test {

// A map archive in `folder` whose Catalog holds one routing cell, "roads", of `cell` (scale
// 10000, a tenth of a metre a unit); its path.
inline std::filesystem::path WriteRoadArchive(const std::filesystem::path& folder,
                                              const cellwriter::RoadCell& cell) {
    constexpr std::string_view kCatalog =
        "#title:Town\n#loctitle:Stadt\n#copyright:(c) us\n#codepage:1252\n#version:3\n"
        "#subversion:2\n#scale:10000\n1 47.2 9.4 47.0 9.6\n*@roads 47.2 9.4 47.0 9.6 0 0 100\n";
    const auto path = folder / "town.qmf";
    cellwriter::WriteZipArchive(
        path, {{"Catalog", std::vector<u8>(kCatalog.begin(), kCatalog.end()), false},
               {"roads", cellwriter::WriteCell(cell.Contents()), true}});
    return path;
}

}  // namespace mv::test
