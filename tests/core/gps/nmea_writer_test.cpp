// The sentences of made-up drives: what the engine's own parsers read back from them, and the
// noise that is the same from the same seed anywhere.
#include "nmea_replay/nmea_writer.h"
#include "core/map/geometry/angle_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/receiver/nmea_parsers.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

// The lines of `text`, each without its "\r\n" and '$'.
std::vector<std::u16string> Sentences(const std::string& text) {
    std::vector<std::u16string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos);
        if (end == std::string::npos) break;
        EXPECT_EQ(text[at], '$');
        lines.push_back(test::Wide(text.substr(at + 1, end - at - 1)));
        at = end + 2;
    }
    return lines;
}

TEST(NmeaWriter, TheParsersReadBackEveryFix) {
    const struct {
        const char* name;
        tool::GeneratedFix fix;
        const char* rmc;  // without the checksum
    } cases[] = {
        {"Vaduz",
         {0, true, 47.1395, 9.5225, 50.0, 17.2},
         "GPRMC,080000,A,4708.3700,N,00931.3500,E,27.0,17.2,010613,,"},
        {"south and west, a negative course",
         {61, true, -33.5, -70.25, 1.852, -90.0},
         "GPRMC,080101,A,3330.0000,S,07015.0000,W,1.0,270.0,010613,,"},
        // 59.99996 minutes round up to the next whole degree.
        {"minutes carried",
         {3599, true, 46.9999999, 8.0, 0.0, 360.0},
         "GPRMC,085959,A,4700.0000,N,00800.0000,E,0.0,0.0,010613,,"},
        {"the next day",
         {16 * 3600, true, 47.0, 9.5, 10.0, 0.0},
         "GPRMC,000000,A,4700.0000,N,00930.0000,E,5.4,0.0,020613,,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::u16string> lines = Sentences(tool::FormatGeneratedFix(c.fix));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].substr(0, lines[0].find(u'*')), test::Wide(c.rmc));
        f64 latitude = 0, longitude = 0, knots = 0, course = 0, hdop = 0;
        for (const std::u16string& line : lines)
            EXPECT_TRUE(CheckNmeaChecksum(line));
        ASSERT_TRUE(ParseRmcFields(lines[0].substr(4), latitude, longitude, knots, course));
        EXPECT_NEAR(latitude / kRadiansPerDegree, c.fix.latitude, 1e-6);
        EXPECT_NEAR(longitude / kRadiansPerDegree, c.fix.longitude, 1e-6);
        EXPECT_NEAR(knots * 1.852, c.fix.speedKmh, 0.1);
        ASSERT_TRUE(ParseGgaFields(lines[1].substr(4), latitude, longitude, hdop));
        EXPECT_NEAR(latitude / kRadiansPerDegree, c.fix.latitude, 1e-6);
        EXPECT_EQ(hdop, 1.0);
    }
}

TEST(NmeaWriter, NoFixGivesNoPosition) {
    const std::vector<std::u16string> lines =
        Sentences(tool::FormatGeneratedFix({5, false, 47.0, 9.5, 50.0, 10.0}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"GPRMC,080005,V,,,,,,,010613,,*39");
    EXPECT_EQ(lines[1], u"GPGGA,080005,,,,,0,00,,,M,,M,,*6B");
    f64 latitude = 0, longitude = 0, knots = 0, course = 0, hdop = 0;
    EXPECT_FALSE(ParseRmcFields(lines[0].substr(4), latitude, longitude, knots, course));
    EXPECT_FALSE(ParseGgaFields(lines[1].substr(4), latitude, longitude, hdop));
}

TEST(NmeaWriter, NoiseIsNormalAndTheSameFromTheSameSeed) {
    // Pinned: the engine and the transform are fixed, no library's distribution is used.
    tool::NormalNoise seven(7);
    EXPECT_NEAR(seven.Next(), 0.71302983388758112, 1e-12);
    EXPECT_NEAR(seven.Next(), -0.235143598785478, 1e-12);
    tool::NormalNoise noise(1), again(1), other(2);
    const f64 firstOfOne = noise.Next();
    EXPECT_EQ(again.Next(), firstOfOne);
    EXPECT_NE(other.Next(), firstOfOne);
    f64 sum = 0.0, squares = 0.0;
    constexpr int kDraws = 100000;
    for (int i = 0; i < kDraws; ++i) {
        const f64 value = noise.Next();
        ASSERT_TRUE(std::isfinite(value));
        sum += value;
        squares += value * value;
    }
    EXPECT_NEAR(sum / kDraws, 0.0, 0.02);
    EXPECT_NEAR(squares / kDraws, 1.0, 0.02);
}

}  // namespace
}  // namespace mv
