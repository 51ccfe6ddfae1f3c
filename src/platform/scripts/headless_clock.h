#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scripts/script_time.h"
#include "platform/time/manual_clock.h"
#include "platform/time/scaled_clock.h"

namespace mv::platform {

// How a headless run keeps time, as its environment asks.
struct HeadlessTimeSettings {
    // $MARAVEL_SPEEDUP, 1 to 100: the clock runs that many times as fast as the wall's; 0 when
    // unset: the clock is the script's and moves only by its waits.
    u32 speedup = 0;
    // $MARAVEL_LOCAL_TIME ("YYYY-MM-DDTHH:MM:SS"): the local time at the start.
    SystemTime localStart{2007, 11, 3, 14, 5, 9, 0};
};

inline constexpr u32 kLargestSpeedup = 100;

// The settings of the environment; none, with `error` saying what a variable must be, when one
// is set to something else.
std::optional<HeadlessTimeSettings> ReadHeadlessTimeSettings(std::string& error);

// The process clock of a headless run, installed for the life of the object: the script's own
// clock, or a scaled one. Its calendar starts at the settings' local time (UTC three hours
// behind it) and moves with its ticks.
class HeadlessClock {
public:
    explicit HeadlessClock(const HeadlessTimeSettings& settings);
    HeadlessClock(const HeadlessClock&) = delete;
    HeadlessClock& operator=(const HeadlessClock&) = delete;

    // The script's own clock; null when the clock is scaled.
    ManualClock* Manual() { return manual_.get(); }
    // The scaled clock; null when the clock is the script's.
    ScaledClock* Scaled() { return scaled_.get(); }
    // How the script's waits pass time on this clock.
    ScriptTime& Time() { return *time_; }

private:
    std::unique_ptr<ManualClock> manual_;
    std::unique_ptr<ScaledClock> scaled_;
    std::unique_ptr<ScriptTime> time_;
};

}  // namespace mv::platform
