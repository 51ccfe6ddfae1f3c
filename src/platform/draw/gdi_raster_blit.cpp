#include "platform/draw/gdi_raster_blit.h"

#include <vector>

#include "platform/draw/bitmap_pixels.h"
#include "platform/draw/blit_area.h"
#include "platform/draw/monochrome_bitmap.h"

namespace mv::platform {
namespace {

// Turns a pixel of the source's format into one of the target's.
class PixelConversion {
public:
    PixelConversion(HDC target, const Bitmap16& to, HDC source, const Bitmap16& from)
        : toChannels_(to), fromChannels_(from) {
        const bool toMono = IsMonochrome(to);
        const bool fromMono = IsMonochrome(from);
        if (fromMono && !toMono) {
            kind_ = Kind::kFromMonochrome;
            zero_ = toChannels_.ToPixel(target->TextColour());
            one_ = toChannels_.ToPixel(target->BackgroundColour());
        } else if (toMono && !fromMono) {
            kind_ = Kind::kToMonochrome;
            background_ = fromChannels_.ToPixel(source->BackgroundColour());
        } else if (to.redMask != from.redMask || to.greenMask != from.greenMask ||
                   to.blueMask != from.blueMask) {
            kind_ = Kind::kThroughColour;
        }
    }

    u16 operator()(u16 pixel) const {
        switch (kind_) {
            case Kind::kSame:
                return pixel;
            case Kind::kFromMonochrome:
                return (pixel & 1) != 0 ? one_ : zero_;
            case Kind::kToMonochrome:
                return pixel == background_ ? 1 : 0;
            case Kind::kThroughColour:
                return toChannels_.ToPixel(fromChannels_.ToColour(pixel));
        }
        return pixel;
    }

private:
    enum class Kind : u8 { kSame, kFromMonochrome, kToMonochrome, kThroughColour };
    Kind kind_ = Kind::kSame;
    BitmapChannels toChannels_;
    BitmapChannels fromChannels_;
    u16 zero_ = 0;
    u16 one_ = 0;
    u16 background_ = 0;
};

u16 Combine(BlitOperation operation, u16 source, u16 target) {
    switch (operation) {
        case BlitOperation::kSourceAnd:
            return static_cast<u16>(source & target);
        case BlitOperation::kSourcePaint:
            return static_cast<u16>(source | target);
        case BlitOperation::kSourceCopy:
            break;
    }
    return source;
}

}  // namespace

bool BitBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX, i32 sourceY,
            BlitOperation operation) {
    Bitmap16* to = DrawableBitmap(target);
    const Bitmap16* from = DrawableBitmap(source);
    if (to == nullptr || from == nullptr) return false;
    const BlitArea area = CutBlitArea(*to, x, y, width, height, *from, sourceX, sourceY);
    if (area.width <= 0 || area.height <= 0) return true;
    const PixelConversion convert(target, *to, source, *from);
    // Rows are read whole before any is written, so that a copy within one bitmap sees the
    // pixels as they were.
    std::vector<u16> copied;
    if (to->pixels == from->pixels) {
        copied.reserve(static_cast<std::size_t>(area.width * area.height));
        for (i64 j = 0; j < area.height; ++j) {
            const u16* in = from->pixels + (area.sourceTop + j) * from->width + area.sourceLeft;
            copied.insert(copied.end(), in, in + area.width);
        }
    }
    for (i64 j = 0; j < area.height; ++j) {
        const u16* in = copied.empty()
                            ? from->pixels + (area.sourceTop + j) * from->width + area.sourceLeft
                            : copied.data() + j * area.width;
        u16* out = to->pixels + (area.top + j) * to->width + area.left;
        for (i64 i = 0; i < area.width; ++i)
            out[i] = Combine(operation, convert(in[i]), out[i]);
    }
    return true;
}

}  // namespace mv::platform
