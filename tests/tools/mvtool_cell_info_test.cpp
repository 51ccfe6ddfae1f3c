// `mvtool cell-info` is how others check the cell reader from outside: its output is pinned here
// line by line, on the hand-assembled cell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cellwriter/zip_writer.h"
#include "core/map/hand_cell.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

test::ToolRun RunCellInfo(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "cell-info");
    return test::RunTool(MARAVEL_MVTOOL, arguments);
}

void WriteFile(const std::filesystem::path& path, const std::vector<u8>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

TEST(MvtoolCellInfo, ResultLineThenTheTablesOfALoadedCell) {
    const test::TempDir dir;
    const std::string cell = dir.path() / "cell.dat";
    const std::string archive = dir.path() / "map.zip";
    const std::string changed = dir.path() / "changed.zip";
    const std::string refused = dir.path() / "projection2.dat";
    const std::string cut = dir.path() / "cut.dat";
    const std::vector<u8> bytes = test::HandCell{}.Bytes();
    WriteFile(cell, bytes);
    ASSERT_TRUE(cellwriter::WriteZipArchive(archive, {{"Cells/L1", bytes, true}}));
    // One letter of the header's text that nobody reads: only the checksum tells.
    ASSERT_TRUE(cellwriter::WriteZipArchive(changed, {{"Cells/L1", bytes, false}}));
    test::ChangeFirstStoredMemberByte(changed, 8);
    test::HandCell projection2;
    projection2.projection = 2;
    WriteFile(refused, projection2.Bytes());
    WriteFile(cut, {bytes.begin(), bytes.end() - 1});

    const std::string tables =
        "result 0\npoints 2\nlines 3\nareas 3\nlists 2\nobjects 2\nfeatures 5\nbody 240\n"
        "datum W84\nscale 10000\n"
        "object 0 class 1651 attributes 3\nobject 1 class 1652 attributes 1\n";
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string out;
        int status;
    };
    const Case cases[] = {
        {"cell file", {cell}, tables, 0},
        {"archive member in other letter case", {archive, "cells/l1"}, tables, 0},
        {"unsupported projection", {refused}, "result 5\n", 1},
        {"short cell", {cut}, "result 3\n", 1},
        {"missing file", {dir.path() / "none.dat"}, "result 1\n", 1},
        {"archive member whose bytes changed", {changed, "Cells/L1"}, "result 3\n", 1},
        {"missing member", {archive, "Cells/L2"}, "result 1\n", 1},
        {"archive that cannot be opened", {cell, "Cells/L1"}, "result 1\n", 1},
    };
    for (const Case& c : cases) {
        const test::ToolRun run = RunCellInfo(c.arguments);
        EXPECT_EQ(run.out, c.out) << c.what;
        EXPECT_EQ(run.status, c.status) << c.what;
    }
}

}  // namespace
}  // namespace mv
