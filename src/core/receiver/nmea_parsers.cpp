#include "core/receiver/nmea_parsers.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/map/geometry/angle_units.h"
#include "platform/text/text.h"

namespace mv {
namespace {

constexpr std::size_t kNone = std::u16string_view::npos;

// The field that begins at `start`: up to the next comma or the end of the text.
std::u16string_view FieldAt(std::u16string_view text, std::size_t start) {
    if (start > text.size()) return {};
    const std::size_t end = text.find(u',', start);
    return text.substr(start, end == kNone ? kNone : end - start);
}

// Where the field after the one that begins at `start` begins; kNone when there is none.
std::size_t NextField(std::u16string_view text, std::size_t start) {
    if (start > text.size()) return kNone;
    const std::size_t comma = text.find(u',', start);
    return comma == kNone ? kNone : comma + 1;
}

// A decimal number of digits and at most one '.', read whatever the locale; nothing for an
// empty field or any other character.
std::optional<f64> ReadNumber(std::u16string_view field) {
    constexpr std::size_t kLongest = 31;
    if (field.empty() || field.size() > kLongest) return std::nullopt;
    char text[kLongest];
    bool point = false;
    bool digit = false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char16_t c = field[i];
        if (c == u'.') {
            if (point) return std::nullopt;
            point = true;
        } else if (c >= u'0' && c <= u'9') {
            digit = true;
        } else {
            return std::nullopt;
        }
        text[i] = static_cast<char>(c);
    }
    if (!digit) return std::nullopt;
    f64 value = 0.0;
    const auto [end, error] = std::from_chars(text, text + field.size(), value);
    if (error != std::errc() || end != text + field.size()) return std::nullopt;
    return value;
}

// Degrees and minutes run together, in radians; nothing when missing, when the minutes are 60
// or more, or beyond `limit` degrees.
std::optional<f64> ReadDegreesMinutes(std::u16string_view field, f64 limit) {
    const std::optional<f64> value = ReadNumber(field);
    if (!value) return std::nullopt;
    const f64 hundredths = *value * 0.01;
    const f64 degrees = std::floor(hundredths);
    const f64 fraction = hundredths - degrees;
    // The minutes are taken from the number by an exact division, so that no rounding of the
    // hundredths lets "4760" or "4799.99999999999" through.
    if (*value - std::floor(*value / 100.0) * 100.0 >= 60.0) return std::nullopt;
    if (degrees + fraction * 100.0 / 60.0 > limit) return std::nullopt;
    return degrees * kRadiansPerDegree + fraction * 100.0 * kRadiansPerArcMinute;
}

// A one-letter field: +1 for `positive`, -1 for `negative`, 0 for anything else.
int ReadHemisphere(std::u16string_view field, char16_t positive, char16_t negative) {
    if (field.size() != 1) return 0;
    if (field[0] == positive) return 1;
    return field[0] == negative ? -1 : 0;
}

}  // namespace

std::size_t ParseNmeaLatLon(std::u16string_view text, f64& latitude, f64& longitude) {
    const std::size_t north = NextField(text, 0);
    const std::size_t lonStart = NextField(text, north);
    const std::size_t east = NextField(text, lonStart);
    if (east == kNone) return 0;
    const std::optional<f64> lat = ReadDegreesMinutes(FieldAt(text, 0), 90.0);
    const std::optional<f64> lon = ReadDegreesMinutes(FieldAt(text, lonStart), 180.0);
    const int latSign = ReadHemisphere(FieldAt(text, north), u'N', u'S');
    const int lonSign = ReadHemisphere(FieldAt(text, east), u'E', u'W');
    if (!lat || !lon || latSign == 0 || lonSign == 0) return 0;
    latitude = *lat * latSign;
    longitude = *lon * lonSign;
    return east;
}

bool ParseRmcFields(std::u16string_view text, f64& latitude, f64& longitude, f64& knots,
                    f64& course) {
    const std::size_t time = NextField(text, 0);
    const std::size_t status = NextField(text, time);
    if (status == kNone || !FieldAt(text, status).starts_with(u'A')) return false;
    const std::size_t position = NextField(text, status);
    if (position == kNone) return false;
    const std::size_t letter = ParseNmeaLatLon(text.substr(position), latitude, longitude);
    if (letter == 0) return false;
    const std::size_t speed = NextField(text, position + letter);
    const std::size_t track = NextField(text, speed);
    if (track == kNone) return false;
    const std::u16string_view speedField = FieldAt(text, speed);
    const std::u16string_view courseField = FieldAt(text, track);
    const std::optional<f64> speedValue = speedField.empty() ? 0.0 : ReadNumber(speedField);
    const std::optional<f64> courseValue =
        courseField.empty() ? kNoHeading : ReadNumber(courseField);
    if (!speedValue || !courseValue) return false;
    knots = *speedValue;
    course = *courseValue;
    return true;
}

bool ParseGgaFields(std::u16string_view text, f64& latitude, f64& longitude, f64& hdop) {
    const std::size_t time = NextField(text, 0);
    const std::size_t position = NextField(text, time);
    if (position == kNone) return false;
    const std::size_t letter = ParseNmeaLatLon(text.substr(position), latitude, longitude);
    if (letter == 0) return false;
    const std::size_t quality = NextField(text, position + letter);
    const std::size_t satellites = NextField(text, quality);
    const std::size_t dilution = NextField(text, satellites);
    if (dilution == kNone || FieldAt(text, quality) == u"0") return false;
    const std::u16string_view field = FieldAt(text, dilution);
    const std::optional<f64> value = field.empty() ? 0.0 : ReadNumber(field);
    if (!value) return false;
    hdop = *value;
    return true;
}

bool CheckNmeaChecksum(std::u16string_view text) {
    const std::size_t star = text.find(u'*');
    if (star == kNone) return false;
    u32 sum = 0;
    for (std::size_t i = 0; i < star; ++i)
        sum ^= text[i] & 0xFFu;
    u32 sent = 0;
    std::size_t i = star + 1;
    for (; i < text.size(); ++i) {
        const std::optional<u8> digit = platform::HexDigitValue(text[i]);
        if (!digit) break;
        // Any number above a byte differs from every sum; stop growing it there.
        sent = sent > 0xFFu ? sent : sent * 16 + *digit;
    }
    return i > star + 1 && sent == sum;
}

}  // namespace mv
