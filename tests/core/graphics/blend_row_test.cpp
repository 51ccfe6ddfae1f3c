#include "core/graphics/blend_row.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/graphics/pixel_format.h"

namespace mv {
namespace {

const PixelFormat k565 = PixelFormatFromScreen(platform::ScreenFormat{16, 0xF800, 0x07E0, 0x001F});

// Rows of every length from 0 to a few blocks, with room beyond them or none, against the
// general blend pixel by pixel: weights over the whole byte (above 16 sets the pixel), pixels
// and colours at random.
TEST(BlendRow, EveryPixelIsTheGeneralBlendAndThoseBeyondTheRowStay) {
    std::mt19937 random(565);
    std::uniform_int_distribution<u32> word(0, 0xFFFF), byte(0, 255);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        const i32 count = round % 27;
        const i32 reach = round % 2 == 0 ? count : count + 9;
        const auto colour = static_cast<u16>(word(random));
        std::vector<u16> pixels(static_cast<std::size_t>(reach) + 1);
        std::vector<u8> weights(pixels.size(), 0);
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            pixels[i] = static_cast<u16>(word(random));
            // Mostly blends and whole pixels, sometimes the pile-up of degenerate paths.
            const u32 weight = round % 3 == 0 ? byte(random) : byte(random) % 18;
            if (i < static_cast<std::size_t>(count)) weights[i] = static_cast<u8>(weight);
        }
        std::vector<u16> expected = pixels;
        for (i32 i = 0; i < count; ++i)
            expected[i] = BlendPixelValue(k565, pixels[i], weights[i], colour);
        BlendRow565(pixels.data(), weights.data(), count, reach, colour);
        ASSERT_EQ(pixels, expected);
    }
}

}  // namespace
}  // namespace mv
