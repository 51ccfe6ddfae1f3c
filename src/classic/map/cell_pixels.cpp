#include "classic/map/cell_pixels.h"

#include <new>

#include "core/map/geometry/rounding.h"

namespace mv::classic {

bool LinePixels(const ChartTransform& transform, const ChartLine& line,
                std::vector<IntPoint>& pixels) {
    pixels.clear();
    if (!transform.transform) return true;
    const u32 count = GetLinePointCount(line);
    try {
        pixels.reserve(count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (u32 i = 0; i < count; ++i) {
        const IntPoint point = GetLinePoint(line, i);
        DoublePoint mapped;
        if (!transform.transform->Forward(point.x, point.y, mapped)) continue;
        const IntPoint pixel{RoundToInt(mapped.x), RoundToInt(mapped.y)};
        if (pixels.empty() || pixels.back() != pixel) pixels.push_back(pixel);
    }
    return true;
}

}  // namespace mv::classic
