#include "core/graphics/raster_canvas.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "core/graphics/font_set.h"
#include "core/graphics/line_shape_cache.h"
#include "core/graphics/shape_cache.h"
#include "core/graphics/text_state.h"
#include "core/map/alloc.h"

namespace mv {
namespace {

constexpr char16_t kDefaultFontName[] = u"Arial";
constexpr i64 kMaxI32 = std::numeric_limits<i32>::max();

std::size_t PixelCount(const RasterCanvas* canvas) {
    return static_cast<std::size_t>(canvas->width) * canvas->height;
}

// Steps 3 to 7 of creation: everything the canvas owns besides itself. False when memory ran
// out; what was made is then freed by CanvasDestroy.
bool MakeSurfaces(RasterCanvas* canvas, const FontSet* fonts) {
    const u32 width = static_cast<u32>(canvas->width);
    const u32 height = static_cast<u32>(canvas->height);
    // The bitmap has one row more than the canvas; nothing draws into it.
    canvas->pixels = static_cast<u16*>(MV_CALLOC(width * (height + 1), sizeof(u16)));
    if (canvas->pixels == nullptr) return false;
    canvas->bitmap = platform::Bitmap16{canvas->pixels,           canvas->width,
                                        canvas->height,           canvas->format.redMask,
                                        canvas->format.greenMask, canvas->format.blueMask};
    canvas->dc.SelectBitmap(&canvas->bitmap);

    canvas->edgeRowCount = static_cast<i16>(height * 4);
    canvas->edgeRows = static_cast<EdgeRow*>(MV_CALLOC(height * 4, sizeof(EdgeRow)));
    canvas->sideCrossings = static_cast<i16*>(MV_CALLOC(height * 4 * 4, sizeof(i16)));
    canvas->windingCounts = static_cast<u64*>(MV_CALLOC(height * 4 + 1, sizeof(u64)));
    canvas->coverageLength = canvas->width;
    canvas->coverage = static_cast<u8*>(MV_CALLOC(width, 1));
    canvas->coverageRuns = static_cast<i8*>(MV_CALLOC(width + 1, 1));
    if (canvas->edgeRows == nullptr || canvas->sideCrossings == nullptr ||
        canvas->windingCounts == nullptr || canvas->coverage == nullptr ||
        canvas->coverageRuns == nullptr) {
        return false;
    }

    canvas->text.fontSet = IsFontSet(fonts) ? fonts : nullptr;
    CanvasSelectFont(canvas, kDefaultFontName, 0, 0, 0, 0, 14.0, 0.0, 0);

    canvas->maskWidth = canvas->width;
    canvas->maskHeight = canvas->height;
    canvas->maskStride = (width + 7) / 8;
    canvas->maskBits = static_cast<u8*>(MV_CALLOC(canvas->maskStride * (height + 1), 1));
    return canvas->maskBits != nullptr;
}

}  // namespace

RasterCanvas* CanvasCreate(const FontSet* fonts, i32 width, i32 height) {
    if (width < 1 || width > kCanvasMaxWidth || height < 1 || height > kCanvasMaxHeight) {
        return nullptr;
    }
    void* memory = MV_ALLOC(sizeof(RasterCanvas));
    if (memory == nullptr) return nullptr;
    auto* canvas = new (memory) RasterCanvas();
    canvas->width = static_cast<i16>((width + 1) / 2 * 2);
    canvas->height = static_cast<i16>(height);
    canvas->format = PixelFormatFromScreen(platform::ScreenPixelFormat());
    if (!MakeSurfaces(canvas, fonts)) {
        CanvasDestroy(canvas);
        return nullptr;
    }
    return canvas;
}

void CanvasDestroy(RasterCanvas* canvas) {
    if (!IsCanvas(canvas)) return;
    FreeShapeCache(canvas);
    FreeLineShapeCache(canvas);
    MV_FREE(canvas->maskBits);
    MV_FREE(canvas->text.lines.starts);
    MV_FREE(canvas->text.lines.widths);
    MV_FREE(canvas->path.block);
    if (canvas->edgeRows != nullptr) {
        for (i32 row = 0; row < canvas->edgeRowCount; ++row) {
            MV_FREE(canvas->edgeRows[row].crossings);
        }
    }
    MV_FREE(canvas->edgeRows);
    MV_FREE(canvas->sideCrossings);
    MV_FREE(canvas->windingCounts);
    MV_FREE(canvas->coverage);
    MV_FREE(canvas->coverageRuns);
    canvas->dc.SelectBitmap(nullptr);
    MV_FREE(canvas->pixels);
    canvas->tag = 0;
    canvas->~RasterCanvas();
    MV_FREE(canvas);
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
    std::memcpy(destination->pixels, source->pixels, PixelCount(source) * sizeof(u16));
}

void CanvasClear(RasterCanvas* canvas, ColourRef colour) {
    if (!IsCanvas(canvas)) return;
    // Every frame starts here: the pixels already set are copied onto the next ones, doubling
    // each time, which runs at the speed of a block copy rather than a pixel at a time.
    u16* pixels = canvas->pixels;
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
    std::memset(canvas->maskBits, set != 0 ? 0xFF : 0,
                static_cast<std::size_t>(canvas->maskStride) * (canvas->maskHeight + 1));
}

void CanvasSetMaskMode(RasterCanvas* canvas, u32 on) {
    if (IsCanvas(canvas)) canvas->maskMode = on;
}

}  // namespace mv
