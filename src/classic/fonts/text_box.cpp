#include "classic/fonts/text_box.h"

#include "core/map/geometry/numeric.h"
#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/label_box.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "core/window/portrayal/text_alignment.h"

namespace mv::classic {

std::array<IntPoint, 4> ClassicTextBox(IntPoint anchor, std::size_t length, i32 height, i32 angle,
                                       u32 alignment) {
    const i32 w = RoundToInt(static_cast<f64>(length) * height * 0.2857142857142857);
    const i32 degrees = TenthsToDegrees(angle);
    const f64 cs = CosDeg(degrees);
    const f64 sn = SinDeg(degrees);
    const auto along = [&](IntPoint from, f64 by) {
        return IntPoint{SaturateToInt(from.x + static_cast<f64>(RoundToInt(by * cs))),
                        SaturateToInt(from.y - static_cast<f64>(RoundToInt(by * sn)))};
    };
    IntPoint p0 = anchor;
    IntPoint p1;
    const u32 horizontal = alignment & kAlignHorizontalMask;
    if (horizontal == kAlignRight) {
        p1 = along(anchor, -2.0 * w);
    } else if (horizontal == kAlignCentre) {
        p0 = along(anchor, -w);
        p1 = along(anchor, w);
    } else {
        p1 = along(anchor, 2.0 * w);
    }
    const u32 vertical = alignment & kAlignVerticalMask;
    const f64 across = vertical == kAlignBottom     ? -height
                       : vertical == kAlignBaseline ? -height / 2.0
                                                    : static_cast<f64>(height);
    const IntPoint v{RoundToInt(across * sn), RoundToInt(across * cs)};
    const auto moved = [&](IntPoint p) {
        return IntPoint{SaturateToInt(static_cast<f64>(p.x) + v.x),
                        SaturateToInt(static_cast<f64>(p.y) + v.y)};
    };
    return {p0, moved(p1), p1, moved(p0)};
}

bool ClaimTextBox(bool collision, const std::array<IntPoint, 4>& box) {
    if (!collision) return true;
    LabelBoxBuffer& placed = GetLabelBoxBuffer();
    if (!placed.Fits(box)) return false;
    placed.Store(box);
    return true;
}

}  // namespace mv::classic
