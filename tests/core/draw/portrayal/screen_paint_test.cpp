// A frame painted by the window context into the device's headless screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "platform/window/screen.h"

namespace mv {
namespace {

class ScreenPaint : public test::PortrayalFixture {
protected:
    std::vector<u16> ScreenPixels() const {
        const platform::Bitmap16& pixels = screen.Pixels();
        return {pixels.pixels, pixels.pixels + std::size_t{kWidth} * kHeight};
    }

    platform::Screen screen{platform::Size{kWidth, kHeight}};
};

TEST_F(ScreenPaint, TheFrameLandsInTheScreen) {
    test::PixelCell cell = NewCell();
    cell.AddArea({{20, 150}, {220, 150}, {220, 230}, {20, 230}, {20, 150}},
                 {cell.Style(u"#r3355CC")});
    Attach(cell);
    const std::unique_ptr<platform::DeviceContext> window = screen.GetDC();
    const platform::Rect rect{0, 0, kWidth, kHeight};
    context.redraw = true;
    context.Paint(window.get(), rect);

    // While the map is drawn the window shows the progress bubble, a quarter down the view, and
    // nothing else.
    const std::vector<u16> shown = ScreenPixels();
    EXPECT_NE(shown[60 * kWidth + 120], 0);
    EXPECT_EQ(std::count(shown.begin(), shown.begin() + 30 * kWidth, u16{0}), 30 * kWidth);
    EXPECT_EQ(std::count(shown.begin() + 120 * kWidth, shown.end(), u16{0}), 120 * kWidth);

    // The frame left in the overlay buffer goes to the window as the shell's paint copies it.
    RasterCanvas* frame = context.overlaySurface;
    ASSERT_NE(frame, nullptr);
    CanvasBlit(frame, window.get(), &rect);
    const std::vector<u16> painted = ScreenPixels();
    EXPECT_TRUE(std::equal(painted.begin(), painted.end(), frame->pixels.data()));
    EXPECT_EQ(painted[190 * kWidth + 120],
              ColourTo16(frame, platform::RgbColour(0x33, 0x55, 0xCC)));
    EXPECT_EQ(painted[20 * kWidth + 120], ColourTo16(frame, context.Palette().background));
}

}  // namespace
}  // namespace mv
