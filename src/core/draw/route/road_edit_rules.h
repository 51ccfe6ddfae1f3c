#pragma once

#include <array>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// The layered glyphs of a restricted turn by `angle` radians: sharp or slight, either way. A
// turn that is not straight on has glyphs of its own and, zoomed in, stands back along the
// arriving road.
std::u16string_view TurnGlyphs(f64 angle);

// Which way the arrows along a one-way road are written, by its one-way code.
enum class OneWayArrows {
    kNone,
    kAlongPoints,    // from the line's first point to its last
    kAgainstPoints,  // from its last point to its first
};
OneWayArrows OneWayArrowsFor(u8 directionCode);

// One speed sign of a road: its class, and the direction glyph (0 none, 1 forward, -1 backward).
struct SpeedSign {
    i32 value = -1;
    i32 direction = 0;
    friend bool operator==(const SpeedSign&, const SpeedSign&) = default;
};
// The speed signs of a road whose edges carry the classes `forward` and `backward` (-1 none, at
// least one of them set): one for both directions when they agree and the road is not `split`
// for editing its directions apart, else one per direction the one-way code leaves open. Unused
// places hold value -1.
std::array<SpeedSign, 2> RoadSpeedSigns(i32 forward, i32 backward, u8 directionCode, bool split);

}  // namespace mv
