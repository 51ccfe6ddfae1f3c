// maravel-classic follows a receiver on COM1 to the finish in its settings and makes the routes
// and says the prompts that `mvtool-classic drive` makes and says on the same log, in order;
// with a traffic period it uploads the passages of the drive to the test server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "app/settings/login_scrambling.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"
#include "support/lone_program.h"
#include "support/temp_dir.h"
#include "support/test_net_server.h"
#include "support/tool_run.h"

namespace mv {
namespace {

constexpr const char* kFrom = "47.1660,9.5090";
constexpr double kToLatitude = 47.1395;
constexpr double kToLongitude = 9.5225;
constexpr const char* kTo = "47.1395,9.5225";

std::string SuccessfulOutput(const std::string& command) {
    const test::ToolRun run = test::RunCommand(command);
    EXPECT_EQ(run.status, 0) << command << "\n" << run.out;
    return run.out;
}

// A degree as the settings keep it: radians x 1e8.
std::string StoredAngle(double degrees) {
    return std::to_string(std::lround(degrees * std::numbers::pi / 180.0 * 1e8));
}

// The drive's route and prompt lines as the program traces them: a route found or failed, and
// each word of a prompt as the wave file it plays under the Western code page.
std::vector<std::string> DriveEvents(const std::string& drive) {
    std::vector<std::string> events;
    std::istringstream lines(drive);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream tabs(line);
        for (std::string field; std::getline(tabs, field, '\t');)
            fields.push_back(field);
        if (fields.size() >= 6 && fields[0] == "route") {
            events.push_back(fields[3] == "found"
                                 ? "route found steps " + fields[4] + " length " + fields[5]
                                 : "route failed");
        } else if (fields.size() >= 3 && fields[0] == "prompt") {
            std::istringstream words(fields[2]);
            for (std::string word; words >> word;) {
                std::string file = word.substr(0, word.find('/'));
                for (char& c : file)
                    c = static_cast<char>(std::tolower(c));
                events.push_back("sound play " + file + ".en.wav");
            }
        }
    }
    return events;
}

std::vector<std::string> TracedEvents(const std::string& trace) {
    std::vector<std::string> events;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("route found ") || line == "route failed" ||
            line.starts_with("sound play "))
            events.push_back(line);
    }
    return events;
}

// The drive's home: the map and its symbol fonts (the prompts' wave files ship beside the
// program) and the receiver's log from kFrom to kTo.
struct DriveHome {
    test::TempDir home;
    std::filesystem::path map = home.path() / "li-classic.qmf";
    std::filesystem::path nmea = home.path() / "drive.nmea";
};

void PrepareDrive(const DriveHome& drive) {
    const std::filesystem::path program = platform::ProgramFolder();
    test::LinkClassicProgramFiles(drive.home.path());
    test::WriteFile(drive.nmea, SuccessfulOutput("'" MARAVEL_MVTOOL "' nmeagen " +
                                                 test::ShellQuoted(program / "liechtenstein.qmf") +
                                                 " --from " + kFrom + " --to " + kTo));
}

// `program` (maravel-classic) headless over the whole log, traced, with the receiver on COM1,
// the finish and "NewRoute" as the tool's drive has them, and `settings` beside them.
test::ToolRun RunDrive(const DriveHome& drive, const std::string& settings,
                       const std::filesystem::path& program = MARAVEL_CLASSIC_PROGRAM) {
    const std::filesystem::path& home = drive.home.path();
    test::WriteFile(home / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\n"
                    "COMport=dword:1\nWarnNewRoute=dword:1\n"
                    "FinishLat=dword:" +
                        StoredAngle(kToLatitude) +
                        "\nFinishLon=dword:" + StoredAngle(kToLongitude) + "\n" + settings);
    // The log's epochs are a second apart; the script waits them out and a little more.
    const std::string log = test::ReadFile(drive.nmea);
    std::size_t epochs = 0;
    for (std::size_t at = log.find("RMC"); at != std::string::npos; at = log.find("RMC", at + 1))
        ++epochs;
    test::WriteFile(home / "script", "wait " + std::to_string((epochs + 20) * 1000) + "\n");
    // The log goes to COM1 in step with the script's clock from the moment the receiver opens
    // the port.
    return test::RunCommand(
        "MARAVEL_HOME=" + test::ShellQuoted(home) +
        " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_NMEA=" +
        test::ShellQuoted(drive.nmea) + " MARAVEL_SCRIPT=" + test::ShellQuoted(home / "script") +
        " " + test::ShellQuoted(program) + " " + test::ShellQuoted(drive.map) + " </dev/null");
}

