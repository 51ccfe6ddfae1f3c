#include <gtest/gtest.h>

#include "mapmaker/catalog_text.h"

namespace mv::mapmaker {
namespace {

TEST(CatalogText, DirectivesExtentAndOneLinePerCell) {
    CatalogInfo info;
    info.title = "Sample";
    info.copyright = "(c) contributors";
    info.scale = 10000;
    info.version = 3;
    info.coverageMember = "coverage";
    info.styleMembers = {"road_style", "place_style"};
    info.extent = {47.5, 9.25, 47.0, 9.75};
    std::vector<CellPlan> cells(3);
    cells[0].member = "overview";
    cells[0].extent = {47.5, 9.25, 47.0, 9.75};
    cells[0].minScale = 100000;
    cells[1].member = "a2742_3790";
    cells[1].extent = {47.123457, 9.500001, 47.1, -0.000001};
    cells[1].maxScale = 100000;
    cells[1].drawOrder = 10;
    cells[1].layer = "landcover";
    cells[2].flags = "@";
    cells[2].member = "roads";
    cells[2].extent = {-33.9, 18.4, -34.0, 18.5};
    EXPECT_EQ(CatalogText(info, cells),
              "#title:Sample\n"
              "#copyright:(c) contributors\n"
              "#codepage:1252\n"
              "#version:3\n"
              "#scale:10000\n"
              "#coverage:coverage\n"
              "#*road_style\n"
              "#*place_style\n"
              "1 47.500000 9.250000 47.000000 9.750000\n"
              "overview 47.500000 9.250000 47.000000 9.750000 100000 0 0\n"
              "a2742_3790 47.123457 9.500001 47.100000 -0.000001 0 100000 10 <landcover>\n"
              "@roads -33.900000 18.400000 -34.000000 18.500000 0 0 0\n");
}

}  // namespace
}  // namespace mv::mapmaker
