#include "core/map/geometry/zoom_scales.h"

#include <algorithm>

namespace mv {
namespace {

constexpr int kLast = static_cast<int>(kZoomScales.size()) - 1;

// The largest index whose scale is at most `scale`; -1 below the table.
int FloorIndex(f64 scale) {
    const auto above = std::upper_bound(kZoomScales.begin(), kZoomScales.end(), scale);
    return static_cast<int>(above - kZoomScales.begin()) - 1;
}

// Whether `scale` lies nearer the next table entry than entry i.
bool PastMidpoint(f64 scale, int i) {
    return scale > (kZoomScales[i] + kZoomScales[i + 1]) / 2;
}

}  // namespace

bool NextSmallerScale(f64& scale) {
    const int i = FloorIndex(scale);
    if (i == kLast) {
        scale *= 0.5;
    } else if (i < 0) {
        return false;
    } else if (i == 0) {
        if (scale <= 1750.0) return false;
        scale = kZoomScales[0];
    } else {
        scale = PastMidpoint(scale, i) ? kZoomScales[i] : kZoomScales[i - 1];
    }
    return true;
}

bool NextLargerScale(f64& scale) {
    const int i = FloorIndex(scale);
    if (i < 1) {
        scale = scale >= 500.0 ? 2500.0 : 1000.0;
    } else if (i >= kLast - 1) {
        scale *= 2.0;
    } else {
        scale = PastMidpoint(scale, i) ? kZoomScales[i + 2] : kZoomScales[i + 1];
    }
    return true;
}

}  // namespace mv
