#include "nmea_replay/nmea_writer.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace mv::tool {
namespace {

constexpr u32 kStartSecondOfDay = 8 * 3600;
constexpr f64 kKmhPerKnot = 1.852;

// "hhmmss" and "ddmmyy" of the second `second` after the start.
void FormatTimeAndDate(u32 second, char (&time)[16], char (&date)[16]) {
    using namespace std::chrono;
    const u64 since = u64{kStartSecondOfDay} + second;
    const year_month_day day{sys_days{2013y / June / 1} + days{since / 86400}};
    const u64 ofDay = since % 86400;
    std::snprintf(time, sizeof time, "%02u%02u%02u", static_cast<unsigned>(ofDay / 3600),
                  static_cast<unsigned>(ofDay / 60 % 60), static_cast<unsigned>(ofDay % 60));
    std::snprintf(date, sizeof date, "%02u%02u%02d", static_cast<unsigned>(day.day()),
                  static_cast<unsigned>(day.month()), static_cast<int>(day.year()) % 100);
}

// Degrees as "dddmm.mmmm,H" with `width` digits of degrees and the hemisphere letter.
std::string DegreesMinutes(f64 degrees, int width, char positive, char negative) {
    const long long tenThousandths = std::llround(std::abs(degrees) * 60.0 * 10000.0);
    char text[32];
    std::snprintf(text, sizeof text, "%0*lld%02lld.%04lld,%c", width, tenThousandths / 600000,
                  tenThousandths % 600000 / 10000, tenThousandths % 10000,
                  degrees < 0.0 ? negative : positive);
    return text;
}

}  // namespace

std::string NmeaSentence(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char star[8];
    std::snprintf(star, sizeof star, "*%02X\r\n", sum);
    return "$" + std::string(body) + star;
}

std::string FormatGeneratedFix(const GeneratedFix& fix) {
    char time[16], date[16];
    FormatTimeAndDate(fix.second, time, date);
    if (!fix.hasFix) {
        return NmeaSentence(std::string("GPRMC,") + time + ",V,,,,,,," + date + ",,") +
               NmeaSentence(std::string("GPGGA,") + time + ",,,,,0,00,,,M,,M,,");
    }
    const std::string position = DegreesMinutes(fix.latitude, 2, 'N', 'S') + "," +
                                 DegreesMinutes(fix.longitude, 3, 'E', 'W');
    f64 course = std::fmod(fix.course, 360.0);
    if (course < 0.0) course += 360.0;
    char motion[64];
    std::snprintf(motion, sizeof motion, "%.1f,%.1f", fix.speedKmh / kKmhPerKnot, course);
    return NmeaSentence(std::string("GPRMC,") + time + ",A," + position + "," + motion + "," +
                        date + ",,") +
           NmeaSentence(std::string("GPGGA,") + time + "," + position +
                        ",1,08,1.0,450.0,M,0.0,M,,");
}

f64 NormalNoise::Uniform() {
    return static_cast<f64>((engine_() >> 11) + 1) * 0x1.0p-53;
}

f64 NormalNoise::Next() {
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_;
    }
    const f64 radius = std::sqrt(-2.0 * std::log(Uniform()));
    const f64 angle = 2.0 * std::numbers::pi * Uniform();
    spare_ = radius * std::sin(angle);
    hasSpare_ = true;
    return radius * std::cos(angle);
}

}  // namespace mv::tool
