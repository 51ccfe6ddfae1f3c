// The track log on the manual clock in a folder of the test's own.
#include "app/document/files/track_log.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/map/geometry/angle_units.h"
#include "support/file_contents.h"
#include "support/manual_clock.h"
#include "support/russian_numeric_locale.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

// A position given in degrees, as the log writes it.
void WriteDegrees(TrackLog& log, f64 latitude, f64 longitude, f64 quality = 1.2) {
    log.Position(latitude / kDegreesPerRadian, longitude / kDegreesPerRadian, quality);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class TrackLogFile : public ::testing::Test {
protected:
    TrackLogFile() { clock.local = {2009, 3, 7, 8, 4, 5, 0}; }

    std::string Written() const { return test::ReadFile(folder.path() / "gps.log"); }
    bool Open() { return log.Open(folder.path(), root.path()); }

    test::ManualClock clock;
    test::TempDir folder;
    test::TempDir root;
    TrackHistory history;
    TrackLog log{history};
};

TEST_F(TrackLogFile, MarksTheUsersAndTheReceiversStartsAndStopsAroundThePositions) {
    ASSERT_TRUE(Open());
    clock.local.second = 6;
    log.GpsStarted();
    WriteDegrees(log, 47.1234567, 9.5, 0.9);
    WriteDegrees(log, -33.5, -70.25, -1.0);
    WriteDegrees(log, 47.0, 9.0, -1.5);
    clock.local = {2009, 12, 31, 23, 59, 58, 0};
    log.GpsStopped();
    clock.local.second = 59;
    log.Close();
    EXPECT_EQ(Written(),
              "#user started 2009.03.07 08:04:05\n"
              "#gps started 2009.03.07 08:04:06\n"
              "47.123457 9.500000 0.9\n"
              "-33.500000 -70.250000 -1.0\n"
              "47.000000 9.000000 -1.5\n"
              "#gps stopped 2009.12.31 23:59:58\n"
              "#user stopped 2009.12.31 23:59:59\n");
    EXPECT_FALSE(log.IsOpen());
}

TEST_F(TrackLogFile, AppendsToTheLogThereAndWritesNothingWhileClosed) {
    test::WriteFile(folder.path() / "gps.log", "earlier drive\n");
    log.GpsStarted();
    WriteDegrees(log, 47.0, 9.0);
    log.GpsStopped();
    log.Close();
    ASSERT_TRUE(Open());
    log.Close();
    log.Close();
    EXPECT_EQ(Written(),
              "earlier drive\n"
              "#user started 2009.03.07 08:04:05\n"
              "#user stopped 2009.03.07 08:04:05\n");
}

TEST_F(TrackLogFile, LeavesOutPositionsWithinATenMillionthOfADegreeOfTheLastWritten) {
    ASSERT_TRUE(Open());
    struct Case {
        f64 latitude;
        f64 longitude;
        const char* line;  // none when left out
    };
    const Case cases[] = {
        {0.0, 0.0, nullptr},         // the pair starts at 0, 0
        {0.00000005, 0.0, nullptr},  // half a step from 0, 0
        {47.0, 9.0, "47.000000 9.000000 1.2"},
        {47.0, 9.0, nullptr},  // standing still
        {47.0, 9.0, nullptr},
        {47.0, 9.00000009, nullptr},                        // drift within the step
        {47.0, 9.0000002, "47.000000 9.000000 1.2"},        // moved in longitude alone
        {47.0000002, 9.0000002, "47.000000 9.000000 1.2"},  // in latitude alone
        {47.00000015, 9.00000015, nullptr},                 // both back within the step
        {0.0, 0.0, "0.000000 0.000000 1.2"},  // a reset receiver's position, after others
    };
    std::vector<std::string> expected{"#user started 2009.03.07 08:04:05"};
    for (const Case& c : cases) {
        WriteDegrees(log, c.latitude, c.longitude);
        if (c.line != nullptr) expected.emplace_back(c.line);
    }
    log.Release();
    EXPECT_EQ(Lines(Written()), expected);
}

TEST_F(TrackLogFile, EveryFiftiethPositionLineOfTheProcessFlushesWhicheverOpeningItBelongsTo) {
    const auto positionLines = [this] {
        std::size_t count = 0;
        for (const std::string& line : Lines(Written()))
            count += line[0] != '#';
        return count;
    };
    ASSERT_TRUE(Open());
    for (int i = 1; i <= 30; ++i)
        WriteDegrees(log, 47.0 + i * 0.001, 9.0);
    log.Close();
    ASSERT_TRUE(Open());
    for (int i = 31; i <= 49; ++i)
        WriteDegrees(log, 47.0 + i * 0.001, 9.0);
    EXPECT_EQ(positionLines(), 30u);
    WriteDegrees(log, 47.05, 9.0);
    EXPECT_EQ(positionLines(), 50u);
    for (int i = 51; i <= 99; ++i)
        WriteDegrees(log, 47.0 + i * 0.001, 9.0);
    EXPECT_EQ(positionLines(), 50u);
    WriteDegrees(log, 47.1, 9.0);
    EXPECT_EQ(positionLines(), 100u);
}

TEST_F(TrackLogFile, TheReceiversStopFlushesAndReleaseClosesWithoutAMark) {
    ASSERT_TRUE(Open());
    log.GpsStarted();
    WriteDegrees(log, 47.0, 9.0);
    EXPECT_EQ(Written(), "");
    log.GpsStopped();
    EXPECT_EQ(Lines(Written()).size(), 4u);
    log.GpsStarted();
    WriteDegrees(log, 47.1, 9.0);
    log.Release();
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(Lines(Written()).back(), "47.100000 9.000000 1.2");
}

TEST_F(TrackLogFile, GoesToTheRootWhenTheProgramFolderTakesNoLogAndStaysClosedWhenNeitherDoes) {
    const std::filesystem::path missing = folder.path() / "missing";
    ASSERT_TRUE(log.Open(missing, root.path()));
    log.Close();
    EXPECT_EQ(test::ReadFile(root.path() / "gps.log"),
              "#user started 2009.03.07 08:04:05\n#user stopped 2009.03.07 08:04:05\n");
    EXPECT_FALSE(std::filesystem::exists(missing));

    EXPECT_FALSE(log.Open(missing, root.path() / "missing"));
    EXPECT_FALSE(log.IsOpen());
    // Told once, with the path where the user looks for the log.
    EXPECT_EQ(log.TakeWriteFailure(), missing / "gps.log");
    EXPECT_EQ(log.TakeWriteFailure(), std::nullopt);
    log.GpsStarted();
    WriteDegrees(log, 47.0, 9.0);
    log.GpsStopped();
    log.Close();
    EXPECT_EQ(Lines(test::ReadFile(root.path() / "gps.log")).size(), 2u);
}

// A FIFO in the log's place would hold the user-interface thread until something read it: it is
// passed over as a folder that takes no log is.
TEST_F(TrackLogFile, AFifoInTheLogsPlaceIsPassedOver) {
    ASSERT_EQ(::mkfifo((folder.path() / "gps.log").c_str(), 0600), 0);
    ASSERT_TRUE(Open());
    log.Close();
    EXPECT_EQ(Lines(test::ReadFile(root.path() / "gps.log")).size(), 2u);

    ASSERT_EQ(::mkfifo((root.path() / "fifo.log").c_str(), 0600), 0);
    std::filesystem::rename(root.path() / "fifo.log", root.path() / "gps.log");
    EXPECT_FALSE(Open());
    EXPECT_FALSE(log.IsOpen());
}

TEST(TrackPositionLine, WritesAPointWhateverTheNumericLocaleSays) {
    const test::RussianNumericLocale russian;
    if (!russian.Active()) GTEST_SKIP() << "no Russian numeric locale on this system";
    std::array<char, 32> local{};
    std::snprintf(local.data(), local.size(), "%.6f", 47.123456);
    ASSERT_STREQ(local.data(), "47,123456");
    EXPECT_EQ(TrackPositionLine(47.123456, -9.5, -1.5), "47.123456 -9.500000 -1.5\n");
}

TEST(TrackPositionLine, RoundsAsTheFormatsOfSixAndOneDecimalsDo) {
    for (const f64 value : {0.0, 1e-7, 0.0000005, 47.1234565, -0.00000049, 179.9999999, 1e9, 0.05,
                            0.25, -1.0, -1.5, 2.45}) {
        std::array<char, 64> six{};
        std::array<char, 64> one{};
        std::snprintf(six.data(), six.size(), "%.6f", value);
        std::snprintf(one.data(), one.size(), "%.1f", value);
        EXPECT_EQ(TrackPositionLine(value, value, value),
                  std::string(six.data()) + ' ' + six.data() + ' ' + one.data() + '\n')
            << value;
    }
}

TEST(TrackLogThreads, OpensAndClosesWhileAnotherThreadWritesAndEveryLineStaysWhole) {
    test::ManualClock clock;
    test::TempDir folder;
    TrackHistory history;
    TrackLog log(history);
    ASSERT_TRUE(log.Open(folder.path(), folder.path()));
    std::thread gps([&log] {
        for (int i = 1; i <= 10000; ++i)
            log.Position(i * 1e-6, -i * 1e-6, 0.8);
    });
    for (int i = 0; i < 200; ++i) {
        log.Close();
        log.Open(folder.path(), folder.path());
    }
    gps.join();
    log.Close();
    const std::regex whole(
        R"(#user (started|stopped) 2007\.11\.03 14:05:09|-?\d+\.\d{6} -?\d+\.\d{6} 0\.8)");
    const std::vector<std::string> lines = Lines(test::ReadFile(folder.path() / "gps.log"));
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines)
        EXPECT_TRUE(std::regex_match(line, whole)) << line;
    EXPECT_EQ(lines.front(), "#user started 2007.11.03 14:05:09");
    EXPECT_EQ(lines.back(), "#user stopped 2007.11.03 14:05:09");
}

}  // namespace
}  // namespace mv
