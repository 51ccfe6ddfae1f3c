#include "replay/nmea_epochs.h"

#include <cctype>
#include <optional>
#include <string_view>

namespace mv::tool {
namespace {

constexpr u32 kDefaultDelayMs = 1000;
constexpr u32 kDayMs = 24 * 3600 * 1000;
constexpr u32 kLongestDelayMs = 3600 * 1000;

// The time field of an RMC or GGA line (without its line end); nothing for other lines.
std::optional<std::string_view> TimeField(std::string_view line) {
    if (line.size() < 7 || line[0] != '$' || line[6] != ',') return std::nullopt;
    const std::string_view type = line.substr(3, 3);
    if (type != "RMC" && type != "GGA") return std::nullopt;
    const std::string_view rest = line.substr(7);
    return rest.substr(0, rest.find_first_of(",*"));
}

// "hhmmss[.fff]" in milliseconds of the day; nothing when it does not read so.
std::optional<u32> DayMilliseconds(std::string_view field) {
    if (field.size() < 6) return std::nullopt;
    u32 digits[6];
    for (std::size_t i = 0; i < 6; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(field[i]))) return std::nullopt;
        digits[i] = static_cast<u32>(field[i] - '0');
    }
    const u32 hours = digits[0] * 10 + digits[1];
    const u32 minutes = digits[2] * 10 + digits[3];
    const u32 seconds = digits[4] * 10 + digits[5];
    if (hours > 23 || minutes > 59 || seconds > 60) return std::nullopt;
    u32 fraction = 0;
    u32 scale = 100;
    if (field.size() > 6) {
        if (field[6] != '.') return std::nullopt;
        for (const char c : field.substr(7)) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            fraction += static_cast<u32>(c - '0') * scale;
            scale /= 10;
        }
    }
    return ((hours * 60 + minutes) * 60 + seconds) * 1000 + fraction;
}

u32 Delay(std::string_view from, std::string_view to) {
    const std::optional<u32> start = DayMilliseconds(from);
    const std::optional<u32> end = DayMilliseconds(to);
    if (!start || !end) return kDefaultDelayMs;
    const u32 difference = (*end + kDayMs - *start) % kDayMs;
    return difference == 0 || difference > kLongestDelayMs ? kDefaultDelayMs : difference;
}

}  // namespace

std::vector<NmeaEpoch> SplitNmeaEpochs(std::span<const u8> log) {
    std::vector<NmeaEpoch> epochs;
    const std::string_view text(reinterpret_cast<const char*>(log.data()), log.size());
    std::size_t epochStart = 0;
    std::optional<std::string_view> epochTime;
    u32 delay = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        std::string_view line = text.substr(at, end - at);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        const std::optional<std::string_view> time = TimeField(line);
        if (time && time != epochTime) {
            if (epochTime) {
                epochs.push_back({delay, log.subspan(epochStart, at - epochStart)});
                epochStart = at;
                delay = Delay(*epochTime, *time);
            }
            epochTime = time;
        }
        at = end;
    }
    if (epochStart < log.size()) epochs.push_back({delay, log.subspan(epochStart)});
    return epochs;
}

}  // namespace mv::tool
