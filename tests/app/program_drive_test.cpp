// The program follows a recorded drive as the receiver's threads of `mvtool drive` do, and says
// the same announcements in the same order through its sound thread.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"
#include "support/golden_image.h"

namespace mv {
namespace {

constexpr const char* kFrom = "47.1660,9.5100";
constexpr const char* kTo = "47.1410,9.5210";

std::string Mvtool(const std::string& arguments) {
    const test::ToolRun run =
        test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' " + arguments);
    EXPECT_EQ(run.status, 0) << arguments << "\n" << run.out;
    return run.out;
}

// The words of each `prompt` line of `mvtool drive`, without their "more follows" marks: the
// program's sound queue takes them one file each.
std::vector<std::string> DriveWords(const std::string& drive) {
    std::vector<std::string> words;
    std::istringstream lines(drive);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string kind, time, spoken;
        if (!(fields >> kind >> time) || kind != "prompt") continue;
        // The words come tab-separated before the two texts; each is WORD/MORE.
        while (fields >> spoken && spoken.find('/') != std::string::npos)
            words.push_back(spoken.substr(0, spoken.find('/')));
    }
    return words;
}

std::vector<std::string> QueuedWords(const std::string& trace) {
    std::vector<std::string> words;
    std::istringstream lines(trace);
    const std::string queued = "sound queue Voice/";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(queued)) continue;
        const std::string file =
            line.substr(queued.size(), line.find(' ', queued.size()) - queued.size());
        words.push_back(file.substr(0, file.find(".en.wav")));
    }
    return words;
}

TEST(ProgramDrive, ADriveSaysWhatTheReceiverThreadsDecideInTurn) {
    const test::ProgramHomeLinks home;
    const std::string map = "'" + home.SampleMap().string() + "'";
    const std::string nmea = (home.path() / "drive.nmea").string();
    test::WriteFile(nmea, Mvtool("nmeagen " + map + " --from " + kFrom + " --to " + kTo));
    const std::vector<std::string> decided =
        DriveWords(Mvtool("drive " + map + " --nmea '" + nmea + "' --to " + kTo));
    ASSERT_GE(decided.size(), 5u);

    // The receiver on COM1, the finish and "NewRoute" as the drive has them; the Position
    // command switches the receiver on and follows the vehicle. The feed moves in lockstep with
    // the script's clock, as the drive's does: paced by the wall's time, a busy machine makes the
    // receiver skip fixes, and with them announcements.
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
                    "COMport=dword:1\nFinishLat=dword:82276566\nFinishLon=dword:16617280\n"
                    "WarnNewRoute=dword:1\n");
    test::WriteFile(home.path() / "script", "command 32801\nwait 240000\n");
    const test::ToolRun run =
        test::RunProgram(home,
                         "LANG=C SDL_AUDIODRIVER=dummy MARAVEL_TRACE=1 MARAVEL_NMEA='" + nmea +
                             "' MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
                         map + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(QueuedWords(run.out), decided) << run.out;
    // The light stays on while the receiver's port is open, and goes with the close.
    const std::size_t on = run.out.find("backlight on\n");
    EXPECT_NE(on, std::string::npos);
    EXPECT_NE(run.out.find("backlight off\n", on), std::string::npos) << run.out;
}

// The pixels within [left, right) x [top, bottom) of `image` that `match` accepts.
template <typename Match>
int PixelsIn(const test::RgbImage& image, int left, int top, int right, int bottom, Match match) {
    int count = 0;
    for (int y = top; y < bottom && y < image.height; ++y) {
        for (int x = left; x < right && x < image.width; ++x) {
            const u8* p = &image.rgb[(static_cast<std::size_t>(y) * image.width + x) * 3];
            if (match(p[0], p[1], p[2])) ++count;
        }
    }
    return count;
}

// A drive that ends at the finish and stands there: the panel shows the finish reached, not the
// route's length off route. At 240x320 the map begins under the 26-pixel task bar; the panel's
// manoeuvre square (64 pixels) is at the map's top right, its headline box left of it.
TEST(ProgramDrive, AtTheFinishThePanelShowsTheFinishReached) {
    const test::ProgramHomeLinks home;
    const std::string map = "'" + home.SampleMap().string() + "'";
    const std::string nmea = (home.path() / "drive.nmea").string();
    test::WriteFile(nmea, Mvtool("nmeagen " + map + " --from 47.1440,9.5230 --to " + kTo));
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
                    "COMport=dword:1\nFinishLat=dword:82276566\nFinishLon=dword:16617280\n");
    test::WriteFile(home.path() / "script", "command 32801\nwait 60000\n");
    const std::filesystem::path shot = home.path() / "finish.png";
    const test::ToolRun run =
        test::RunProgram(home,
                         "LANG=C SDL_AUDIODRIVER=dummy MARAVEL_TRACE=1 MARAVEL_NMEA='" + nmea +
                             "' MARAVEL_SCRIPT='" + (home.path() / "script").string() +
                             "' MARAVEL_SCREENSHOT='" + shot.string() + "'",
                         map + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_TRUE(test::Has(run.out, "route found ")) << run.out;
    const test::RgbImage screen = test::ReadPng(shot);
    ASSERT_EQ(screen.width, 240);
    // The finish symbol's green (0, 128, 0 on the 16-bit screen) fills the manoeuvre square.
    EXPECT_GT(PixelsIn(screen, 176, 26, 240, 90,
                       [](u8 r, u8 g, u8 b) { return r == 0 && g == 130 && b == 0; }),
              200);
    // The state texts and the off-route sign are red; the street's name is not.
    EXPECT_EQ(PixelsIn(screen, 0, 26, 240, 90,
                       [](u8 r, u8 g, u8 b) { return r > 200 && g < 60 && b < 60; }),
              0);
}

}  // namespace
}  // namespace mv
