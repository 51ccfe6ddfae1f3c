// mvtool-classic is how others check the older edition's build of the engine from outside: its
// cell-info and transform on grid cells written by the cell writer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/grid_cell.h"
#include "cellwriter/zip_writer.h"
#include "core/map/geometry/angle_units.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

class MvtoolClassic : public ::testing::Test {
protected:
    MvtoolClassic() {
        cellwriter::CellContents refused = cellwriter::MakeGridCell();
        refused.gridSpans[3] = 0.0;
        cellwriter::CellContents mercator = cellwriter::MakeGridCell();
        mercator.projection = cellwriter::kProjectionCodeMercator;
        mercator.trueScaleLatitude = 0.5;
        mercator.unitFactor = 100.0;
        EXPECT_TRUE(cellwriter::WriteCellFile(grid, cellwriter::MakeGridCell()));
        EXPECT_TRUE(cellwriter::WriteCellFile(zeroSpan, refused));
        EXPECT_TRUE(cellwriter::WriteCellFile(mercatorCell, mercator));
        EXPECT_TRUE(cellwriter::WriteZipArchive(
            archive, {{"Cells/G1", cellwriter::WriteCell(cellwriter::MakeGridCell()), true}}));
    }

    static test::ToolRun Run(const std::string& program, const std::vector<std::string>& args) {
        return test::RunTool(program, args);
    }
    static test::ToolRun Classic(const std::vector<std::string>& args) {
        return Run(MARAVEL_MVTOOL_CLASSIC, args);
    }

    test::TempDir dir;
    std::string grid = dir.path() / "grid.dat";
    std::string zeroSpan = dir.path() / "zero_span.dat";
    std::string mercatorCell = dir.path() / "mercator.dat";
    std::string archive = dir.path() / "map.zip";
};

TEST_F(MvtoolClassic, CellInfoEndsWithTheCoordinateSystem) {
    // mvtool's lines, then the projection: the grid's origin in degrees and its spans.
    const std::string gridInfo =
        "result 0\npoints 6\nlines 3\nareas 0\nlists 0\nobjects 1\nfeatures 6\nbody 159\n"
        "datum W84\nscale 25000\nobject 0 class 1651 attributes 0\n"
        "projection 2 28.647889757 34.377467708 1000 1 2000 1\n";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string out;
        int status;
    };
    const Case cases[] = {
        {"grid cell", {"cell-info", grid}, gridInfo, 0},
        {"grid cell in an archive", {"cell-info", archive, "cells/g1"}, gridInfo, 0},
        {"Mercator cell",
         {"cell-info", mercatorCell},
         gridInfo.substr(0, gridInfo.find("projection")) + "projection 1\n",
         0},
        {"a span of 0", {"cell-info", zeroSpan}, "result 5\n", 1},
        {"missing file", {"cell-info", dir.path() / "none.dat"}, "result 1\n", 1},
        {"missing member", {"cell-info", archive, "Cells/G2"}, "result 1\n", 1},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = Classic(c.arguments);
        EXPECT_EQ(run.out, c.out) << c.what;
        EXPECT_EQ(run.status, c.status) << c.what;
    }
}

// The transform's lines by their first words and numbers ("point 3", "line 1 2"), with the rest.
std::map<std::string, std::string> TransformLinesByKey(const std::string& out) {
    std::map<std::string, std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const bool isLine = line.starts_with("line ");
        std::size_t end = line.find(' ');
        end = line.find(' ', end + 1);
        if (isLine) end = line.find(' ', end + 1);
        lines[line.substr(0, end)] = end == std::string::npos ? "" : line.substr(end + 1);
    }
    return lines;
}

std::pair<f64, f64> TransformedPixel(const std::string& text) {
    f64 x = NAN, y = NAN;
    EXPECT_EQ(std::sscanf(text.c_str(), "%lf %lf", &x, &y), 2) << text;
    return {x, y};
}

