#pragma once

#include <string_view>

#include "core/map/geometry/points.h"
#include "tool_options/arguments.h"

namespace mv::tool {

// A whole pixel coordinate, any 32-bit value; `what` names it in the error.
i32 ParsePixel(std::string_view text, std::string_view what);

// A pixel point "X,Y".
IntPoint ParsePixelPoint(std::string_view text);

}  // namespace mv::tool
