#pragma once

#include <algorithm>
#include <vector>

#include "core/graphics/raster_canvas.h"
#include "platform/draw/device_context.h"

namespace mv::test {

// Several drawings of one size side by side in one bitmap, so that one golden image shows a
// whole table of cases.
class ContactSheet {
public:
    ContactSheet(i32 tileWidth, i32 tileHeight, i32 columns, i32 rows)
        : tileWidth_(tileWidth),
          tileHeight_(tileHeight),
          pixels_(static_cast<std::size_t>(tileWidth) * columns * tileHeight * rows) {
        bitmap_.width = tileWidth * columns;
        bitmap_.height = tileHeight * rows;
        bitmap_.pixels = pixels_.data();
    }

    void Put(i32 column, i32 row, const RasterCanvas* canvas) { Put(column, row, canvas->bitmap); }
    void Put(i32 column, i32 row, const platform::Bitmap16& tile) {
        bitmap_.redMask = tile.redMask;
        bitmap_.greenMask = tile.greenMask;
        bitmap_.blueMask = tile.blueMask;
        for (i32 y = 0; y < tileHeight_; ++y) {
            const u16* from = tile.pixels + static_cast<std::size_t>(y) * tile.width;
            u16* to = pixels_.data() +
                      static_cast<std::size_t>(row * tileHeight_ + y) * bitmap_.width +
                      static_cast<std::size_t>(column) * tileWidth_;
            std::copy(from, from + tileWidth_, to);
        }
    }
    const platform::Bitmap16& Bitmap() const { return bitmap_; }

private:
    i32 tileWidth_, tileHeight_;
    std::vector<u16> pixels_;
    platform::Bitmap16 bitmap_;
};

}  // namespace mv::test
