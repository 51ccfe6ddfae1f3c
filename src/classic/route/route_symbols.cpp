#include "classic/route/route_symbols.h"

#include <string>

#include "core/map/geometry/rounding.h"

namespace mv::classic {

i32 RouteArrowHeight(f64 pixelsPerPoint) {
    return RoundToInt(kRouteArrowPoints * pixelsPerPoint);
}

platform::Font RouteArrowFont(i32 height) {
    platform::Font font;
    font.faceName = std::u16string(kRouteArrowFace);
    font.height = -height;
    return font;
}

}  // namespace mv::classic
