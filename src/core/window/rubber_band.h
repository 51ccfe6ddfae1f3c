#pragma once

#include "core/map/geometry/points.h"
#include "platform/window/window.h"

namespace mv {

using platform::HDC;
using platform::HWND;

// The zoom rectangle the stylus draws: an inverted frame, kept inside the window and in its
// proportions. Drawing it a second time takes it away. User-interface thread only.
class RubberBand {
public:
    static constexpr i16 kMinimumSize = 3;

    // Starts a band at (x, y); nothing is drawn and the stylus is not captured yet.
    void Begin(HWND window, i32 x, i32 y);
    // Moves the end; the first move captures the stylus, each one draws the band anew.
    void Track(i32 x, i32 y);
    // Ends the band and takes it off the screen. `end` is (x, y), clamped when the band was
    // tracked; true when the band is larger than the minimum size both ways.
    bool End(i32 x, i32 y, IntPoint* start, IntPoint* end);
    // Draws the band again over a new frame while it is active, on `dc` or else on its window.
    void Redraw(HDC dc);
    void DrawXor(HDC dc) const;
    // Keeps `p`, the end, inside the window and the band in the window's proportions. Where no
    // such end exists, `p` becomes the start: no band.
    void ClampToWindow(IntPoint& p) const;

    HWND window = nullptr;
    IntPoint start;
    IntPoint end;
    bool active = false;
    i16 minimumSize = kMinimumSize;

private:
    void DrawOnWindow() const;
};

}  // namespace mv
