#include "core/draw/overlays/scale_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

std::u16string WidenAscii(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

}  // namespace

std::u16string ScaleDistanceText(f64 metres) {
    char text[32];
    if (metres <= 1.0) {
        std::snprintf(text, sizeof text, "%.1f m", metres);
    } else if (metres < 1000.0) {
        std::snprintf(text, sizeof text, "%d m", RoundToInt(metres));
    } else if (metres < 10000.0) {
        std::snprintf(text, sizeof text, "%.1f km", metres * 0.001);
    } else {
        std::snprintf(text, sizeof text, "%d km", RoundToInt(metres * 0.001));
    }
    return WidenAscii(text);
}

i32 ScaleBarLength(const ViewRect& view) {
    return static_cast<i32>(std::llabs(i64{view.right} - view.left + 1) / 4);
}

f64 GroundDistance(GeoPoint a, GeoPoint b) {
    const f64 dy = std::fabs(b.latitude - a.latitude) * kMetresPerRadian;
    const f64 dx = std::cos((a.latitude + b.latitude) * 0.5) *
                   std::fabs(b.longitude - a.longitude) * kMetresPerRadian;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace mv
