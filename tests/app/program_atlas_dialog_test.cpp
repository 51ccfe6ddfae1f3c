// The atlas dialog from outside: Open maps on a device root with two maps, the first ticked by a
// tap at the rectangle the trace gives, the atlas made of it after the close.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "app/traced_controls.h"
#include "support/file_contents.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr const char* kOpenMaps = "wait 100\ncommand 57601\n";

test::ToolRun RunAtlas(const test::ProgramHomeLinks& home, const std::filesystem::path& root,
                       const std::string& script) {
    test::WriteFile(home.path() / "script", script);
    return test::RunProgram(home,
                            "LANG=C MARAVEL_TRACE=1 MARAVEL_SCREEN=240x320 MARAVEL_ROOT='" +
                                root.string() + "' MARAVEL_SCRIPT='" +
                                (home.path() / "script").string() + "'",
                            "'" + home.SampleMap().string() + "' 2>&1");
}

TEST(ProgramAtlasDialog, ATickAndCloseMakeTheAtlasOfTheTickedMap) {
    const test::ProgramHomeLinks home;
    const test::TempDir root;
    const std::filesystem::path maps = root.path() / "Maps";
    std::filesystem::create_directories(maps);
    std::filesystem::copy_file(home.SampleMap(), maps / "Region.qmf");
    std::filesystem::copy_file(home.SampleMap(), maps / "other.qmf");

    const test::ToolRun opened = RunAtlas(home, root.path(), kOpenMaps);
    ASSERT_EQ(opened.status, 0) << opened.out;
    EXPECT_TRUE(test::Has(opened.out,
                          "\nstep\t0\tatlas\t0\tsetcheck\t0\n"
                          "edit\t\t0\t0\nlist\t0\t0\t0\t2\t1\nrow\t0\t0\t0\tRegion.qmf\n"))
        << opened.out;
    EXPECT_EQ(test::LinesStartingWith(opened.out, "atlas set"),
              std::vector<std::string>{"atlas set 0"});
    const auto centres = test::TappedCentres(opened.out);
    ASSERT_TRUE(centres.contains("atlas")) << opened.out;
    const auto& atlas = centres.at("atlas");
    ASSERT_TRUE(atlas.contains("setcheck") && atlas.contains("StdButtonClose")) << opened.out;

    const test::ToolRun ticked =
        RunAtlas(home, root.path(), kOpenMaps + atlas.at("setcheck") + atlas.at("StdButtonClose"));
    ASSERT_EQ(ticked.status, 0) << ticked.out;
    EXPECT_TRUE(test::Has(ticked.out, "\nrow\t0\t0\t1\tRegion.qmf\n")) << ticked.out;
    EXPECT_EQ(test::LinesStartingWith(ticked.out, "atlas set"),
              std::vector<std::string>{"atlas set 1"});
    EXPECT_TRUE(test::Has(ticked.out, "setting Atlas=string:" + (maps / "Region.qmf").string()))
        << ticked.out;
}

}  // namespace
}  // namespace mv
