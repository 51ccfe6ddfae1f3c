#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/map/geometry/points.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"
#include "platform/draw/gdi_objects.h"

namespace mv::classic {

// A speed class or jam value as its sign shows it: red (0) through yellow (50) to green (100
// and above), and the value written with "%d".
struct JamLook {
    platform::ColourRef colour = 0;
    std::u16string text;
};
JamLook JamColour(i32 value);

// The colour with its lightness divided by `factor` in HLS; as it is for a factor of 0.
platform::ColourRef DimLightness(platform::ColourRef colour, f64 factor);

// The signs on the routing cell's roads: a disk with the value for both directions, or for one
// direction an arrow beside the road with the value. It selects its fonts ("Arial" of 8 points
// for the values, "S52-5" of 16 for the closed road's bar, "S52-6" of 14 for the arrows), a
// yellow brush and the null pen while it lives, and puts back what was there.
class RoadSignPainter {
public:
    // Signs whose middle lies above this row are not drawn.
    static constexpr i32 kLowestRow = -50;

    RoadSignPainter(platform::HDC dc, f64 pixelsPerPoint, f64 nightFactor);
    ~RoadSignPainter();
    RoadSignPainter(const RoadSignPainter&) = delete;
    RoadSignPainter& operator=(const RoadSignPainter&) = delete;

    // A disk of the current brush with `text` (side 0), or the arrow and `text` on the right
    // (side 1) or left (side -1) of the road's middle.
    void SegmentSign(std::span<const IntPoint> road, std::u16string_view text, i32 side);
    // The sign of a value for both directions: a red disk with a white bar for 0 (closed), else
    // a disk of the value's colour with the value.
    void TwoWaySign(std::span<const IntPoint> road, i32 value);

private:
    void DirectionSign(IntPoint at, f64 direction, std::u16string_view text, i32 side);
    void SelectBrush(platform::ColourRef colour);

    platform::HDC dc_;
    f64 nightFactor_;
    i32 radius_ = 0;
    i32 textOffset_ = 0;
    platform::Font glyphFont_;
    platform::Font directionFont_;
    platform::ColourRef brushColour_;
    platform::Font oldFont_;
    platform::Brush oldBrush_;
    platform::Pen oldPen_;
    u32 oldAlign_ = 0;
    platform::ColourRef oldColour_ = 0;
};

}  // namespace mv::classic
