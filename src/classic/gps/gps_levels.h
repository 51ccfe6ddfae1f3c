#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv::classic {

// The guidance settings' levels, as the settings pages offer them: the speed above which the
// course counts (m/s), the smallest course change that turns the map (radians) and how far from
// the route a position still matches it (metres). A level outside a table gives its default row.
inline constexpr std::array<f32, 7> kOrientSpeeds = {
    static_cast<f32>(1.0 / 3.6),  static_cast<f32>(5.0 / 3.6),  static_cast<f32>(10.0 / 3.6),
    static_cast<f32>(20.0 / 3.6), static_cast<f32>(30.0 / 3.6), static_cast<f32>(40.0 / 3.6),
    static_cast<f32>(50.0 / 3.6)};
inline constexpr std::array<f32, 5> kOrientTurns = {0.017453292f, 0.08726646f, 0.2617994f,
                                                    0.5235988f, 0.7853982f};
inline constexpr std::array<f32, 7> kTolerances = {30.0f,  50.0f,  100.0f, 200.0f,
                                                   300.0f, 400.0f, 500.0f};
inline constexpr i8 kDefaultOrientSpeedLevel = 1;
inline constexpr i8 kDefaultOrientTurnLevel = 2;
inline constexpr i8 kDefaultToleranceLevel = 1;

// The row of `level` in `table`, or the default row.
template <std::size_t N>
constexpr f32 LevelValue(const std::array<f32, N>& table, i8 level, i8 defaultLevel) {
    return level >= 0 && static_cast<std::size_t>(level) < N
               ? table[static_cast<std::size_t>(level)]
               : table[static_cast<std::size_t>(defaultLevel)];
}

}  // namespace mv::classic