// The sound lines of a trace, in order.
std::vector<std::string> SoundLines(const std::string& trace) {
    std::vector<std::string> found;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("sound ")) found.push_back(line);
    return found;
}

TEST(ClassicProgramDrive, ADriveMakesTheRoutesAndSaysThePromptsOfTheToolsDrive) {
    const DriveHome drive;
    PrepareDrive(drive);
    const std::vector<std::string> decided = DriveEvents(
        SuccessfulOutput("'" MARAVEL_MVTOOL_CLASSIC "' drive " + test::ShellQuoted(drive.map) +
                         " --nmea " + test::ShellQuoted(drive.nmea) + " --to " + kTo));
    ASSERT_GE(decided.size(), 5u);
    // A program alone in its folder has no prompts to sound: the GPS thread, which waits while a
    // prompt sounds, takes every fix the tool's takes.
    const test::TempDir alone;
    const test::ToolRun run =
        RunDrive(drive, "", test::LoneProgramCopy(MARAVEL_CLASSIC_PROGRAM, alone.path()));
    ASSERT_EQ(run.status, 0) << run.out;
    // The receiver takes each fix at the step the tool's does: the routes start from the same
    // fixes and come out to the metre.
    EXPECT_EQ(TracedEvents(run.out), decided) << run.out;
    // No wave file is there: each prompt's play ends at once as missing, and that is all.
    const std::vector<std::string> sounds = SoundLines(run.out);
    ASSERT_FALSE(sounds.empty()) << run.out;
    ASSERT_EQ(sounds.size() % 2, 0u) << run.out;
    for (std::size_t i = 0; i < sounds.size(); i += 2) {
        ASSERT_TRUE(sounds[i].starts_with("sound play ")) << sounds[i];
        EXPECT_EQ(sounds[i + 1], "sound end " + sounds[i].substr(11) + " missing");
    }
    EXPECT_EQ(sounds.back(), "sound end finish.en.wav missing") << run.out;
}

// A home that keeps only the user's files sounds the prompts shipped beside the program, each
// to its end on the script's clock while the drive goes on, and the program closes as usual.
TEST(ClassicProgramDrive, ADriveSoundsThePromptsShippedBesideTheProgram) {
    const DriveHome drive;
    PrepareDrive(drive);
    const test::ToolRun run = RunDrive(drive, "");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(TracedEvents(run.out).front().starts_with("route found ")) << run.out;
    const std::vector<std::string> sounds = SoundLines(run.out);
    ASSERT_GE(sounds.size(), 10u) << run.out;
    ASSERT_EQ(sounds.size() % 2, 0u) << run.out;
    for (std::size_t i = 0; i < sounds.size(); i += 2) {
        ASSERT_TRUE(sounds[i].starts_with("sound play ")) << sounds[i];
        EXPECT_EQ(sounds[i + 1], "sound end " + sounds[i].substr(11) + " ok");
    }
    EXPECT_EQ(sounds.back(), "sound end finish.en.wav ok") << run.out;
}

// The number N of each "traffic upload N ok" line; a failed upload fails the test.
std::vector<int> AcceptedUploads(const std::string& trace) {
    std::vector<int> taken;
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("traffic upload ")) continue;
        EXPECT_TRUE(line.ends_with(" ok")) << line;
        taken.push_back(std::atoi(line.c_str() + std::string("traffic upload ").size()));
    }
    return taken;
}

TEST(ClassicProgramDrive, ADriveWithATrafficPeriodUploadsItsTransitsToTheServer) {
    const DriveHome drive;
    PrepareDrive(drive);
    const test::TempDir server;
    const test::TestNetServer netserver(server.path(), {});
    const std::string login = platform::Utf16ToUtf8(EncodeLogin(u"user", u"secret", kLoginKey));
    const test::ToolRun run =
        RunDrive(drive,
                 "SendTrafficPeriod=dword:1\nTrafficServer=string:127.0.0.1\n"
                 "TrafficPort=dword:" +
                     std::to_string(netserver.port()) + "\nUpdLogin=string:" + login + "\n");
    ASSERT_EQ(run.status, 0) << run.out;
    // Each passage the server recorded came in an upload the program saw accepted.
    const std::vector<int> uploads = AcceptedUploads(run.out);
    ASSERT_FALSE(uploads.empty()) << run.out;
    EXPECT_EQ(netserver.Events("transit").size(),
              static_cast<std::size_t>(std::accumulate(uploads.begin(), uploads.end(), 0)))
        << run.out;
    EXPECT_FALSE(netserver.Events("transit").empty());
}

}  // namespace
}  // namespace mv
