#pragma once

#include "core/draw/view/tilted_view.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// Flag of a point symbol's text that turns it with the map.
inline constexpr u32 kTextTurnsWithMap = 32;

// An angle in tenths of a degree brought into 0..3599 and, where the text would stand on its
// head (901..2699), turned half round so that it reads from left to right.
i32 UprightAngle(i64 tenths);

// The angle (tenths) of a point symbol's text in a flat view: its own angle, or, when it turns
// with the map, its own angle plus the map's rotation made upright.
i32 PointSymbolAngle(i32 angle, i32 mapRotation, bool turnsWithMap);

// The angle (tenths) on the screen of a perspective view of a flat-view angle at the window point
// `at`: the direction of the flat angle projected there, made upright. The angle as it was where
// the point or its neighbour does not project (beyond the horizon).
i32 ScreenAngle(IntPoint at, i32 angle, const PerspectiveTransform& transform);

}  // namespace mv
