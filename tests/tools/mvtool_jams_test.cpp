// `mvtool jams`: a jams file read as the program reads it, at a given moment for a given map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/file_contents.h"
#include "support/jams_file_writer.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// 2026-03-01 local: day 20513 since 1970.
constexpr i64 kMvtoolJamsDay = 20513;

test::ToolRun MvtoolJams(const std::vector<u8>& bytes, const std::string& title,
                         const std::string& version) {
    const test::TempDir folder;
    const std::filesystem::path path = folder.path() / "region.jam";
    test::WriteFile(path, std::string(bytes.begin(), bytes.end()));
    return test::RunTool(MARAVEL_MVTOOL, {"jams", path.string(), "--title", title, "--version",
                                          version, "--now", "2026-03-01T12:00:00"});
}

TEST(MvtoolJams, PrintsTheRecordsKeptAndTheTimerTheirExpiriesArm) {
    const std::vector<u8> bytes = test::JamsFileBytes(
        {{.object = 1425, .forward = 0, .reverse = 0},
         {.object = 7, .forward = 3, .expiry = test::AutomationDate(kMvtoolJamsDay, 12 * 3600 + 5)},
         {.object = 8, .forward = 3, .expiry = test::AutomationDate(kMvtoolJamsDay, 11 * 3600)},
         {.object = 9,
          .forward = -1,
          .reverse = 40,
          .expiry = test::AutomationDate(kMvtoolJamsDay + 3, 12 * 3600)}},
        "region", 4);
    const test::ToolRun run = MvtoolJams(bytes, "region", "4");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "jams 1 ok kept 3 of 4 timer 300\n"
              "record 1425 0 0 never\n"
              "record 7 3 -1 5\n"
              "record 9 -1 40 259200\n");
}

TEST(MvtoolJams, SaysWhyAFileIsNotApplied) {
    const std::vector<u8> bytes = test::JamsFileBytes({{.object = 1, .forward = 1}}, "region", 4);
    const struct {
        std::string title;
        std::string version;
        std::string out;
    } cases[] = {
        {"Region", "4", "jams 0 other-map kept 0 of 0 timer none\n"},
        {"region", "5", "jams 0 other-version kept 0 of 0 timer none\n"},
    };
    for (const auto& c : cases) {
        const test::ToolRun run = MvtoolJams(bytes, c.title, c.version);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out) << c.title << " " << c.version;
    }
    const test::ToolRun missing =
        test::RunTool(MARAVEL_MVTOOL, {"jams", "/no/such.jam", "--title", "region", "--version",
                                       "4", "--now", "2026-03-01T12:00:00"});
    EXPECT_EQ(missing.out, "jams 0 no-file kept 0 of 0 timer none\n");
}

}  // namespace
}  // namespace mv
