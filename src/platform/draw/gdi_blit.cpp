#include "platform/draw/gdi_blit.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/draw/bitmap_pixels.h"

namespace mv::platform {
namespace {

// For each target pixel start..end - 1 of a run that begins at `targetStart` and is `length`
// long, the source pixel under its centre, or -1 when that lies outside 0..sourceLimit - 1.
std::vector<i64> NearestSources(i64 start, i64 end, i64 targetStart, i64 length, i64 sourceStart,
                                i64 sourceLength, i64 sourceLimit) {
    std::vector<i64> sources;
    sources.reserve(static_cast<std::size_t>(std::max<i64>(end - start, 0)));
    for (i64 t = start; t < end; ++t) {
        // 2i + 1 < 2^32 and sourceLength < 2^31, so the product stays below 2^63.
        const i64 i = t - targetStart;
        const i64 s = sourceStart + (2 * i + 1) * sourceLength / (2 * length);
        sources.push_back(s >= 0 && s < sourceLimit ? s : -1);
    }
    return sources;
}

// StretchBlt's copy between two drawable bitmaps, leaving out source pixels equal to `skipped`.
void StretchPixels(Bitmap16* to, i32 x, i32 y, i32 width, i32 height, const Bitmap16* from,
                   i32 sourceX, i32 sourceY, i32 sourceWidth, i32 sourceHeight,
                   std::optional<u16> skipped) {
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;

    const std::vector<i64> columns =
        NearestSources(std::max<i64>(x, 0), std::min<i64>(i64{x} + width, to->width), x, width,
                       sourceX, sourceWidth, from->width);
    const std::vector<i64> rows =
        NearestSources(std::max<i64>(y, 0), std::min<i64>(i64{y} + height, to->height), y, height,
                       sourceY, sourceHeight, from->height);
    // A copy within one bitmap reads from a snapshot, so that no pixel is read after it has been
    // written.
    std::vector<u16> snapshot;
    const u16* pixels = from->pixels;
    if (from->pixels == to->pixels) {
        snapshot.assign(from->pixels,
                        from->pixels + static_cast<std::size_t>(from->width) * from->height);
        pixels = snapshot.data();
    }
    const i64 left = std::max<i64>(x, 0);
    const i64 top = std::max<i64>(y, 0);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] < 0) continue;
        const u16* sourceRow = pixels + rows[row] * from->width;
        u16* targetRow = to->pixels + (top + static_cast<i64>(row)) * to->width + left;
        for (std::size_t column = 0; column < columns.size(); ++column) {
            if (columns[column] < 0) continue;
            const u16 pixel = sourceRow[columns[column]];
            if (pixel != skipped) targetRow[column] = pixel;
        }
    }
}

}  // namespace

bool StretchBlt(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX,
                i32 sourceY, i32 sourceWidth, i32 sourceHeight) {
    Bitmap16* to = DrawableBitmap(target);
    const Bitmap16* from = DrawableBitmap(source);
    if (to == nullptr || from == nullptr) return false;
    StretchPixels(to, x, y, width, height, from, sourceX, sourceY, sourceWidth, sourceHeight,
                  std::nullopt);
    return true;
}

bool TransparentImage(HDC target, i32 x, i32 y, i32 width, i32 height, HDC source, i32 sourceX,
                      i32 sourceY, i32 sourceWidth, i32 sourceHeight, ColourRef transparent) {
    Bitmap16* to = DrawableBitmap(target);
    const Bitmap16* from = DrawableBitmap(source);
    if (to == nullptr || from == nullptr) return false;
    StretchPixels(to, x, y, width, height, from, sourceX, sourceY, sourceWidth, sourceHeight,
                  BitmapChannels(*from).ToPixel(transparent));
    return true;
}

}  // namespace mv::platform
