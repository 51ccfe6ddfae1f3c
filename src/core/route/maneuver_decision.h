#pragma once

#include <array>
#include <span>
#include <string_view>

#include "core/route/route_records.h"
#include "platform/int_types.h"

namespace mv {

// Manoeuvre kinds of the guidance.
inline constexpr i16 kManeuverNone = 0;
inline constexpr i16 kManeuverFinish = 1;
inline constexpr i16 kManeuverLeft = 3;
inline constexpr i16 kManeuverRight = 4;
inline constexpr i16 kManeuverKeepLeft = 5;
inline constexpr i16 kManeuverKeepRight = 6;
inline constexpr i16 kManeuverUturn = 7;
inline constexpr i16 kManeuverCircle = 8;
inline constexpr i16 kManeuverExit = 9;
// The exit number of a side passage taken.
inline constexpr i16 kSidePassage = 101;

// Road kinds of the arriving lines.
inline constexpr i32 kRoadRoundabout = 1;
inline constexpr i32 kRoadSidePassage = 2;
inline constexpr i32 kRoadAlwaysAnnounced = 3;
inline constexpr i32 kRoadUturnLane = 4;

// Decides the next manoeuvre anew over the junctions ahead (`records`, record 0 at the end of
// the current step `currentStep`), with the turn threshold `threshold` in degrees: the kind,
// the kind after it, the exit number and the manoeuvre step of `guidance`; prompts given 0.
// True when a junction gave the manoeuvre (then the next street is to be looked up).
bool DecideManeuver(std::span<const Maneuver> records, i32 currentStep, i32 threshold,
                    GuidanceState& guidance);

// The turnings to the same side before a Left or Right manoeuvre, 0..8 (more give 0).
i32 CountSideTurnings(std::span<const Maneuver> records, const GuidanceState& guidance,
                      i32 threshold);

// The words of one prompt, played in order; each but the last is followed by more.
struct PromptWords {
    std::array<std::string_view, 8> words{};
    i32 count = 0;
    void Add(std::string_view word) {
        if (!word.empty() && count < static_cast<i32>(words.size())) words[count++] = word;
    }
};

// The prompt due `d` metres (distance less the warning time's drive) before the manoeuvre of
// `guidance` at `speed` m/s, with `sideTurnings` turnings before it; prompts given advances.
// No words when none is due.
PromptWords DuePrompt(GuidanceState& guidance, i64 d, i32 speed, i32 sideTurnings);

}  // namespace mv
