// The program follows a recorded drive as the receiver's threads of `mvtool drive` do, and says
// the same announcements in the same order through its sound thread.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "support/file_contents.h"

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

}  // namespace
}  // namespace mv
