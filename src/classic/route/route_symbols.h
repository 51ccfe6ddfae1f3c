#pragma once

#include <string_view>

#include "platform/draw/colour_ref.h"
#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::classic {

// The route's colours: the line's edge, its arrows, connectors and flag marks in blue, the
// line's core and the flag's pennant in yellow, both darker at night.
constexpr platform::ColourRef RouteBlue(bool night) {
    return night ? 0x00800000 : 0x00FF0000;
}
constexpr platform::ColourRef RouteYellow(bool night) {
    return night ? 0x00008080 : 0x0000FFFF;
}

// The arrow that the route line and the connectors of its ends repeat in the way of travel.
inline constexpr std::u16string_view kRouteArrowFace = u"S52-5";
inline constexpr std::u16string_view kRouteArrow = u"k";
inline constexpr f64 kRouteArrowPoints = 20.0;

i32 RouteArrowHeight(f64 pixelsPerPoint);
// The arrow's font `height` pixels high, turned by nothing yet.
platform::Font RouteArrowFont(i32 height);

}  // namespace mv::classic
