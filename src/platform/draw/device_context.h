#pragma once

#include "platform/draw/colour_ref.h"
#include "platform/draw/gdi_objects.h"
#include "platform/int_types.h"

namespace mv::platform {

struct Point {
    i32 x = 0;
    i32 y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle of pixels; right and bottom lie outside it.
struct Rect {
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
    bool operator==(const Rect&) const = default;
};

// `rect` moved by (dx, dy).
constexpr Rect OffsetRect(const Rect& rect, i32 dx, i32 dy) {
    return Rect{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// Whether (x, y) lies in `rect`, its right and bottom edges outside.
// What two rectangles share; empty (right <= left or bottom <= top) where they do not meet.
constexpr Rect Overlap(const Rect& a, const Rect& b) {
    return Rect{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
                a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

constexpr bool PointInRect(const Rect& rect, i32 x, i32 y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The extent of a text in pixels.
struct Size {
    i32 cx = 0;
    i32 cy = 0;
};

// The font measures a device context reports for its current font, in pixels.
struct TextMetrics {
    i32 height = 0;
    i32 ascent = 0;
    i32 descent = 0;
    i32 internalLeading = 0;
};

// How the screen stores a pixel: bits per pixel and, for 16 bits, the red, green and blue
// bit-field masks (all 0 when the screen reports none).
struct ScreenFormat {
    i32 bitsPerPixel = 0;
    u32 redMask = 0;
    u32 greenMask = 0;
    u32 blueMask = 0;
};

// The format of the device's screen: 16 bits per pixel, 5-6-5.
ScreenFormat ScreenPixelFormat();

// Memory of 16-bit pixels that drawing code writes directly: rows top-down, `width` pixels each
// without padding, the channels laid out by the three masks. The memory belongs to whoever made
// the bitmap; this only describes it.
struct Bitmap16 {
    u16* pixels = nullptr;
    i32 width = 0;
    i32 height = 0;
    u16 redMask = 0;
    u16 greenMask = 0;
    u16 blueMask = 0;
};

// A device context: the key by which drawing code finds the surface it draws on (the bitmap
// selected into it) and the state that drawing reads from it. A new context starts as the
// device's do: a black one-pixel pen, a white brush, the default font, pens copied onto the
// surface, text in black on an opaque white background, aligned by its top left corner, and
// the current position at (0, 0). Every setter returns what was set before.
class DeviceContext {
public:
    ColourRef TextColour() const { return textColour_; }
    ColourRef SetTextColour(ColourRef colour);

    Bitmap16* SelectedBitmap() const { return bitmap_; }
    // Null selects none.
    Bitmap16* SelectBitmap(Bitmap16* bitmap);

    const Pen& SelectedPen() const { return pen_; }
    Pen SelectPen(const Pen& pen);

    const Brush& SelectedBrush() const { return brush_; }
    Brush SelectBrush(const Brush& brush);

    const Font& SelectedFont() const { return font_; }
    Font SelectFont(Font font);

    RasterOp RasterOperation() const { return rasterOp_; }
    RasterOp SetRasterOperation(RasterOp op);

    BackgroundMode Background() const { return backgroundMode_; }
    BackgroundMode SetBackgroundMode(BackgroundMode mode);

    ColourRef BackgroundColour() const { return backgroundColour_; }
    ColourRef SetBackgroundColour(ColourRef colour);

    TextAlign TextAlignment() const { return textAlign_; }
    TextAlign SetTextAlign(TextAlign align);

    // Where LineTo starts.
    Point CurrentPosition() const { return position_; }
    Point SetCurrentPosition(Point position);

private:
    ColourRef textColour_ = 0;
    Bitmap16* bitmap_ = nullptr;
    Pen pen_;
    Brush brush_;
    Font font_;
    RasterOp rasterOp_ = RasterOp::kCopyPen;
    BackgroundMode backgroundMode_ = BackgroundMode::kOpaque;
    ColourRef backgroundColour_ = RgbColour(255, 255, 255);
    TextAlign textAlign_;
    Point position_;
};

using HDC = DeviceContext*;

// The bitmap selected into `dc` when there is one with pixels to draw on; null otherwise.
Bitmap16* DrawableBitmap(HDC dc);

// Copies `width` x `height` pixels from (sourceX, sourceY) of the source's bitmap to (x, y) of
// the target's, as they are; a copy within one bitmap reads the pixels as they were before it.
// The rectangle is cut to what lies inside both bitmaps; nothing happens when either context has
// no bitmap to draw on. Returns whether the contexts were usable.
bool BitBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX, i32 sourceY);

}  // namespace mv::platform
