// Write Track on the running program: a recorded drive lands in gps.log as the fixes had it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/program_run.h"
#include "platform/files/program_folder.h"
#include "platform/int_types.h"
#include "support/classic_program_home.h"
#include "support/file_contents.h"

namespace mv {
namespace {

std::vector<std::string> Fields(const std::string& sentence) {
    std::vector<std::string> fields;
    std::istringstream in(sentence);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

// NMEA's dddmm.mmmm with its hemisphere, in degrees with six decimals.
std::string Degrees(const std::string& value, const std::string& hemisphere) {
    const std::size_t point = value.find('.');
    const f64 degrees = std::stod(value.substr(0, point - 2));
    const f64 minutes = std::stod(value.substr(point - 2));
    const f64 signedDegrees =
        (degrees + minutes / 60.0) * (hemisphere == "S" || hemisphere == "W" ? -1 : 1);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6f", signedDegrees);
    return text.data();
}

// The position of each GGA sentence with its HDOP, as the track log writes it; one line for a
// run of equal positions.
std::vector<std::string> FixLines(const std::string& nmea) {
    std::vector<std::string> lines;
    std::istringstream in(nmea);
    for (std::string sentence; std::getline(in, sentence);) {
        const std::vector<std::string> f = Fields(sentence);
        if (f.size() < 9 || !f[0].ends_with("GGA") || f[6] == "0") continue;
        std::array<char, 16> hdop{};
        std::snprintf(hdop.data(), hdop.size(), "%.1f", std::stod(f[8]));
        const std::string line =
            Degrees(f[2], f[3]) + ' ' + Degrees(f[4], f[5]) + ' ' + hdop.data();
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }
    return lines;
}

TEST(ProgramTrackLog, ADriveLandsInTheLogBetweenTheUsersAndTheReceiversMarks) {
    const test::ProgramHomeLinks home;
    const std::string map = "'" + home.SampleMap().string() + "'";
    const std::string nmea = (home.path() / "drive.nmea").string();
    const test::ToolRun made =
        test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' nmeagen " + map +
                         " --from 47.1660,9.5100 --to 47.1600,9.5150"
                         " --stop 150:20");
    ASSERT_EQ(made.status, 0) << made.out;
    test::WriteFile(nmea, made.out);
    test::WriteFile(home.path() / "maravel.settings",
                    "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:1\n");
    // Write Track, GPS on, the whole drive, GPS off, Write Track again.
    test::WriteFile(home.path() / "script",
                    "command 32813\nwait 1000\ncommand 32799\nwait 240000\ncommand 32799\n"
                    "wait 1000\ncommand 32813\n");
    const test::ToolRun run = test::RunProgram(
        home,
        "LANG=C SDL_AUDIODRIVER=dummy MARAVEL_LOCAL_TIME=2011-05-06T07:08:09 MARAVEL_NMEA='" +
            nmea + "' MARAVEL_SCRIPT='" + (home.path() / "script").string() + "'",
        map + " 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;

    const std::string log = test::ReadFile(home.path() / "gps.log");
    std::vector<std::string> lines;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::vector<std::string> fixes = FixLines(made.out);
    ASSERT_GE(fixes.size(), 20u);
    ASSERT_EQ(lines.size(), fixes.size() + 4) << log;
    EXPECT_EQ(lines[0], "#user started 2011.05.06 07:08:09");
    EXPECT_EQ(lines[1], "#gps started 2011.05.06 07:08:10");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end() - 2), fixes);
    EXPECT_EQ(lines[lines.size() - 2], "#gps stopped 2011.05.06 07:12:10");
    EXPECT_EQ(lines.back(), "#user stopped 2011.05.06 07:12:11");
}

// The GPS menu as a stylus opens it on the 240x320 screen, in either language: the command bar's
// Menu, its GPS item, and Write Track, the last of the GPS submenu.
constexpr const char* kTapMenu = "tap 20 310\n";
constexpr const char* kTapGps = "tap 40 186\n";
constexpr const char* kTapWriteTrack = "tap 165 241\n";
constexpr const char* kTapGpsOn = "tap 165 190\n";

TEST(ProgramTrackLog, WriteTrackTappedInTheGpsMenuStartsTheLogAndIsCheckedAfter) {
    for (const char* lang : {"C", "ru_RU.UTF-8"}) {
        const test::ProgramHomeLinks home;
        test::WriteFile(home.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:1\n");
        test::WriteFile(home.path() / "script",
                        std::string(kTapMenu) + kTapGps + kTapWriteTrack + kTapMenu + kTapGps);
        const test::ToolRun run = test::RunProgram(
            home,
            std::string("LANG=") + lang +
                " MARAVEL_TRACE=1 MARAVEL_LOCAL_TIME=2011-05-06T07:08:09 MARAVEL_SCRIPT='" +
                (home.path() / "script").string() + "'",
            "'" + home.SampleMap().string() + "' 2>&1");
        ASSERT_EQ(run.status, 0) << lang << run.out;
        EXPECT_EQ(test::LinesStartingWith(run.out, "popup bar 32799 "),
                  (std::vector<std::string>{"popup bar 32799 32801 302* 32813",
                                            "popup bar 32799 32801 302* 32813*"}))
            << lang << run.out;
        EXPECT_TRUE(test::Has(run.out, "msgbox information ok \"Write Track On\" -> ok\n"))
            << lang << run.out;
        EXPECT_EQ(test::ReadFile(home.path() / "gps.log"), "#user started 2011.05.06 07:08:09\n")
            << lang;
    }
}

// Either edition's Write Track on the menu as a stylus works it; the older menu has no submenu
// above the item.
struct TrackEdition {
    const char* name;
    bool classic;
    const char* tapWriteTrack;
};
constexpr TrackEdition kTrackEditions[] = {{"current", false, kTapWriteTrack},
                                           {"classic", true, "tap 165 223\n"}};

// A home of the edition's with the receiver on COM1 and "gps.log" left to the test.
class TrackHome {
public:
    explicit TrackHome(const TrackEdition& edition) : edition_(edition) {
        if (edition.classic) test::LinkClassicProgramFiles(home_.path());
        test::WriteFile(home_.path() / "maravel.settings",
                        "[Software\\\\Ulvarin\\\\Maravel\\\\Settings]\nCOMport=dword:1\n");
    }

    std::filesystem::path Log() const { return home_.path() / "gps.log"; }
    std::string CannotSave() const {
        return "msgbox exclamation ok \"Cannot save <" + Log().string() + ">\" -> ok";
    }

    // The edition's map traced over `script`, the shell's `limits` set first and `variables`
    // beside the home.
    test::ToolRun Run(const std::string& script, const std::string& limits = "",
                      const std::string& variables = "") const {
        test::WriteFile(home_.path() / "script", script);
        const std::string map = edition_.classic ? "" : test::ShellQuoted(home_.SampleMap());
        return test::RunCommand(
            limits + home_.Variable() +
            " MARAVEL_VIDEO=headless LANG=C SDL_AUDIODRIVER=dummy MARAVEL_TRACE=1 "
            "MARAVEL_LOCAL_TIME=2011-05-06T07:08:09 MARAVEL_SCRIPT='" +
            (home_.path() / "script").string() + "' " + variables + " '" +
            (edition_.classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM) + "' " + map +
            " 2>&1 < /dev/null");
    }

private:
    test::ProgramHomeLinks home_;
    const TrackEdition& edition_;
};

// The disk is full for the log alone: it already holds more than the process may write (the
// limit's unit is 512 or 1024 bytes by shell, either under 4 MiB), while the program's other
// files stay small. A write past the limit fails as on a full disk once the signal it raises is
// ignored.
constexpr const char* kFullForTheLog = "trap '' XFSZ; ulimit -f 2048; ";
void FillForTheLog(const TrackHome& home) {
    test::WriteFile(home.Log(), std::string(4 << 20, '#'));
}

// A run that said `boxes` and then showed Write Track off, the last item of the GPS menu
// ("*" when checked).
void ExpectSaidAndOff(const test::ToolRun& run, const std::string& what,
                      const std::vector<std::string>& boxes) {
    ASSERT_EQ(run.status, 0) << what << run.out;
    EXPECT_EQ(test::LinesStartingWith(run.out, "msgbox "), boxes) << what << run.out;
    const std::vector<std::string> menus = test::LinesStartingWith(run.out, "popup bar 32799");
    ASSERT_FALSE(menus.empty()) << what << run.out;
    EXPECT_TRUE(menus.back().ends_with(" 32813")) << what << run.out;
}

constexpr const char* kWriteTrackOn = "msgbox information ok \"Write Track On\" -> ok";

// A full disk takes the log's lines without a word until they are flushed: the GPS thread's
// flush fails on the drive, the log stops, and the user is told once, the menu showing it off.
TEST(ProgramTrackLog, AFullDiskStopsTheLogAndTellsTheUserOnce) {
    for (const TrackEdition& edition : kTrackEditions) {
        const TrackHome home(edition);
        const std::string nmea = (home.Log().parent_path() / "drive.nmea").string();
        const test::ToolRun made =
            test::RunCommand(std::string("'") + MARAVEL_MVTOOL + "' nmeagen " +
                             test::ShellQuoted(platform::ProgramFolder() / "liechtenstein.qmf") +
                             " --from 47.1660,9.5100 --to 47.1600,9.5150");
        ASSERT_EQ(made.status, 0) << made.out;
        ASSERT_GT(FixLines(made.out).size(), 50u);
        test::WriteFile(nmea, made.out);
        FillForTheLog(home);
        // The older edition's receiver starts with the map.
        const std::string gpsOn =
            edition.classic ? "" : std::string(kTapMenu) + kTapGps + kTapGpsOn;
        const test::ToolRun run = home.Run(std::string(kTapMenu) + kTapGps + edition.tapWriteTrack +
                                               gpsOn + "wait 240000\n" + kTapMenu + kTapGps,
                                           kFullForTheLog, "MARAVEL_NMEA='" + nmea + "'");
        ExpectSaidAndOff(run, edition.name, {kWriteTrackOn, home.CannotSave()});
    }
}

// Write Track Off writes the last mark and the positions not yet flushed: on a full disk the
// close fails, and that is said instead of the log being off.
TEST(ProgramTrackLog, WriteTrackOffOnAFullDiskSaysTheLinesItCouldNotWrite) {
    for (const TrackEdition& edition : kTrackEditions) {
        const TrackHome home(edition);
        FillForTheLog(home);
        const std::string writeTrack = std::string(kTapMenu) + kTapGps + edition.tapWriteTrack;
        const test::ToolRun run =
            home.Run(writeTrack + writeTrack + kTapMenu + kTapGps, kFullForTheLog);
        ExpectSaidAndOff(run, edition.name, {kWriteTrackOn, home.CannotSave()});
    }
}

// Something in the log's place that takes no lines is said with its path, once, and Write Track
// stays off.
TEST(ProgramTrackLog, ALogThatCannotBeOpenedIsSaidWithItsPath) {
    struct Case {
        const char* what;
        void (*make)(const std::filesystem::path& log);
    };
    const Case cases[] = {
        {"a folder",
         [](const std::filesystem::path& log) { std::filesystem::create_directory(log); }},
        {"a link loop",
         [](const std::filesystem::path& log) { std::filesystem::create_symlink("gps.log", log); }},
        {"a link into a missing folder",
         [](const std::filesystem::path& log) {
             std::filesystem::create_symlink("missing/gps.log", log);
         }},
        {"a device",
         [](const std::filesystem::path& log) {
             std::filesystem::create_symlink("/dev/null", log);
         }},
    };
    for (const TrackEdition& edition : kTrackEditions) {
        for (const Case& c : cases) {
            const TrackHome home(edition);
            c.make(home.Log());
            const test::ToolRun run = home.Run(std::string(kTapMenu) + kTapGps +
                                               edition.tapWriteTrack + kTapMenu + kTapGps);
            ExpectSaidAndOff(run, std::string(edition.name) + ' ' + c.what, {home.CannotSave()});
        }
    }
}

}  // namespace
}  // namespace mv
