#include "core/graphics/blend_row.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "core/graphics/pixel_format.h"

namespace mv {
namespace {

const PixelFormat kFormat565 =
    PixelFormatFromScreen(platform::ScreenFormat{16, 0xF800, 0x07E0, 0x001F});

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
            expected[i] = BlendPixelValue(kFormat565, pixels[i], weights[i], colour);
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
            expected[i] = BlendPixelValue(kFormat565, pixels[i], cells[i] + run, colour);
        }
        SumAndBlendRow565(pixels.data(), cells.data(), steps.data(), count, reach, colour);
        ASSERT_EQ(pixels, expected);
        EXPECT_EQ(cells, std::vector<u8>(cells.size(), 0));
        EXPECT_EQ(steps, std::vector<i8>(steps.size(), 0));
    }
}

// Adds a span from quarter column a to b of a sub-row to its pixel row's coverage as the coverage
// row does: cut to the row, its ends' pixels getting their share (both ends in one pixel:
// b - a + 1) and the pixels between 4.
void AddSpanAsTheCoverageRow(std::vector<i32>& coverage, i32 width, i32 subRow, i32 a, i32 b) {
    const i32 quarters = 4 * width;
    if (a > quarters - 1 || b < 0) return;
    a = std::max(a, 0);
    b = std::min(b, quarters - 1);
    i32* row = coverage.data() + static_cast<std::ptrdiff_t>(subRow / 4) * width;
    const i32 first = a >> 2, last = b >> 2;
    if (first == last) {
        row[first] += b - a + 1;
        return;
    }
    row[first] += 4 * (first + 1) - a;
    for (i32 c = first + 1; c < last; ++c)
        row[c] += 4;
    row[last] += b - 4 * last;
}

// The pixels blended by their coverage, as the coverage row blends them (16 and more set them).
std::vector<u16> BlendedByCoverage(const std::vector<u16>& pixels, const std::vector<i32>& coverage,
                                   u16 colour) {
    std::vector<u16> blended = pixels;
    for (std::size_t c = 0; c < pixels.size(); ++c) {
        if (coverage[c] > 0)
            blended[c] = BlendPixelValue(kFormat565, pixels[c], std::min(coverage[c], 16), colour);
    }
    return blended;
}

// Pixel rows of a fill crossed twice a sub-row, against the coverage row as it is defined: each
// counted sub-row's span cut to the row, its ends' pixels getting their share (both ends in one
// pixel: b - a + 1) and the pixels between 4; spans off the row, reaching past either side or
// lying in its last pixels, single quarter columns, narrow spans, spans of one or two blocks of
// sixteen pixels and wider in neighbouring rows, and sub-rows left out at the top or bottom.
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
            slope(-12, 12), narrow(-3, 3), wider(-40, 40), band(-130, 130);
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
                                     : round % 6 == 2 ? down[s] + band(random)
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
            AddSpanAsTheCoverageRow(coverage, width, s, std::min(down[s], up[s]),
                                    std::max(down[s], up[s]));
        }
        const std::vector<u16> expected = BlendedByCoverage(pixels, coverage, colour);
        if (!BlendCrossingRows565(pixels.data(), width, down.data(), up.data(), from, to, colour)) {
            GTEST_SKIP() << "no block blend on this machine";
        }
        ASSERT_EQ(pixels, expected);
    }
}

