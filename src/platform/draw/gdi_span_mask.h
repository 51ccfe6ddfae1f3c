#pragma once

#include <vector>

#include "platform/draw/device_context.h"
#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::platform {

// A pixel of the pen combined with one of the screen by a raster operation; an operation outside
// the device's sixteen copies the pen.
u16 ApplyRasterOp(RasterOp op, u16 pen, u16 screen);

// The pixels a figure covers, as runs along rows, cut to a surface of width x height. A figure is
// gathered whole before it is painted once, so that a pixel it covers twice (where the segments
// of a line meet, or a wide pen's joins overlap) still changes only once: that is what lets an
// inverted figure vanish when it is drawn a second time.
class SpanMask {
public:
    SpanMask(i32 width, i32 height) : width_(width), height_(height), clip_{0, 0, width, height} {}

    i32 Width() const { return width_; }
    i32 Height() const { return height_; }

    // Keeps later runs inside `rect` too.
    void Restrict(const Rect& rect);
    // Covers x0 <= x < x1 of row y; what lies outside the surface or the restriction is
    // dropped.
    void Add(i64 y, i64 x0, i64 x1);
    // Leaves out every pixel that `other` covers.
    void Subtract(SpanMask& other);

    // Combines `pixel` with every covered pixel of `bitmap` by `op`. The bitmap must be the
    // size the mask was made for.
    void Paint(Bitmap16& bitmap, u16 pixel, RasterOp op);

private:
    struct Span {
        i32 y;
        i32 x0;
        i32 x1;
    };

    // Sorts the runs by row and start and merges those that touch.
    void Normalise();

    i32 width_;
    i32 height_;
    Rect clip_;
    std::vector<Span> spans_;
    bool normalised_ = true;
};

}  // namespace mv::platform
