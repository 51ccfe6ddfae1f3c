#include "core/graphics/blend_row.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/graphics/pixel_format.h"

namespace mv {
namespace {

const PixelFormat k565 = PixelFormatFromScreen(platform::ScreenFormat{16, 0xF800, 0x07E0, 0x001F});

// The blends run with 16-pixel blocks where the processor has AVX2 and with 8-pixel blocks of
// SSE2 otherwise: each test runs both ways (the wide one falling back to the narrow one on
// processors without AVX2).
class BlendRow : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { UseWideBlendBlocks(GetParam()); }
    void TearDown() override { UseWideBlendBlocks(true); }
};

INSTANTIATE_TEST_SUITE_P(BlockWidths, BlendRow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& blocks) {
                             return blocks.param ? "Wide" : "Sse2";
                         });

// A row of `count` pixels, from 0 to a few wide blocks as the round goes, with room of 9 beyond
// it or none, and one more pixel after that; pixels and colour at random.
struct Row {
    i32 count = 0;
    i32 reach = 0;
    u16 colour = 0;
    std::vector<u16> pixels;
};

Row RandomRow(int round, std::mt19937& random) {
    std::uniform_int_distribution<u32> word(0, 0xFFFF);
    Row row;
    row.count = round % 43;
    row.reach = round % 2 == 0 ? row.count : row.count + 9;
    row.colour = static_cast<u16>(word(random));
    row.pixels.resize(static_cast<std::size_t>(row.reach) + 1);
    for (u16& pixel : row.pixels)
        pixel = static_cast<u16>(word(random));
    return row;
}

// Rows of every length from 0 to a few blocks, with room beyond them or none, against the
// general blend pixel by pixel: weights over the whole byte (above 16 sets the pixel), pixels
// and colours at random.
TEST_P(BlendRow, EveryPixelIsTheGeneralBlendAndThoseBeyondTheRowStay) {
    std::mt19937 random(565);
    std::uniform_int_distribution<u32> byte(0, 255);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        auto [count, reach, colour, pixels] = RandomRow(round, random);
        std::vector<u8> weights(pixels.size(), 0);
        // Mostly blends and whole pixels, sometimes the pile-up of degenerate paths.
        for (i32 i = 0; i < count; ++i)
            weights[i] = static_cast<u8>(round % 3 == 0 ? byte(random) : byte(random) % 18);
        std::vector<u16> expected = pixels;
        for (i32 i = 0; i < count; ++i)
            expected[i] = BlendPixelValue(k565, pixels[i], weights[i], colour);
        BlendRow565(pixels.data(), weights.data(), count, reach, colour);
        ASSERT_EQ(pixels, expected);
    }
}

// The same with the weights given as cells plus the running sum of steps, as the coverage row
// keeps them: whole-pixel runs opening (+4) and closing (-4, or all at once at the row's
// end), and cells piled up to 239.
TEST_P(BlendRow, SummedWeightsBlendAsTheirSumsAndAreEmptied) {
    std::mt19937 random(1565);
    std::uniform_int_distribution<u32> byte(0, 255), step(0, 2);
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        auto [count, reach, colour, pixels] = RandomRow(round, random);
        std::vector<u8> cells(pixels.size(), 0);
        std::vector<i8> steps(pixels.size(), 0);
        i32 run = 0;
        std::vector<u16> expected = pixels;
        for (i32 i = 0; i < count; ++i) {
            const i32 change = 4 * static_cast<i32>(step(random)) - 4;
            // Every run opened in the row is closed by its last cell.
            const bool last = i + 1 == count;
            steps[i] = static_cast<i8>(last                                    ? -run
                                       : run + change < 0 || run + change > 64 ? 0
                                                                               : change);
            run += steps[i];
            cells[i] = static_cast<u8>(round % 3 == 0 ? byte(random) % 240 : byte(random) % 17);
            expected[i] = BlendPixelValue(k565, pixels[i], cells[i] + run, colour);
        }
        SumAndBlendRow565(pixels.data(), cells.data(), steps.data(), count, reach, colour);
        ASSERT_EQ(pixels, expected);
        EXPECT_EQ(cells, std::vector<u8>(cells.size(), 0));
        EXPECT_EQ(steps, std::vector<i8>(steps.size(), 0));
    }
}

// Pixel rows of a fill crossed twice a sub-row, against the coverage row as it is defined: each
// counted sub-row's span cut to the row, its ends' pixels getting their share (both ends in one
// pixel: b - a + 1) and the pixels between 4; spans off the row, reaching past either side or
// lying in its last pixels, single quarter columns, narrow and wider spans in neighbouring rows,
// and sub-rows left out at the top or bottom.
TEST_P(BlendRow, CrossingRowsBlendTheirSpansAsTheCoverageRowDoes) {
    std::mt19937 random(2156);
    std::uniform_int_distribution<u32> word(0, 0xFFFF);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const i32 width = round % 7 == 0 ? 8000 : 2 + round % 53;
        const i32 rows = 1 + round % 4;
        const i32 quarters = 4 * width;
        const i32 reach = round % 5 == 0 ? quarters / 2 : 12;
        std::uniform_int_distribution<i32> crossing(-reach, quarters + reach), sub(0, 4 * rows - 1),
            slope(-12, 12), narrow(-3, 3), wider(-40, 40);
        std::vector<i16> down(static_cast<std::size_t>(4 * rows));
        std::vector<i16> up(down.size());
        // Mostly the edges of a line, sloping, thin (some within one pixel) or some blocks wide.
        const i32 start = crossing(random);
        const i32 step = slope(random);
        for (i32 s = 0; s < 4 * rows; ++s) {
            const bool scattered = round % 3 == 0;
            down[s] = static_cast<i16>(scattered ? crossing(random) : start + step * s);
            up[s] = static_cast<i16>(scattered        ? crossing(random)
                                     : round % 3 == 1 ? down[s] + narrow(random)
                                                      : down[s] + wider(random));
        }
        i32 from = round % 2 == 0 ? 0 : sub(random);
        i32 to = round % 2 == 0 ? 4 * rows - 1 : sub(random);
        if (from > to) std::swap(from, to);
        const u16 colour = static_cast<u16>(word(random));
        std::vector<u16> pixels(static_cast<std::size_t>(width * rows));
        for (u16& pixel : pixels)
            pixel = static_cast<u16>(word(random));
        std::vector<i32> coverage(pixels.size(), 0);
        for (i32 s = from; s <= to; ++s) {
            i32 a = std::min(down[s], up[s]);
            i32 b = std::max(down[s], up[s]);
            if (a > quarters - 1 || b < 0) continue;
            a = std::max(a, 0);
            b = std::min(b, quarters - 1);
            i32* row = coverage.data() + static_cast<std::ptrdiff_t>(s / 4) * width;
            const i32 first = a >> 2, last = b >> 2;
            if (first == last) {
                row[first] += b - a + 1;
                continue;
            }
            row[first] += 4 * (first + 1) - a;
            for (i32 c = first + 1; c < last; ++c)
                row[c] += 4;
            row[last] += b - 4 * last;
        }
        std::vector<u16> expected = pixels;
        for (std::size_t c = 0; c < pixels.size(); ++c) {
            if (coverage[c] > 0)
                expected[c] = BlendPixelValue(k565, pixels[c], coverage[c], colour);
        }
        if (!BlendCrossingRows565(pixels.data(), width, down.data(), up.data(), from, to, colour)) {
            GTEST_SKIP() << "no block blend on this machine";
        }
        ASSERT_EQ(pixels, expected);
    }
}

}  // namespace
}  // namespace mv
