#include "platform/time/calendar.h"

#include <charconv>
#include <chrono>

namespace mv::platform {
namespace {

constexpr i64 kMillisecondsPerDay = 86'400'000;

// The digits of text[at, at + count) as a number; none when any is not a digit.
std::optional<i32> DigitsAt(std::string_view text, std::size_t at, std::size_t count) {
    i32 value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + count, value);
    if (error != std::errc() || end != first + count || *first == '-' || *first == '+')
        return std::nullopt;
    return value;
}

}  // namespace

i64 CalendarSeconds(const SystemTime& time) {
    using namespace std::chrono;
    const sys_days date{year{time.year} / month{static_cast<unsigned>(time.month)} /
                        std::chrono::day{static_cast<unsigned>(time.day)}};
    return i64{date.time_since_epoch().count()} * 86'400 + (time.hour * 60 + time.minute) * 60 +
           time.second;
}

SystemTime AddMilliseconds(const SystemTime& time, i64 milliseconds) {
    using namespace std::chrono;
    const sys_days start{year{time.year} / month{static_cast<unsigned>(time.month)} /
                         std::chrono::day{static_cast<unsigned>(time.day)}};
    const i64 ofDay = ((time.hour * 60 + time.minute) * 60 + time.second) * i64{1000} +
                      time.millisecond + milliseconds;
    // Floored, so that a time moved back before midnight lands on the day before.
    const i64 dayShift = ofDay >= 0 ? ofDay / kMillisecondsPerDay
                                    : -((-ofDay + kMillisecondsPerDay - 1) / kMillisecondsPerDay);
    const i64 left = ofDay - dayShift * kMillisecondsPerDay;
    const year_month_day date{start + days{dayShift}};
    return SystemTime{static_cast<i32>(date.year()),
                      static_cast<i32>(static_cast<unsigned>(date.month())),
                      static_cast<i32>(static_cast<unsigned>(date.day())),
                      static_cast<i32>(left / 3'600'000),
                      static_cast<i32>(left / 60'000 % 60),
                      static_cast<i32>(left / 1000 % 60),
                      static_cast<i32>(left % 1000)};
}

std::optional<SystemTime> ParseLocalTime(std::string_view text) {
    // "YYYY-MM-DDTHH:MM:SS": the separators at their places, digits elsewhere.
    constexpr std::string_view kShape = "####-##-##T##:##:##";
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t at = 0; at < kShape.size(); ++at) {
        if (kShape[at] != '#' && text[at] != kShape[at]) return std::nullopt;
    }
    const auto year = DigitsAt(text, 0, 4), month = DigitsAt(text, 5, 2),
               day = DigitsAt(text, 8, 2), hour = DigitsAt(text, 11, 2),
               minute = DigitsAt(text, 14, 2), second = DigitsAt(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year} /
                                           std::chrono::month{static_cast<unsigned>(*month)} /
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return SystemTime{*year, *month, *day, *hour, *minute, *second, 0};
}

}  // namespace mv::platform
