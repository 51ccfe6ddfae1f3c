#include "core/graphics/raster_canvas.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/graphics/font_set.h"
#include "core/graphics/text_state.h"
#include "core/map/support/alloc.h"
#include "core/map/support/owned_object.h"

namespace mv {
namespace {

constexpr char16_t kDefaultFontName[] = u"Arial";
constexpr i64 kMaxI32 = std::numeric_limits<i32>::max();

std::size_t PixelCount(const RasterCanvas* canvas) {
    return static_cast<std::size_t>(canvas->width) * canvas->height;
}

// Steps 3 to 7 of creation: everything the canvas owns besides itself. False when memory ran
// out; what was made goes with the canvas.
bool MakeSurfaces(RasterCanvas* canvas, const FontSet* fonts) {
    const u32 width = static_cast<u32>(canvas->width);
    const u32 height = static_cast<u32>(canvas->height);
    // The bitmap has one row more than the canvas; nothing draws into it.
    if (!canvas->pixels.AllocateZeroed(width * (height + 1), MV_ALLOC_TAG)) return false;
    canvas->bitmap = platform::Bitmap16{canvas->pixels.data(),    canvas->width,
                                        canvas->height,           canvas->format.redMask,
                                        canvas->format.greenMask, canvas->format.blueMask};
    canvas->dc.SelectBitmap(&canvas->bitmap);

    canvas->edgeRowCount = static_cast<i16>(height * 4);
    if (!ReserveOrRefuse(canvas->edgeRows, height * 4)) return false;
    canvas->edgeRows.resize(height * 4);
    canvas->coverageLength = canvas->width;
    if (!canvas->sideCrossings.AllocateZeroed(height * 4 * 4, MV_ALLOC_TAG) ||
        !canvas->windingCounts.AllocateZeroed(height * 4 + 1, MV_ALLOC_TAG) ||
        !canvas->coverage.AllocateZeroed(width, MV_ALLOC_TAG) ||
        !canvas->coverageRuns.AllocateZeroed(width + 1, MV_ALLOC_TAG)) {
        return false;
    }

    canvas->text.fontSet = IsFontSet(fonts) ? fonts : nullptr;
    CanvasSelectFont(canvas, kDefaultFontName, 0, 0, 0, 0, 14.0, 0.0, 0);

    canvas->maskWidth = canvas->width;
    canvas->maskHeight = canvas->height;
    canvas->maskStride = (width + 7) / 8;
    return canvas->maskBits.AllocateZeroed(canvas->maskStride * (height + 1), MV_ALLOC_TAG);
}

}  // namespace

RasterCanvas* CanvasCreate(const FontSet* fonts, i32 width, i32 height) {
    if (width < 1 || width > kCanvasMaxWidth || height < 1 || height > kCanvasMaxHeight) {
        return nullptr;
    }
    OwnedObject<RasterCanvas> canvas = MakeOwned<RasterCanvas>(MV_ALLOC_TAG);
    if (canvas == nullptr) return nullptr;
    canvas->width = static_cast<i16>((width + 1) / 2 * 2);
    canvas->height = static_cast<i16>(height);
    canvas->format = PixelFormatFromScreen(platform::ScreenPixelFormat());
    if (!MakeSurfaces(canvas.get(), fonts)) return nullptr;
    return canvas.release();
}

void CanvasDestroy(RasterCanvas* canvas) {
    if (!IsCanvas(canvas)) return;
    canvas->tag = 0;
    TaggedDelete{}(canvas);
}

HDC CanvasGetDC(RasterCanvas* canvas) {
    return IsCanvas(canvas) ? &canvas->dc : nullptr;
}

platform::Bitmap16* CanvasGetBitmap(RasterCanvas* canvas) {
    return IsCanvas(canvas) ? &canvas->bitmap : nullptr;
}

void CanvasBlit(RasterCanvas* canvas, HDC target, const platform::Rect* r) {
    if (!IsCanvas(canvas) || r == nullptr) return;
    const i64 width = i64{r->right} - r->left;
    const i64 height = i64{r->bottom} - r->top;
    if (width <= 0 || height <= 0) return;
    platform::BitBlt(target, r->left, r->top, static_cast<i32>(std::min<i64>(width, kMaxI32)),
                     static_cast<i32>(std::min<i64>(height, kMaxI32)), &canvas->dc, r->left,
                     r->top);
}

void CanvasCopy(RasterCanvas* destination, const RasterCanvas* source) {
    if (!IsCanvas(destination) || !IsCanvas(source) || destination == source) return;
    if (destination->width != source->width || destination->height != source->height) return;
    std::memcpy(destination->pixels.data(), source->pixels.data(),
                PixelCount(source) * sizeof(u16));
}

void CanvasClear(RasterCanvas* canvas, ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    // Every frame starts here: the pixels already set are copied onto the next ones, doubling
    // each time, which runs at the speed of a block copy rather than a pixel at a time.
    u16* pixels = canvas->pixels.data();
    const std::size_t count = PixelCount(canvas);
    pixels[0] = ColourTo16(canvas, colour);
    for (std::size_t done = 1; done < count; done *= 2)
        std::memcpy(pixels + done, pixels, std::min(done, count - done) * sizeof(u16));
}

void CanvasSetColour(RasterCanvas* canvas, ColourRef colour) {
    if (IsCanvas(canvas)) canvas->colour = colour;
}

u16 ColourTo16(const RasterCanvas* canvas, ColourRef colour) {
    return IsCanvas(canvas) ? ColourToPixel(canvas->format, colour) : 0;
}

u16 ResolveColour16(const RasterCanvas* canvas, ColourRef colour) {
    if (!IsCanvas(canvas)) return 0;
    return ColourTo16(canvas, colour == kCurrentColour ? canvas->colour : colour);
}

void BlendPixel16(const RasterCanvas* canvas, u16* pixel, u32 weight, u16 colour) {
    if (!IsCanvas(canvas) || pixel == nullptr) return;
    *pixel = BlendPixelValue(canvas->format, *pixel, weight, colour);
}

u16 BlendColour16(const RasterCanvas* canvas, u16 a, u16 b, u32 weight) {
    return IsCanvas(canvas) ? BlendColourValue(canvas->format, a, b, weight) : 0;
}

void CanvasClearMask(RasterCanvas* canvas, u32 set) {
    if (!IsCanvas(canvas)) return;
    std::memset(canvas->maskBits.data(), set != 0 ? 0xFF : 0,
                static_cast<std::size_t>(canvas->maskStride) * (canvas->maskHeight + 1));
}

void CanvasSetMaskMode(RasterCanvas* canvas, u32 on) {
    if (IsCanvas(canvas)) canvas->maskMode = on;
}

}  // namespace mv