// Pixel rows of two figures crossing their sub-rows twice each, filled by the even-odd rule, as
// hollow arrows are, against the coverage row: a sub-row crossed by one figure fills its span,
// one crossed by both fills its four crossings sorted by pairs, the two spans adding up where
// they share a pixel (or meet in one quarter column) and full coverage capped at 16. One figure
// inside the other, overlapping, apart, meeting, reaching off the canvas, or crossing no sub-row;
// the buffers end where the canvas ends.
TEST_P(BlendRow, TwoFigureRowsBlendTheirSpansAsTheCoverageRowDoes) {
    std::mt19937 random(3156);
    std::uniform_int_distribution<u32> word(0, 0xFFFF);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        const i32 width = round % 11 == 0 ? 8000 : 2 + round % 41;
        const i32 rows = 1 + round % 5;
        const i32 subRows = 4 * rows;
        const i32 quarters = 4 * width;
        const i32 reach = round % 5 == 0 ? quarters / 2 : 10;
        std::uniform_int_distribution<i32> crossing(-reach, quarters + reach), sub(0, subRows - 1),
            slope(-9, 9), narrow(-4, 4), wider(-30, 30);
        // The four arrays of side crossings, one after the other, as the canvas keeps them.
        std::vector<i16> sides(static_cast<std::size_t>(4 * subRows));
        i16* const a = sides.data();
        i16* const b = a + subRows;
        i16* const c = b + subRows;
        i16* const d = c + subRows;
        const i32 outerStart = crossing(random);
        const i32 outerStep = slope(random);
        const i32 inset = 1 + static_cast<i32>(word(random) % 12);
        const i32 shape = round % 4;
        for (i32 s = 0; s < subRows; ++s) {
            if (shape == 0) {
                // Scattered: the figures overlap, meet and cross in every way.
                a[s] = static_cast<i16>(crossing(random));
                b[s] = static_cast<i16>(round % 8 == 0 ? a[s] + narrow(random) : crossing(random));
                c[s] = static_cast<i16>(round % 8 == 0 ? a[s] + narrow(random) : crossing(random));
                d[s] = static_cast<i16>(round % 8 == 4 ? b[s] : crossing(random));
                continue;
            }
            // A sloping outline and, as a hollow arrow has, an inner one within it, or beside it.
            const i32 left = outerStart + outerStep * s;
            const i32 right = left + (shape == 1 ? 2 * inset + 4 + std::abs(wider(random))
                                                 : std::abs(wider(random)));
            a[s] = static_cast<i16>(left);
            b[s] = static_cast<i16>(right);
            c[s] = static_cast<i16>(shape == 3 ? right + narrow(random) : left + inset);
            d[s] = static_cast<i16>(shape == 3 ? right + std::abs(wider(random))
                                               : std::max(left + inset, right - inset));
        }
        const auto range = [&](int kind) {
            // All sub-rows, a random run of them, or none.
            if (kind == 0) return std::pair{0, subRows - 1};
            if (kind == 1) return std::pair{1, 0};
            i32 from = sub(random), to = sub(random);
            if (from > to) std::swap(from, to);
            return std::pair{from, to};
        };
        const auto [firstLow, firstHigh] = range(round % 7 == 3 ? 1 : round % 3);
        const auto [secondLow, secondHigh] = range(round % 7 == 5 ? 1 : (round / 3) % 3);
        const u16 colour = static_cast<u16>(word(random));
        std::vector<u16> pixels(static_cast<std::size_t>(width * rows));
        for (u16& pixel : pixels)
            pixel = static_cast<u16>(word(random));
        std::vector<i32> coverage(pixels.size(), 0);
        for (i32 s = 0; s < subRows; ++s) {
            const bool inFirst = s >= firstLow && s <= firstHigh;
            const bool inSecond = s >= secondLow && s <= secondHigh;
            std::vector<i32> crossings;
            if (inFirst) crossings.insert(crossings.end(), {a[s], b[s]});
            if (inSecond) crossings.insert(crossings.end(), {c[s], d[s]});
            std::sort(crossings.begin(), crossings.end());
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
                AddSpanAsTheCoverageRow(coverage, width, s, crossings[i], crossings[i + 1]);
        }
        const std::vector<u16> expected = BlendedByCoverage(pixels, coverage, colour);
        if (!BlendTwoFigureRows565(pixels.data(), width, {a, b, firstLow, firstHigh},
                                   {c, d, secondLow, secondHigh}, colour)) {
            GTEST_SKIP() << "no block blend on this machine";
        }
        ASSERT_EQ(pixels, expected);
    }
}

}  // namespace
}  // namespace mv
