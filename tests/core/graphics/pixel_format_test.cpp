#include "core/graphics/pixel_format.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

using platform::RgbColour;
using platform::ScreenFormat;

const PixelFormat k565 = PixelFormatFromScreen(ScreenFormat{16, 0xF800, 0x07E0, 0x001F});

TEST(PixelFormat, ScreenMasksOrTheFallback) {
    struct Case {
        const char* name;
        ScreenFormat screen;
        u16 red, green, blue;
        i8 redShift, greenShift, blueShift;
    };
    const Case cases[] = {
        {"5-6-5 screen", {16, 0xF800, 0x07E0, 0x001F}, 0xF800, 0x07E0, 0x001F, -8, 5, 19},
        {"5-5-5 screen", {16, 0x7C00, 0x03E0, 0x001F}, 0x7C00, 0x03E0, 0x001F, -7, 6, 19},
        {"no bit fields", {16, 0, 0, 0}, 0xF800, 0x07E0, 0x001F, -8, 5, 19},
        {"24 bits", {24, 0xFF0000, 0xFF00, 0xFF}, 0xF800, 0x07E0, 0x001F, -8, 5, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelFormat f = PixelFormatFromScreen(c.screen);
        EXPECT_EQ(f.redMask, c.red);
        EXPECT_EQ(f.greenMask, c.green);
        EXPECT_EQ(f.blueMask, c.blue);
        EXPECT_EQ(f.redShift, c.redShift);
        EXPECT_EQ(f.greenShift, c.greenShift);
        EXPECT_EQ(f.blueShift, c.blueShift);
    }
}

TEST(PixelFormat, ColoursKeepTheTopBitsOfEachChannel) {
    const PixelFormat k555 = PixelFormatFromScreen(ScreenFormat{16, 0x7C00, 0x03E0, 0x001F});
    struct Case {
        ColourRef colour;
        u16 rgb565;
        u16 rgb555;
    };
    const Case cases[] = {
        {RgbColour(255, 0, 0), 0xF800, 0x7C00},
        {RgbColour(0, 255, 0), 0x07E0, 0x03E0},
        {RgbColour(0, 0, 255), 0x001F, 0x001F},
        {RgbColour(255, 255, 255), 0xFFFF, 0x7FFF},
        {RgbColour(0, 0, 0), 0x0000, 0x0000},
        {RgbColour(7, 3, 7), 0x0000, 0x0000},
        {RgbColour(8, 4, 8), 0x0821, 0x0401},
        {RgbColour(128, 128, 128), 0x8410, 0x4210},
        {RgbColour(192, 0, 0), 0xC000, 0x6000},
        {RgbColour(96, 96, 96), 0x630C, 0x318C},
        {0xFF000000u | RgbColour(1, 2, 3), 0x0000, 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.colour);
        EXPECT_EQ(ColourToPixel(k565, c.colour), c.rgb565);
        EXPECT_EQ(ColourToPixel(k555, c.colour), c.rgb555);
    }
}

TEST(PixelFormat, BlendWeights) {
    struct Case {
        u16 pixel;
        u16 colour;
        u32 weight;
        u16 blended;
    };
    // (colour x w + pixel x (16 - w)) >> 4 in each channel.
    const Case sixteenths[] = {
        {0x1234, 0xFFFF, 0, 0x1234},  {0x1234, 0xFFFF, 16, 0xFFFF}, {0x0000, 0xFFFF, 8, 0x7BEF},
        {0xFFFF, 0x0000, 4, 0xBDF7},  {0xF800, 0x001F, 8, 0x780F},  {0x0000, 0x07E0, 1, 0x0060},
        {0x0000, 0xFFFF, 15, 0xEF7D}, {0x1234, 0xFFFF, 99, 0xFFFF},
    };
    for (const Case& c : sixteenths) {
        SCOPED_TRACE(testing::Message() << "sixteenths " << c.weight);
        EXPECT_EQ(BlendPixelValue(k565, c.pixel, c.weight, c.colour), c.blended);
        if (c.weight <= 16) {
            EXPECT_EQ(BlendPixelValue565(c.pixel, c.weight, c.colour), c.blended);
        }
    }
    // (a x w + b x (256 - w)) >> 8 in each channel.
    const Case twoHundredFiftySixths[] = {
        {0x0000, 0xFFFF, 0, 0x0000},    {0x0000, 0xFFFF, 256, 0xFFFF},
        {0x0000, 0xFFFF, 128, 0x7BEF},  {0xF800, 0x07E0, 64, 0xB9E0},
        {0xFFFF, 0x0000, 255, 0x0000},  {0x0000, 0xFFFF, 1, 0x0000},
        {0x0000, 0xFFFF, 1000, 0xFFFF},
    };
    for (const Case& c : twoHundredFiftySixths) {
        SCOPED_TRACE(testing::Message() << "256ths " << c.weight);
        // BlendColourValue(a, b, w) takes the weight of a; here a is the colour.
        EXPECT_EQ(BlendColourValue(k565, c.colour, c.pixel, c.weight), c.blended);
    }
}

// The fills' 5-6-5 blend against the general one, over every weight and a spread of pixels and
// colours that reaches every channel's ends.
TEST(PixelFormat, The565BlendIsTheGeneralOneToTheBit) {
    ASSERT_TRUE(Is565(k565));
    EXPECT_FALSE(Is565(PixelFormatFromScreen(ScreenFormat{16, 0x7C00, 0x03E0, 0x001F})));
    for (u32 weight = 0; weight <= 16; ++weight) {
        for (u32 pixel = 0; pixel <= 0xFFFF; pixel += 251) {
            for (const u32 colour :
                 {0x0000u, 0xFFFFu, 0xF800u, 0x07E0u, 0x001Fu, 0x8410u, 0x7BEFu}) {
                ASSERT_EQ(
                    BlendPixelValue565(static_cast<u16>(pixel), weight, static_cast<u16>(colour)),
                    BlendPixelValue(k565, static_cast<u16>(pixel), weight,
                                    static_cast<u16>(colour)))
                    << pixel << " " << colour << " " << weight;
                ASSERT_EQ(
                    BlendPixelValue565(static_cast<u16>(colour), weight, static_cast<u16>(pixel)),
                    BlendPixelValue(k565, static_cast<u16>(colour), weight,
                                    static_cast<u16>(pixel)))
                    << colour << " " << pixel << " " << weight;
            }
        }
    }
}

}  // namespace
}  // namespace mv
