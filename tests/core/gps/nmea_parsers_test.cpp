#include "core/receiver/nmea_parsers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <optional>

#include "core/map/geometry/angle_units.h"
#include "support/nmea_text.h"

namespace mv {
namespace {

struct LatLonCase {
    const char* text;
    std::optional<f64> latitudeDegrees;  // nothing: the fields are refused
    f64 longitudeDegrees = 0.0;
};

TEST(NmeaParsers, LatitudeAndLongitudeFields) {
    const LatLonCase cases[] = {
        {"5530.000,N,01131.500,E,rest", 55.5, 11.525},
        {"4807.038,S,01131.000,W", -(48 + 7.038 / 60), -(11 + 31.0 / 60)},
        {"0000.000,N,00000.000,E", 0.0, 0.0},
        {"9000.000,N,18000.000,W", 90.0, -180.0},
        // Beyond the globe: one receiver sends a longitude of 360 degrees.
        {"9000.001,N,01131.000,E", std::nullopt},
        {"4807.038,N,36000.0000,E", std::nullopt},
        // Minutes run from 0 to just below 60: 60 or more is a bad field, not the next degree.
        {"4759.9999,N,00959.9999,E", 47 + 59.9999 / 60, 9 + 59.9999 / 60},
        {"4799.9999,N,01131.000,E", std::nullopt},
        {"4799.99999999999,N,01131.000,E", std::nullopt},
        {"4760.0000,N,01131.000,E", std::nullopt},
        {"4807.038,N,00960.0000,E", std::nullopt},
        {"8960.000,N,01131.000,E", std::nullopt},
        // Hemisphere letters: only N/S after the latitude and E/W after the longitude.
        {"4807.038,E,01131.000,E", std::nullopt},
        {"4807.038,N,01131.000,N", std::nullopt},
        {"4807.038,NN,01131.000,E", std::nullopt},
        {"4807.038,N,01131.000,", std::nullopt},
        // A field is digits and at most one point; everything else makes it missing.
        {",N,01131.000,E", std::nullopt},
        {"nan,N,01131.000,E", std::nullopt},
        {"inf,N,01131.000,E", std::nullopt},
        {"-4807.038,N,01131.000,E", std::nullopt},
        {"+4807.038,N,01131.000,E", std::nullopt},
        {"4807.0e1,N,01131.000,E", std::nullopt},
        {"4807.0.3,N,01131.000,E", std::nullopt},
        {" 4807.038,N,01131.000,E", std::nullopt},
        {".,N,01131.000,E", std::nullopt},
        // The scan stops at the end of the text.
        {"4807.038,N,01131.000", std::nullopt},
        {"4807.038,N", std::nullopt},
    };
    for (const LatLonCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::u16string text = test::Wide(c.text);
        f64 latitude = 0.0;
        f64 longitude = 0.0;
        const std::size_t letter = ParseNmeaLatLon(text, latitude, longitude);
        if (!c.latitudeDegrees) {
            EXPECT_EQ(letter, 0u);
            continue;
        }
        ASSERT_NE(letter, 0u);
        EXPECT_TRUE(text[letter] == u'E' || text[letter] == u'W');
        EXPECT_NEAR(latitude / kRadiansPerDegree, *c.latitudeDegrees, 1e-9);
        EXPECT_NEAR(longitude / kRadiansPerDegree, c.longitudeDegrees, 1e-9);
    }
}

TEST(NmeaParsers, DegreesAndMinutesAreSplitAtTheHundreds) {
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    ASSERT_NE(ParseNmeaLatLon(u"5530.000,N,00000.000,E", latitude, longitude), 0u);
    EXPECT_DOUBLE_EQ(latitude, 55 * kRadiansPerDegree + 0.3 * 100 * kRadiansPerArcMinute);
}

TEST(NmeaParsers, NumbersAreReadWhateverTheLocale) {
    // A locale whose decimal separator is a comma must not cut "4527.458" at its point.
    const char* russian = std::setlocale(LC_ALL, "ru_RU.UTF-8");
    f64 latitude = 0.0;
    f64 longitude = 0.0;
    ASSERT_NE(ParseNmeaLatLon(u"4527.458,N,00000.000,E", latitude, longitude), 0u);
    std::setlocale(LC_ALL, "C");
    EXPECT_NEAR(latitude / kRadiansPerDegree, 45 + 27.458 / 60, 1e-9)
        << (russian ? russian : "no ru locale");
}

struct RmcCase {
    const char* fields;  // from the last letter of the type on
    bool parsed;
    f64 knots = 0.0;
    f64 course = 0.0;
};

TEST(NmeaParsers, RmcFields) {
    const RmcCase cases[] = {
        {"C,123519,A,5530.000,N,01131.000,E,10,45,230394,003.1,W", true, 10.0, 45.0},
        {"C,123519,A,5530.000,N,01131.000,E,022.4,084.4", true, 22.4, 84.4},
        // An empty speed is 0; an empty course is no course, not due north.
        {"C,123519,A,5530.000,N,01131.000,E,,,230394", true, 0.0, -7200.0},
        {"C,123519,V,5530.000,N,01131.000,E,10,45", false},
        {"C,123519,,5530.000,N,01131.000,E,10,45", false},
        {"C,123519,A,,,,,10,45", false},
        {"C,123519,A,5530.000,N,01131.000,E,-1,45", false},
        {"C,123519,A,5530.000,N,01131.000,E,10,nan", false},
        {"C,123519,A,5530.000,N,01131.000,E,10", false},
        {"C,123519,A", false},
        {"C", false},
    };
    for (const RmcCase& c : cases) {
        SCOPED_TRACE(c.fields);
        f64 latitude = 0.0, longitude = 0.0, knots = -1.0, course = -1.0;
        EXPECT_EQ(ParseRmcFields(test::Wide(c.fields), latitude, longitude, knots, course),
                  c.parsed);
        if (!c.parsed) continue;
        EXPECT_NEAR(latitude / kRadiansPerDegree, 55.5, 1e-9);
        EXPECT_EQ(knots, c.knots);
        EXPECT_EQ(course, c.course);
    }
}

struct GgaCase {
    const char* fields;
    bool parsed;
    f64 hdop = 0.0;
};

TEST(NmeaParsers, GgaFields) {
    const GgaCase cases[] = {
        {"A,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,", true, 0.9},
        {"A,123519,4807.038,N,01131.000,E,2,08,,545.4,M", true, 0.0},
        {"A,123519,4807.038,N,01131.000,E,,,50.1,545.4,M", true, 50.1},
        // A receiver without a fix repeats its last position with a large HDOP.
        {"A,123519,4807.038,N,01131.000,E,0,00,17.0,545.4,M", false},
        {"A,123519,4807.038,N,01131.000,E,0,00,50.0", false},
        {"A,123519,,,,,0,00,99.9", false},
        {"A,123519,4807.038,N,01131.000,E,1,08,1e1", false},
        {"A,123519,4807.038,N,01131.000,E,1,08", false},
        {"A,123519,4807.038,N,01131.000,E,1", false},
    };
    for (const GgaCase& c : cases) {
        SCOPED_TRACE(c.fields);
        f64 latitude = 0.0, longitude = 0.0, hdop = -1.0;
        EXPECT_EQ(ParseGgaFields(test::Wide(c.fields), latitude, longitude, hdop), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(hdop, c.hdop);
        }
    }
}

struct ChecksumCase {
    const char* text;
    bool good;
};

TEST(NmeaParsers, Checksums) {
    const std::string good = test::WithChecksum("GPGGA,1,2,3").substr(1);
    const std::string lower = [&] {
        std::string text = good;
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return "GPGGA,1,2,3" + text.substr(text.find('*'));
    }();
    const ChecksumCase cases[] = {
        {good.c_str(), true},
        {lower.c_str(), true},
        {"GPGGA,1,2,3*00", false},
        {"GPGGA,1,2,3*", false},
        {"GPGGA,1,2,3", false},
        {"GPGGA,1,2,3*zz", false},
        // A number far beyond a byte differs from every sum and overflows nothing.
        {"GPGGA,1,2,3*FFFFFFFFFFFFFFFFFFFF", false},
        {"*00", true},
    };
    for (const ChecksumCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CheckNmeaChecksum(test::Wide(c.text)), c.good);
    }
    // The sum takes the low eight bits of each character.
    EXPECT_TRUE(CheckNmeaChecksum(u"\u0141*41"));
}

}  // namespace
}  // namespace mv
