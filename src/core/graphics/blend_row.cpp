#include "core/graphics/blend_row.h"

#include <algorithm>

#include "core/graphics/pixel_format.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {
namespace {

#if defined(__SSE2__)

// Red, green and blue of eight 5-6-5 pixels, one 16-bit lane a pixel.
struct Channels8 {
    __m128i red;
    __m128i green;
    __m128i blue;
};

Channels8 Split(__m128i pixels) {
    return {_mm_srli_epi16(pixels, 11),
            _mm_and_si128(_mm_srli_epi16(pixels, 5), _mm_set1_epi16(63)),
            _mm_and_si128(pixels, _mm_set1_epi16(31))};
}

// (a x weight + b x (16 - weight)) / 16 rounded down; at most 63 x 16 in a lane.
__m128i Mix(__m128i a, __m128i b, __m128i weight, __m128i rest) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, weight), _mm_mullo_epi16(b, rest)), 4);
}

// Blends the eight pixels at `at` toward the colour by weights of 16-bit lanes, any above 16
// counting as 16.
inline void BlendBlock(u16* at, __m128i weights, const Channels8& to) {
    const __m128i sixteen = _mm_set1_epi16(16);
    const __m128i weight = _mm_min_epi16(weights, sixteen);
    const __m128i rest = _mm_sub_epi16(sixteen, weight);
    auto* block = reinterpret_cast<__m128i*>(at);
    const Channels8 from = Split(_mm_loadu_si128(block));
    const __m128i red = _mm_slli_epi16(Mix(to.red, from.red, weight, rest), 11);
    const __m128i green = _mm_slli_epi16(Mix(to.green, from.green, weight, rest), 5);
    const __m128i blue = Mix(to.blue, from.blue, weight, rest);
    _mm_storeu_si128(block, _mm_or_si128(_mm_or_si128(red, green), blue));
}

// Eight bytes widened to 16-bit lanes.
__m128i Widen(const u8* bytes) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)),
                             _mm_setzero_si128());
}

// Eight pixels a step: a row of a few pixels costs one step instead of a pass per pixel with
// a branch on its weight. Returns how many pixels it blended.
i32 BlendBlocks(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    const Channels8 to = Split(_mm_set1_epi16(static_cast<i16>(colour)));
    i32 i = 0;
    for (; i < count && i + 8 <= reach; i += 8)
        BlendBlock(pixels + i, Widen(weights + i), to);
    return i;
}

// As BlendBlocks, the weights being the cells plus the running sum of the steps, both emptied
// as they are read; `run` is the sum so far on return.
i32 SumAndBlendBlocks(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour,
                      i32& run) {
    const Channels8 to = Split(_mm_set1_epi16(static_cast<i16>(colour)));
    const __m128i zero = _mm_setzero_si128();
    __m128i carry = zero;
    i32 i = 0;
    for (; i < count && i + 8 <= reach; i += 8) {
        auto* stepBytes = reinterpret_cast<__m128i*>(steps + i);
        auto* cellBytes = reinterpret_cast<__m128i*>(cells + i);
        const __m128i signedSteps = _mm_loadl_epi64(stepBytes);
        // Steps widened with their signs, then summed from the left in three doublings.
        __m128i sums = _mm_unpacklo_epi8(signedSteps, _mm_cmpgt_epi8(zero, signedSteps));
        sums = _mm_add_epi16(sums, _mm_slli_si128(sums, 2));
        sums = _mm_add_epi16(sums, _mm_slli_si128(sums, 4));
        sums = _mm_add_epi16(sums, _mm_slli_si128(sums, 8));
        sums = _mm_add_epi16(sums, carry);
        carry = _mm_shuffle_epi32(_mm_shufflehi_epi16(sums, 0xFF), 0xFF);
        const __m128i weights = _mm_add_epi16(sums, Widen(cells + i));
        _mm_storel_epi64(stepBytes, zero);
        _mm_storel_epi64(cellBytes, zero);
        BlendBlock(pixels + i, weights, to);
    }
    run = static_cast<i16>(_mm_cvtsi128_si32(carry));
    return i;
}

#else

i32 BlendBlocks(u16*, const u8*, i32, i32, u16) {
    return 0;
}

i32 SumAndBlendBlocks(u16*, u8*, i8*, i32, i32, u16, i32& run) {
    run = 0;
    return 0;
}

#endif

}  // namespace

void BlendRow565(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    for (i32 i = BlendBlocks(pixels, weights, count, reach, colour); i < count; ++i)
        pixels[i] = BlendPixelValue565(pixels[i], std::min<u32>(weights[i], 16), colour);
}

void SumAndBlendRow565(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour) {
    i32 run = 0;
    for (i32 i = SumAndBlendBlocks(pixels, cells, steps, count, reach, colour, run); i < count;
         ++i) {
        run += steps[i];
        const auto weight = static_cast<u32>(cells[i] + run);
        steps[i] = 0;
        cells[i] = 0;
        pixels[i] = BlendPixelValue565(pixels[i], std::min<u32>(weight, 16), colour);
    }
}

}  // namespace mv
