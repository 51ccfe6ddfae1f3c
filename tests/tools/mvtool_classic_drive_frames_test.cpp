// `mvtool-classic drive --frames` writes what the older edition paints over the map while it
// follows a receiver: the receiver's status bars, the followed car in every frame and, near a
// manoeuvre, the turn panel with its symbol font glyphs.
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

// The pixel (x, y) of `image` has `rgb`.
bool IsColour(const test::RgbImage& image, i32 x, i32 y, const u8 (&rgb)[3]) {
    const u8* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
    return std::equal(p, p + 3, rgb);
}

// The pixels of `rgb` (as the 16-bit screen keeps it) in the box of `image` from (x0, y0) on.
i32 PixelsIn(const test::RgbImage& image, i32 x0, i32 y0, i32 x1, i32 y1, const u8 (&rgb)[3]) {
    i32 count = 0;
    for (i32 y = std::max(y0, 0); y < std::min(y1, image.height); ++y) {
        for (i32 x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
            count += IsColour(image, x, y, rgb);
        }
    }
    return count;
}

// Every pixel that `glyph` (black on white) inks has `rgb` in `image`.
bool InksIn(const test::RgbImage& glyph, const test::RgbImage& image, const u8 (&rgb)[3]) {
    constexpr u8 kInk[3] = {0, 0, 0};
    if (glyph.width != image.width || glyph.height != image.height) return false;
    i32 inked = 0;
    for (i32 y = 0; y < glyph.height; ++y) {
        for (i32 x = 0; x < glyph.width; ++x) {
            if (!IsColour(glyph, x, y, kInk)) continue;
            if (!IsColour(image, x, y, rgb)) return false;
            ++inked;
        }
    }
    return inked > 0;
}

TEST(MvtoolClassicDriveFrames, TheFollowedCarTheStatusBarsAndTheTurnPanelWhileTheReceiverRuns) {
    const std::string map = (platform::ProgramFolder() / "liechtenstein.qmf").string();
    const std::string classicMap = (platform::ProgramFolder() / "li-classic.qmf").string();
    const test::ToolRun generated = test::RunTool(
        MARAVEL_MVTOOL, {"nmeagen", map, "--from", "47.1660,9.5090", "--to", "47.1395,9.5225"});
    ASSERT_EQ(generated.status, 0);
    const test::TempDir folder;
    const std::filesystem::path logPath = folder.path() / "drive.log";
    std::ofstream(logPath) << generated.out;
    const std::filesystem::path frames = folder.path() / "frames";
    std::filesystem::create_directories(frames);
    const test::ToolRun drive =
        test::RunTool(MARAVEL_MVTOOL_CLASSIC,
                      {"drive", classicMap, "--nmea", logPath.string(), "--to", "47.1395,9.5225",
                       "--frames", frames.string(), "--panel-style", "1"});
    ASSERT_EQ(drive.status, 0);

    // The junction's stem of the turn panel, as the symbol font draws it at the panel's middle:
    // 32 pixels high at panel style 1 and 96 dots an inch, 43 pixels left of the view's right
    // edge and 80 below its top.
    const std::filesystem::path stemPath = folder.path() / "stem.png";
    ASSERT_EQ(
        test::RunTool(MARAVEL_MVTOOL_CLASSIC, {"glyphs", "--font", "S52-6", "--height", "32", "j",
                                               "196,81", "296,81", "--out", stemPath.string()})
            .status,
        0);
    const test::RgbImage stem = test::ReadPng(stemPath);

    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(frames))
        names.push_back(entry.path());
    std::sort(names.begin(), names.end());
    ASSERT_GT(names.size(), 10u);
    // The status bars' green of a fix in the bottom right corner, the turn glyphs' dark green
    // in the panel at the top right.
    constexpr u8 kBarGreen[3] = {0, 203, 0};
    constexpr u8 kPanelGreen[3] = {0, 130, 0};
    // The car of a followed map; it darkens once the map no longer follows.
    constexpr u8 kFollowedCar[3] = {255, 0, 0};
    i32 barFrames = 0;
    i32 panelFrames = 0;
    i32 stemFrames = 0;
    bool fixSeen = false;
    std::string firstWithoutCar;
    // The last frame is painted once the receiver is off, which shows no car.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const test::RgbImage image = test::ReadPng(names[i]);
        ASSERT_EQ(image.width, 240) << names[i];
        barFrames += PixelsIn(image, 200, 290, 240, 320, kBarGreen) > 0;
        panelFrames += PixelsIn(image, 140, 0, 240, 120, kPanelGreen) > 0;
        stemFrames += InksIn(stem, image, kPanelGreen);
        const bool carShown = PixelsIn(image, 0, 0, 240, 320, kFollowedCar) > 0;
        if (fixSeen && !carShown && firstWithoutCar.empty())
            firstWithoutCar = names[i].filename().string();
        fixSeen = fixSeen || carShown;
    }
    EXPECT_TRUE(fixSeen);
    EXPECT_EQ(firstWithoutCar, "");
    EXPECT_GT(barFrames, static_cast<i32>(names.size()) / 2);
    EXPECT_GT(panelFrames, 0);
    EXPECT_GT(stemFrames, 0);
}

}  // namespace
}  // namespace mv
