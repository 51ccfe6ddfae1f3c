// The jams file read for the open map at a moment: its header, what it drops and when its
// jams expire.
#include "app/document/files/jams_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/jams_file_writer.h"

namespace mv {
namespace {

using test::AutomationDate;
using test::JamRecordBytes;
using test::JamsFileBytes;

const JamsMapIdentity kMap{"liechtenstein", 1};
// 2026-03-01 12:00:00 local: day 20513 since 1970.
constexpr i64 kToday = 20513;
constexpr i64 kNoon = kToday * 86400 + 12 * 3600;

f64 SecondsFromNoon(f64 seconds) {
    return AutomationDate(kToday, 12 * 3600 + seconds);
}

TEST(JamsFile, AVersionTwoFileHasItsCountAfterTheMagic) {
    const JamsFileContents contents =
        ReadJamsFile(JamsFileBytes({{.object = 7, .forward = 0, .reverse = 3}}), kMap, kNoon);
    EXPECT_EQ(contents.outcome, JamsOutcome::kOk);
    EXPECT_EQ(contents.count, 1u);
    EXPECT_EQ(contents.objects, std::vector<u32>{7});
    EXPECT_EQ(contents.forward, std::vector<i32>{0});
    EXPECT_EQ(contents.reverse, std::vector<i32>{3});
    EXPECT_EQ(contents.secondsLeft, std::vector<std::optional<i64>>{std::nullopt});
    EXPECT_FALSE(contents.earliestExpiry);
}

TEST(JamsFile, HeadersThatAreRefused) {
    const std::vector<u8> good = JamsFileBytes({{.object = 1, .forward = 2}}, "liechtenstein");
    auto changed = [&](std::size_t at, u8 value) {
        std::vector<u8> bytes = good;
        bytes[at] = value;
        return bytes;
    };
    auto cut = [&](std::size_t size) {
        return std::vector<u8>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
    };
    std::vector<u8> longName = JamsFileBytes({}, std::string(128, 'x'));
    struct Case {
        const char* name;
        std::vector<u8> bytes;
        JamsOutcome outcome;
    };
    const Case cases[] = {
        {"empty", {}, JamsOutcome::kBadHeader},
        {"four bytes", cut(4), JamsOutcome::kBadHeader},
        {"magic", changed(0, 'j'), JamsOutcome::kBadHeader},
        {"version 04", changed(4, '4'), JamsOutcome::kBadHeader},
        {"version not digits", changed(3, ' '), JamsOutcome::kBadHeader},
        {"no name length", cut(5), JamsOutcome::kReadError},
        {"name cut", cut(10), JamsOutcome::kReadError},
        {"name in another case", changed(6, 'L'), JamsOutcome::kOtherMap},
        {"name of 128 bytes", longName, JamsOutcome::kOtherMap},
        {"map version cut", cut(5 + 1 + 13 + 2), JamsOutcome::kReadError},
        {"other map version", changed(5 + 1 + 13, 2), JamsOutcome::kOtherVersion},
        {"reserved cut", cut(5 + 1 + 13 + 4 + 3), JamsOutcome::kReadError},
        {"count cut", cut(5 + 1 + 13 + 8 + 3), JamsOutcome::kReadError},
        {"record cut", cut(good.size() - 1), JamsOutcome::kReadError},
    };
    for (const Case& c : cases) {
        const JamsFileContents contents = ReadJamsFile(c.bytes, kMap, kNoon);
        EXPECT_EQ(contents.outcome, c.outcome) << c.name;
        EXPECT_TRUE(contents.objects.empty()) << c.name;
    }
    EXPECT_EQ(ReadJamsFile(changed(5 + 1 + 13, 2), kMap, kNoon).fileVersion, 2u);
}

// A count larger than the records there reads nothing, whatever records there are.
TEST(JamsFile, ACountBeyondTheBytesLeftReadsNothing) {
    const JamsFileContents contents = ReadJamsFile(
        JamsFileBytes({{.object = 1, .forward = 2}}, std::nullopt, 1, 0xFFFFFFFF), kMap, kNoon);
    EXPECT_EQ(contents.outcome, JamsOutcome::kReadError);
    EXPECT_EQ(contents.count, 0xFFFFFFFFu);
    EXPECT_TRUE(contents.objects.empty());
}

TEST(JamsFile, RecordsThatAreDropped) {
    const f64 nan = std::numeric_limits<f64>::quiet_NaN();
    const f64 infinity = std::numeric_limits<f64>::infinity();
    const JamsFileContents contents =
        ReadJamsFile(JamsFileBytes({
                         {.object = 1, .forward = -1, .reverse = -5},                // no value
                         {.object = 2, .forward = 1, .expiry = SecondsFromNoon(0)},  // expires now
                         {.object = 3, .forward = 1, .expiry = SecondsFromNoon(-60)},  // expired
                         {.object = 4, .forward = 1, .expiry = nan},                   // no date
                         {.object = 5, .forward = 1, .expiry = infinity},              // no date
                         {.object = 6, .forward = 1, .expiry = 0.0, .status = 1},  // invalid date
                         {.object = 7, .forward = -1, .reverse = 0, .expiry = SecondsFromNoon(61)},
                     }),
                     kMap, kNoon);
    EXPECT_EQ(contents.outcome, JamsOutcome::kOk);
    EXPECT_EQ(contents.count, 7u);
    EXPECT_EQ(contents.objects, std::vector<u32>{7});
    EXPECT_EQ(contents.secondsLeft, std::vector<std::optional<i64>>{61});
    EXPECT_EQ(contents.earliestExpiry, 61);
}

// The earliest expiry is the fewest whole seconds ahead; under one second is none, and a date
// far ahead saturates instead of wrapping.
TEST(JamsFile, TheEarliestExpiryIsTheFewestWholeSecondsAhead) {
    const JamsFileContents contents = ReadJamsFile(
        JamsFileBytes({{.object = 1, .forward = 1, .expiry = SecondsFromNoon(0.5)},
                       {.object = 2, .forward = 1, .expiry = SecondsFromNoon(3 * 86400)},
                       {.object = 3, .forward = 1, .expiry = SecondsFromNoon(5.7)},
                       {.object = 4, .forward = 1, .expiry = 1e12}}),
        kMap, kNoon);
    EXPECT_EQ(contents.secondsLeft,
              (std::vector<std::optional<i64>>{0, 3 * 86400, 5, std::numeric_limits<i32>::max()}));
    EXPECT_EQ(contents.earliestExpiry, 5);
}

TEST(JamsFile, TheTimerWaitsTenSecondsPastTheExpiryAndAtLeastFiveMinutes) {
    struct Case {
        i64 expiry;
        i64 seconds;
        u32 ms;
    };
    const Case cases[] = {
        {5, 300, 300000},
        {290, 300, 300000},
        {291, 301, 301000},
        {3 * 86400, 259210, 259210000},
        {2147473, 2147483, 2147483000},
        {2147474, 2147484, 0x7FFFFFFF},
        {std::numeric_limits<i32>::max(), i64{std::numeric_limits<i32>::max()} + 10, 0x7FFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JamsTimerSeconds(c.expiry), c.seconds) << c.expiry;
        EXPECT_EQ(JamsTimerMs(JamsTimerSeconds(c.expiry)), c.ms) << c.expiry;
    }
}

TEST(JamsFile, TheNextExpiryIsTheTimeOfDayTheTimerFiresWithinADay) {
    struct Case {
        i32 hour, minute;
        i64 timerSeconds;
        u32 told;
    };
    const Case cases[] = {
        {12, 0, 300, 120500},
        {12, 0, 86399, 115959},
        {23, 58, 300, 300},  // past midnight
        {12, 0, 86400, 0},   // a day ahead: untold
    };
    for (const Case& c : cases) {
        const platform::SystemTime now{
            .year = 2026, .month = 3, .day = 1, .hour = c.hour, .minute = c.minute};
        EXPECT_EQ(NextJamExpiry(now, c.timerSeconds), c.told) << c.hour << ":" << c.minute;
    }
}

TEST(JamsFile, TheFileIsNamedAfterTheMapInTheProgramFolder) {
    EXPECT_EQ(JamsFilePath(u"/maps/region.qmf").filename(), "region.jam");
    EXPECT_EQ(JamsFilePath(u"\\Maps\\region.qmf").filename(), "region.jam");
}

TEST(JamsFile, TheTraceLineNamesTheOutcome) {
    EXPECT_EQ(JamsTraceLine(1, JamsOutcome::kOk, 3, 4, 300), "jams 1 ok kept 3 of 4 timer 300");
    EXPECT_EQ(JamsTraceLine(0, JamsOutcome::kNoRoutingCell, 0, 0, std::nullopt),
              "jams 0 no-routing-cell kept 0 of 0 timer none");
}

}  // namespace
}  // namespace mv
