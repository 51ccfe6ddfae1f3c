#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/road_cell.h"
#include "cellwriter/zip_writer.h"

namespace mv::test {

// A map archive in `folder` whose Catalog holds the routing cell "roads" of `cell` (scale
// 10000, a tenth of a metre a unit) with the flags `routingFlags`, and with `searchCell` a '*'
// cell "names" of the same roads after it; its path.
inline std::filesystem::path WriteRoadArchive(const std::filesystem::path& folder,
                                              const cellwriter::RoadCell& cell,
                                              std::string_view routingFlags = "*@",
                                              bool searchCell = false) {
    std::string catalog =
        "#title:Town\n#loctitle:Stadt\n#copyright:(c) us\n#codepage:1252\n#version:3\n"
        "#subversion:2\n#scale:10000\n1 47.2 9.4 47.0 9.6\n";
    catalog += std::string(routingFlags) + "roads 47.2 9.4 47.0 9.6 0 0 100\n";
    const std::vector<u8> roads = cellwriter::WriteCell(cell.Contents());
    std::vector<cellwriter::ZipMember> members = {
        {"Catalog", std::vector<u8>(catalog.begin(), catalog.end()), false},
        {"roads", roads, true}};
    if (searchCell) {
        const std::string_view names = "*names 47.2 9.4 47.0 9.6 0 0 100\n";
        members[0].data.insert(members[0].data.end(), names.begin(), names.end());
        members.push_back({"names", roads, true});
    }
    const auto path = folder / "town.qmf";
    cellwriter::WriteZipArchive(path, members);
    return path;
}

}  // namespace mv::test
