// mvtool-classic cells on an archive of grid cells whose Catalog tries the choice of cells: the
// flags, drawing orders, layers and scale ranges, and members that cannot be had.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/grid_cell.h"
#include "cellwriter/zip_writer.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// The grid cell's origin lies at 28.65 N 34.38 E; every cell of the Catalog but "far" covers it.
constexpr std::string_view kCellsCatalog =
    "#title:Cells\n#codepage:1252\n#scale:25000\n1 31 33 27 37\n"
    "five 30 34 28 35 0 0 5\n"
    "two 30 34 28 35 0 0 2\n"
    "equal 30 34 28 35 0 0 2\n"
    "far 41 50 39 52 0 0 1\n"
    "coarse 30 34 28 35 1000000 0 1\n"
    "&keep 30 34 28 35 0 600000 3\n"
    "*search 30 34 28 35 0 0 1\n"
    "*&names 30 34 28 35 0 0 1\n"
    "@roads 30 34 28 35 0 0 9\n"
    "unreadable 30 34 28 35 0 0 4\n"
    "missing 30 34 28 35 0 0 4\n"
    "hidden 30 34 28 35 0 0 1 <hidden> off\n";

class MvtoolClassicCells : public ::testing::Test {
protected:
    MvtoolClassicCells() {
        const std::vector<u8> cell = cellwriter::WriteCell(cellwriter::MakeGridCell());
        std::vector<cellwriter::ZipMember> members{
            {"Catalog", {kCellsCatalog.begin(), kCellsCatalog.end()}, false}};
        for (const char* name : {"five", "two", "equal", "far", "coarse", "keep", "search", "names",
                                 "roads", "hidden"}) {
            members.push_back({name, cell, true});
        }
        members.push_back({"unreadable", {1, 2, 3, 4}, false});
        EXPECT_TRUE(cellwriter::WriteZipArchive(archive, members));
    }

    test::ToolRun Cells(std::vector<std::string> extra) const {
        std::vector<std::string> arguments{"cells",    archive,       "--size",  "240x320",
                                           "--center", "28.65,34.38", "--scale", "500000"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return test::RunTool(MARAVEL_MVTOOL_CLASSIC, arguments);
    }

    test::TempDir dir;
    std::string archive = (dir.path() / "cells.qmf").string();
};

// Orders ascending, equal ones in catalog order; a member that cannot be read fails in place of
// its load and is tried again at the next frame; the routing cell is loaded as a resident one.
constexpr std::string_view kFirstFrame =
    "frame 1\n"
    "load two\ndraw two\nload equal\ndraw equal\n"
    "load keep\ndraw keep\nfail unreadable read\nfail missing read\n"
    "load five\ndraw five\nload roads\ndraw roads\n";

TEST_F(MvtoolClassicCells, PrintsEachFramesStepsInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> extra;
        std::string out;
    };
    const Case cases[] = {
        {"one frame", {}, std::string(kFirstFrame)},
        {"a cell that leaves the view goes unless resident; a coarse scale brings its cell",
         {"--then", "40,51,500000", "--then", "28.65,34.38,2000000"},
         std::string(kFirstFrame) +
             "frame 2\n"
             "unload equal\nunload two\nunload five\nload far\ndraw far\n"
             "frame 3\n"
             "unload far\n"
             "load coarse\ndraw coarse\nload two\ndraw two\nload equal\ndraw equal\n"
             "fail unreadable read\nfail missing read\nload five\ndraw five\ndraw roads\n"},
        {"in perspective a cell whose least scale lies within a quarter below the view's is "
         "left out",
         {"--perspective", "--then", "28.65,34.38,1200000"},
         std::string(kFirstFrame) +
             "frame 2\n"
             "draw two\ndraw equal\nfail unreadable read\nfail missing read\ndraw five\n"
             "draw roads\n"},
        {"the searchable cells all loaded, then let go but for the resident one",
         {"--attach-all", "--routing"},
         "attach-all 1\nrouting roads\n"
         "frame 1\n"
         "unload search\n"
         "draw names\n"
         "load two\ndraw two\nload equal\ndraw equal\n"
         "load keep\ndraw keep\nfail unreadable read\nfail missing read\n"
         "load five\ndraw five\ndraw roads\n"},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = Cells(c.extra);
        EXPECT_EQ(run.status, 0) << c.what;
        EXPECT_EQ(run.out, c.out) << c.what;
    }
}

TEST_F(MvtoolClassicCells, AFrameWithUnreadableCellsIsPaintedAndNamesOne) {
    const std::string out = (dir.path() / "frame.png").string();
    const test::ToolRun run =
        test::RunTool(MARAVEL_MVTOOL_CLASSIC, {"render", archive, "--center", "28.65,34.38",
                                               "--scale", "500000", "--stats", "--out", out});
    EXPECT_EQ(run.status, 0);
    // Five cells drawn; the message line keeps the last member that could not be read.
    EXPECT_TRUE(run.out.starts_with("frame cells 5 ")) << run.out;
    EXPECT_NE(run.out.find("\nmessage << CANNOT READ FILE missing >>\n"), std::string::npos)
        << run.out;
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace mv
