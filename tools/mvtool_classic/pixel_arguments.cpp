#include "pixel_arguments.h"

#include <limits>

namespace mv::tool {

i32 ParsePixel(std::string_view text, std::string_view what) {
    return ParseNumber(text, what, std::numeric_limits<i32>::min(),
                       std::numeric_limits<i32>::max());
}

IntPoint ParsePixelPoint(std::string_view text) {
    const auto [x, y] = SplitPair(text, ',', "point");
    return {ParsePixel(x, "point x"), ParsePixel(y, "point y")};
}

}  // namespace mv::tool
