// `mvtool drive --frames` writes what the window shows, the vehicle marker included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/golden_image.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

// The pixels of the day marker's body colour (192, 0, 0, which the 16-bit screen keeps as
// 198, 0, 0) in `image` above its bottom 20 rows, where the scale bar of auto zoom is drawn in
// the same red.
i32 MarkerPixels(const test::RgbImage& image) {
    i32 count = 0;
    for (i32 y = 0; y < image.height - 20; ++y) {
        for (i32 x = 0; x < image.width; ++x) {
            const u8* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
            if (p[0] == 198 && p[1] == 0 && p[2] == 0) ++count;
        }
    }
    return count;
}

TEST(MvtoolDriveFrames, TheVehicleFollowedIsInTheFramesWhileTheReceiverRuns) {
    const std::string map = (platform::ProgramFolder() / "liechtenstein.qmf").string();
    const test::ToolRun generated = test::RunTool(
        MARAVEL_MVTOOL, {"nmeagen", map, "--from", "47.1660,9.5090", "--to", "47.1395,9.5225"});
    ASSERT_EQ(generated.status, 0);
    // Half a minute of the drive: the view has to follow the vehicle out of the first view.
    std::string log;
    std::size_t lines = 0;
    for (const char c : generated.out) {
        if (lines == 60) break;
        log.push_back(c);
        if (c == '\n') ++lines;
    }
    const test::TempDir folder;
    const std::filesystem::path logPath = folder.path() / "drive.log";
    std::ofstream(logPath) << log;
    const std::filesystem::path frames = folder.path() / "frames";
    std::filesystem::create_directories(frames);
    const test::ToolRun drive =
        test::RunTool(MARAVEL_MVTOOL, {"drive", map, "--nmea", logPath.string(), "--to",
                                       "47.1395,9.5225", "--frames", frames.string()});
    ASSERT_EQ(drive.status, 0);

    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(frames))
        names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    // Every frame from the first fix on shows the vehicle, which the view follows, until the
    // receiver is switched off for the last one.
    ASSERT_GT(names.size(), 100u);
    std::size_t first = 0;
    while (first < names.size() && MarkerPixels(test::ReadPng(names[first])) == 0)
        ++first;
    EXPECT_LT(first, 30u);
    for (std::size_t i = first; i + 1 < names.size(); ++i)
        EXPECT_GT(MarkerPixels(test::ReadPng(names[i])), 150) << names[i];
    EXPECT_EQ(MarkerPixels(test::ReadPng(names.back())), 0);
}

}  // namespace
}  // namespace mv
