// The font loader over arbitrary bytes: whatever it accepts must then be drawable, so every
// accepted set is also used to measure and draw a text with each of its fonts and styles.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "core/graphics/font_set.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_layout.h"
#include "core/graphics/text_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mv;
    const OwnedFontSet fonts(FontSetLoadFromBytes(std::span<const u8>(data, size)));
    if (fonts == nullptr) return 0;
    const OwnedCanvas owned(CanvasCreate(fonts.get(), 48, 32));
    RasterCanvas* canvas = owned.get();
    // Two lines, characters inside and beyond the maps, and a 0 inside the text.
    static const char16_t kText[] = u"Ag\n\u0416\u2116\uFFFF\0,>z";
    constexpr i32 kLength = static_cast<i32>(std::size(kText)) - 1;
    for (u8 i = 0; canvas != nullptr && i < fonts->fontCount; ++i) {
        if (CanvasFindFont(canvas, fonts->fonts[i].record.name, 0, 0, 0, 0) == 0) continue;
        for (u32 slot = 0; slot < 8; ++slot) {
            SelectStyleSlot(canvas, slot, slot & 1);
            CanvasSetTextSize(canvas, 12.0 + slot);
            CanvasSetTextAlign(canvas, slot * 6);
            CanvasSetTextAngle(canvas, slot * 45.0);
            platform::Size extent;
            CanvasGetTextExtent(canvas, &extent, kText, kLength);
            CanvasDrawText(canvas, 20, 16, kText, kLength);
        }
    }
    return 0;
}
