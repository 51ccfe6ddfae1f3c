#include "platform/scripts/headless_clock.h"

#include <charconv>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "platform/time/calendar.h"

namespace mv::platform {
namespace {

// The headless device's zone: three hours east of Greenwich, as the script's clock has it.
constexpr i64 kHeadlessZoneMs = 3 * 3'600'000;

}  // namespace

std::optional<HeadlessTimeSettings> ReadHeadlessTimeSettings(std::string& error) {
    HeadlessTimeSettings settings;
    if (const char* value = std::getenv("MARAVEL_SPEEDUP")) {
        const std::string_view text(value);
        const auto [end, failure] =
            std::from_chars(text.data(), text.data() + text.size(), settings.speedup);
        if (text.empty() || failure != std::errc() || end != text.data() + text.size() ||
            settings.speedup < 1 || settings.speedup > kLargestSpeedup) {
            error = "MARAVEL_SPEEDUP must be a whole number from 1 to " +
                    std::to_string(kLargestSpeedup);
            return std::nullopt;
        }
    }
    if (const char* value = std::getenv("MARAVEL_LOCAL_TIME")) {
        const std::optional<SystemTime> start = ParseLocalTime(value);
        if (!start) {
            error = "MARAVEL_LOCAL_TIME must be a time YYYY-MM-DDTHH:MM:SS";
            return std::nullopt;
        }
        settings.localStart = *start;
    }
    return settings;
}

HeadlessClock::HeadlessClock(const HeadlessTimeSettings& settings) {
    const SystemTime utc = AddMilliseconds(settings.localStart, -kHeadlessZoneMs);
    if (settings.speedup == 0) {
        manual_ = std::make_unique<ManualClock>();
        manual_->local = settings.localStart;
        manual_->utc = utc;
        manual_->RunCalendar();
        // The script's thread moves the clock: were it to wait for the clock, it would wait
        // for itself.
        manual_->movingThread = std::this_thread::get_id();
        time_ = std::make_unique<ManualScriptTime>(*manual_);
    } else {
        scaled_ = std::make_unique<ScaledClock>(settings.speedup, 0);
        scaled_->RunCalendar(settings.localStart, utc);
        time_ = std::make_unique<PacedScriptTime>();
    }
}

}  // namespace mv::platform