TEST_F(MvtoolClassic, TransformPutsGridPointsWhereTheirLatitudeAndLongitudeAre) {
    // The view is centred on the grid's origin, at 1:5000000 so that a degree is some 80 pixels.
    const std::string centre = "28.64788975654116,34.37746770784939";
    const std::vector<std::string> view{"--size", "240x320", "--center",
                                        centre,   "--scale", "5000000"};
    std::vector<std::string> arguments{"transform", grid};
    arguments.insert(arguments.end(), view.begin(), view.end());
    const test::ToolRun run = Classic(arguments);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = TransformLinesByKey(run.out);
    EXPECT_EQ(lines.at("result 0"), "");
    EXPECT_EQ(lines.at("transform dscu2merc"), "");
    // Points 1 to 5 and the four points of line 1; the empty line 2 has none.
    EXPECT_EQ(lines.size(), 2u + 5u + 4u) << run.out;
    // The origin is at the middle pixel, to within the view's placing, which anchors the view
    // at its top left corner through the Mercator system's iterated inverse.
    const auto [originX, originY] = TransformedPixel(lines.at("point 1"));
    EXPECT_NEAR(originX, 120.0, 0.1);
    EXPECT_NEAR(originY, 160.0, 0.1);
    EXPECT_EQ(lines.at("point 5"), "fail");  // past the north pole

    // Each point is where the current edition's view says its latitude and longitude are.
    const f64 gridDegrees[][2] = {{0, 0}, {0, 1}, {1, 0}, {-0.25, -0.25}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        const std::string pixelText = lines.at("point " + std::to_string(i + 1));
        EXPECT_EQ(lines.at("line 1 " + std::to_string(i)), pixelText);
        const auto [x, y] = TransformedPixel(pixelText);
        std::vector<std::string> ask{"view"};
        ask.insert(ask.end(), view.begin(), view.end());
        ask.push_back(std::to_string(std::lround(x)) + "," + std::to_string(std::lround(y)));
        const test::ToolRun where = Run(MARAVEL_MVTOOL, ask);
        ASSERT_EQ(where.status, 0);
        f64 latitude = NAN, longitude = NAN;
        const std::string answer = where.out.substr(where.out.find('\n') + 1);
        ASSERT_EQ(std::sscanf(answer.c_str(), "%*d,%*d %lf %lf", &latitude, &longitude), 2);
        EXPECT_NEAR(latitude, 0.5 * kDegreesPerRadian + gridDegrees[i][0], 0.02);
        EXPECT_NEAR(longitude, 0.6 * kDegreesPerRadian + gridDegrees[i][1], 0.02);
    }
}

TEST_F(MvtoolClassic, TransformTurnsWithTheViewAndNamesItsKind) {
    const std::vector<std::string> view{"--size",   "240x320",
                                        "--center", "28.64788975654116,34.37746770784939",
                                        "--scale",  "5000000"};
    const auto run = [&](const std::string& cell, std::vector<std::string> more) {
        std::vector<std::string> arguments{"transform", cell};
        arguments.insert(arguments.end(), view.begin(), view.end());
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Classic(arguments);
    };
    // Turned by 90 degrees, north is on the left.
    const auto turned = TransformLinesByKey(run(grid, {"--rotate", "90"}).out);
    const auto [northX, northY] = TransformedPixel(turned.at("point 3"));
    EXPECT_LT(northX, 60.0);
    EXPECT_NEAR(northY, 160.0, 0.1);

    EXPECT_EQ(TransformLinesByKey(run(mercatorCell, {}).out).count("transform merc2merc"), 1u);
    EXPECT_EQ(TransformLinesByKey(Classic({"transform", archive, "Cells/G1", "--size", "240x320",
                                           "--center", "28.6,34.3", "--scale", "5000000"})
                                      .out)
                  .count("transform dscu2merc"),
              1u);
    const test::ToolRun refused = run(zeroSpan, {});
    EXPECT_EQ(refused.out, "result 5\n");
    EXPECT_EQ(refused.status, 1);
    const test::ToolRun missing = run(dir.path() / "none.dat", {});
    EXPECT_EQ(missing.out, "result 1\n");
    EXPECT_EQ(missing.status, 1);
}

TEST_F(MvtoolClassic, FindAndRouteTellAMapWithoutARoutingCellFromOneWhoseCellIsDamaged) {
    std::vector<u8> cut = cellwriter::WriteCell(cellwriter::MakeGridCell());
    cut.resize(cut.size() / 2);
    const struct {
        const char* name;
        const char* flags;
        const char* said;
    } cases[] = {
        {"none", "*", "mvtool-classic: MAP has no routing cell\n"},
        {"damaged", "*@", "mvtool-classic: the routing cell of MAP is damaged\n"},
    };
    for (const auto& c : cases) {
        const std::string map = dir.path() / (std::string(c.name) + ".qmf");
        const std::string catalog =
            "#title:Town\n#codepage:1252\n#scale:10000\n"
            "1 47.2 9.4 47.0 9.6\n" +
            std::string(c.flags) + "roads 47.2 9.4 47.0 9.6 0 0 100\n";
        ASSERT_TRUE(cellwriter::WriteZipArchive(
            map, {{"Catalog", std::vector<u8>(catalog.begin(), catalog.end()), false},
                  {"roads", cut, true}}));
        std::string said = c.said;
        said.replace(said.find("MAP"), 3, map);
        for (const std::string& command :
             {"find " + test::ShellQuoted(map),
              "route " + test::ShellQuoted(map) + " --from 47.1,9.5 --to 47.15,9.55"}) {
            const test::ToolRun run = test::RunCommand(test::ShellQuoted(MARAVEL_MVTOOL_CLASSIC) +
                                                       " " + command + " 2>&1");
            EXPECT_EQ(run.status, 1) << c.name << " " << command;
            EXPECT_EQ(run.out, said) << c.name << " " << command;
        }
    }
}

}  // namespace
}  // namespace mv
