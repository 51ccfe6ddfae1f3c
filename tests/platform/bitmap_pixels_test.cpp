#include "platform/draw/bitmap_pixels.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

using platform::Bitmap16;
using platform::BitmapChannels;
using platform::ColourRef;
using platform::RgbColour;

TEST(BitmapPixels, ColoursBecomePixelsByTheBitmapsMasks) {
    const Bitmap16 rgb565{nullptr, 1, 1, 0xF800, 0x07E0, 0x001F};
    const Bitmap16 rgb555{nullptr, 1, 1, 0x7C00, 0x03E0, 0x001F};
    const Bitmap16 bgr565{nullptr, 1, 1, 0x001F, 0x07E0, 0xF800};
    const struct {
        const Bitmap16* bitmap;
        ColourRef colour;
        u16 pixel;
        ColourRef back;  // the pixel read back: each channel's bits repeated to fill 8 bits
    } cases[] = {
        {&rgb565, RgbColour(255, 255, 255), 0xFFFF, RgbColour(255, 255, 255)},
        {&rgb565, RgbColour(255, 0, 0), 0xF800, RgbColour(255, 0, 0)},
        {&rgb565, RgbColour(0, 255, 0), 0x07E0, RgbColour(0, 255, 0)},
        {&rgb565, RgbColour(0, 0, 255), 0x001F, RgbColour(0, 0, 255)},
        {&rgb565, RgbColour(0x12, 0x34, 0x56), 0x11AA, RgbColour(0x10, 0x34, 0x52)},
        {&rgb555, RgbColour(255, 0, 0), 0x7C00, RgbColour(255, 0, 0)},
        {&rgb555, RgbColour(0, 255, 0), 0x03E0, RgbColour(0, 255, 0)},
        {&bgr565, RgbColour(255, 0, 0), 0x001F, RgbColour(255, 0, 0)},
        {&bgr565, RgbColour(0, 0, 255), 0xF800, RgbColour(0, 0, 255)},
    };
    for (const auto& c : cases) {
        const BitmapChannels channels(*c.bitmap);
        EXPECT_EQ(channels.ToPixel(c.colour), c.pixel) << std::hex << c.colour;
        EXPECT_EQ(channels.ToColour(c.pixel), c.back) << std::hex << c.pixel;
    }
    // A bitmap without masks has nothing to hold a colour in.
    const BitmapChannels none(Bitmap16{});
    EXPECT_EQ(none.ToPixel(RgbColour(255, 255, 255)), 0);
    EXPECT_EQ(none.ToColour(0xFFFF), RgbColour(0, 0, 0));
}

TEST(BitmapPixels, BlendingWeighsEachChannelByCoverage) {
    const BitmapChannels channels(Bitmap16{nullptr, 1, 1, 0xF800, 0x07E0, 0x001F});
    const u16 white = 0xFFFF;
    const u16 red = 0xF800;
    EXPECT_EQ(channels.Blend(white, red, 0), white);
    EXPECT_EQ(channels.Blend(white, red, 255), red);
    EXPECT_EQ(channels.Blend(white, red, 1000), red);  // more than full counts as full
    // Coverage 128 leaves white 127/255 of each channel, rounded to the nearest: red stays full,
    // green 63 -> 31, blue 31 -> 15.
    EXPECT_EQ(channels.Blend(white, red, 128), 0xF800 | 31 << 5 | 15);
}

}  // namespace
}  // namespace mv
