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

// Eight pixels a step: a row of a few pixels costs one step instead of a pass per pixel with
// a branch on its weight.
i32 BlendBlocks(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    const Channels8 to = Split(_mm_set1_epi16(static_cast<i16>(colour)));
    const __m128i sixteen = _mm_set1_epi16(16);
    i32 i = 0;
    for (; i < count && i + 8 <= reach; i += 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(weights + i));
        const __m128i weight =
            _mm_min_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), sixteen);
        const __m128i rest = _mm_sub_epi16(sixteen, weight);
        auto* at = reinterpret_cast<__m128i*>(pixels + i);
        const Channels8 from = Split(_mm_loadu_si128(at));
        const __m128i red = _mm_slli_epi16(Mix(to.red, from.red, weight, rest), 11);
        const __m128i green = _mm_slli_epi16(Mix(to.green, from.green, weight, rest), 5);
        const __m128i blue = Mix(to.blue, from.blue, weight, rest);
        _mm_storeu_si128(at, _mm_or_si128(_mm_or_si128(red, green), blue));
    }
    return i;
}

#else

i32 BlendBlocks(u16*, const u8*, i32, i32, u16) {
    return 0;
}

#endif

}  // namespace

void BlendRow565(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    for (i32 i = BlendBlocks(pixels, weights, count, reach, colour); i < count; ++i)
        pixels[i] = BlendPixelValue565(pixels[i], std::min<u32>(weights[i], 16), colour);
}

}  // namespace mv
