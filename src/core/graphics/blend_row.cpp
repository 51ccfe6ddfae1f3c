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

// The lowest (or, with max, the highest) of the first four 16-bit lanes, in all of them.
template <__m128i (*Pick)(__m128i, __m128i)>
__m128i AcrossFourLanes(__m128i lanes) {
    const __m128i pairs = Pick(lanes, _mm_shufflelo_epi16(lanes, 0x4E));
    return Pick(pairs, _mm_shufflelo_epi16(pairs, 0xB1));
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

#if defined(__SSE2__)

// The four sub-rows go side by side in 16-bit lanes: their spans cut to the row in one step, and
// each pixel's weight summed from the four spans' ends without a coverage row, whose byte
// stores a block load would have to wait for. A span from a to b (quarter columns) covers of
// pixel c min(b + 1, 4c + 4) - max(a, 4c) quarter columns when its ends lie in one pixel and
// min(b, 4c + 4) - max(a, 4c) when they lie in two or more: the coverage row leaves out the last
// quarter column of a span across pixels.
namespace {

// The colour and the row's bounds for blending rows of crossings.
struct CrossingRowPaint {
    __m128i limit;  // the last quarter column
    Channels8 colour;
    __m128i pixels;  // eight pixels of the colour
    u16 value;
};

// A pixel row's four spans in lanes 0 to 3, ready to blend: their first and their last quarter
// column plus one, counted from the row's leftmost touched pixel (spans not counted empty),
// and the touched pixels left to right.
struct RowSpans {
    __m128i starts;
    __m128i ends;
    i32 left;
    i32 right;
};

// The span of a sub-row whose ends lie in one pixel takes its last quarter column too.
inline __m128i SpanEnds(__m128i a, __m128i b) {
    return _mm_sub_epi16(b, _mm_cmpeq_epi16(_mm_srai_epi16(a, 2), _mm_srai_epi16(b, 2)));
}

// The spans of sub-rows from .. to, cut to the row; those outside the range or wholly off the
// row count for nothing.
inline RowSpans CutRowSpans(__m128i sideA, __m128i sideB, i32 from, i32 to, __m128i limit) {
    const __m128i zero = _mm_setzero_si128();
    __m128i a = _mm_min_epi16(sideA, sideB);
    __m128i b = _mm_max_epi16(sideA, sideB);
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 4, 4, 4);
    const __m128i counted = _mm_andnot_si128(
        _mm_or_si128(_mm_cmpgt_epi16(a, limit), _mm_cmplt_epi16(b, zero)),
        _mm_and_si128(_mm_cmpgt_epi16(lanes, _mm_set1_epi16(static_cast<i16>(from - 1))),
                      _mm_cmplt_epi16(lanes, _mm_set1_epi16(static_cast<i16>(to + 1)))));
    a = _mm_max_epi16(a, zero);
    b = _mm_min_epi16(b, limit);
    const __m128i first = _mm_srai_epi16(a, 2);
    const __m128i last = _mm_srai_epi16(b, 2);
    const __m128i none = _mm_set1_epi16(0x7FFF);
    const __m128i leftmost = AcrossFourLanes<_mm_min_epi16>(
        _mm_or_si128(_mm_and_si128(counted, first), _mm_andnot_si128(counted, none)));
    const __m128i rightmost = AcrossFourLanes<_mm_max_epi16>(
        _mm_or_si128(_mm_and_si128(counted, last), _mm_andnot_si128(counted, _mm_set1_epi16(-1))));
    const __m128i origin = _mm_slli_epi16(leftmost, 2);
    return {_mm_and_si128(counted, _mm_sub_epi16(a, origin)),
            _mm_and_si128(counted, _mm_sub_epi16(SpanEnds(a, b), origin)),
            static_cast<i16>(_mm_cvtsi128_si32(leftmost)),
            static_cast<i16>(_mm_cvtsi128_si32(rightmost))};
}

// The spans of a row whose four sub-rows all count, as CutRowSpans gives them, where they lie
// within the row, as those of lines and areas inside the canvas do: nothing to cut then. False
// where some span reaches past either side.
inline bool WholeRowSpans(__m128i sideA, __m128i sideB, i32 lastQuarter, RowSpans& spans) {
    const __m128i a = _mm_min_epi16(sideA, sideB);
    const __m128i b = _mm_max_epi16(sideA, sideB);
    const __m128i leftmost = AcrossFourLanes<_mm_min_epi16>(a);
    const i32 leftQuarter = static_cast<i16>(_mm_cvtsi128_si32(leftmost));
    const i32 rightQuarter = static_cast<i16>(_mm_cvtsi128_si32(AcrossFourLanes<_mm_max_epi16>(b)));
    if (leftQuarter < 0 || rightQuarter > lastQuarter) return false;
    const __m128i origin = _mm_and_si128(leftmost, _mm_set1_epi16(~3));
    spans = {_mm_sub_epi16(a, origin), _mm_sub_epi16(SpanEnds(a, b), origin), leftQuarter >> 2,
             rightQuarter >> 2};
    return true;
}

// Of four pixels, each twice in `quarters` (its first quarter column, in the start's lane and the
// end's), the quarter columns the four spans `pairs` cover, in 32-bit lanes. A pair holds a span's
// start and its end (exclusive, both from the row's leftmost pixel and at least 0) side by side;
// the span covers min(max(end - q, 0), 4) - min(max(start - q, 0), 4) of a pixel at q.
inline __m128i PixelCoverage(__m128i quarters, const __m128i (&pairs)[4]) {
    const __m128i four = _mm_set1_epi16(4);
    const auto reach = [&](__m128i pair) {
        return _mm_min_epi16(_mm_subs_epu16(pair, quarters), four);
    };
    const __m128i sums = _mm_add_epi16(_mm_add_epi16(reach(pairs[0]), reach(pairs[1])),
                                       _mm_add_epi16(reach(pairs[2]), reach(pairs[3])));
    // The ends' reach less the starts'.
    return _mm_madd_epi16(sums, _mm_set1_epi32(0x0001FFFF));
}

inline void BlendRowSpans(u16* row, const RowSpans& spans, i32 width,
                          const CrossingRowPaint& paint) {
    const __m128i interleaved = _mm_unpacklo_epi16(spans.starts, spans.ends);
    const __m128i pairs[4] = {
        _mm_shuffle_epi32(interleaved, 0x00), _mm_shuffle_epi32(interleaved, 0x55),
        _mm_shuffle_epi32(interleaved, 0xAA), _mm_shuffle_epi32(interleaved, 0xFF)};
    __m128i low = _mm_setr_epi16(0, 0, 4, 4, 8, 8, 12, 12);
    const i32 left = spans.left;
    const i32 count = spans.right - left + 1;
    u16* pixels = row + left;
    // Where all four spans cover whole pixels, from the last start to the first end, blocks of
    // eight take the colour as it is, as blending by 16 gives it: from the first block starting
    // there, as long as they end there too. Rows of two blocks or less, as of thin lines, have
    // none between their ends.
    i32 blendUpTo = count;
    i32 wholeTo = 0;
    if (count > 16) {
        const i32 wholeFrom =
            static_cast<i16>(_mm_cvtsi128_si32(AcrossFourLanes<_mm_max_epi16>(spans.starts)));
        wholeTo = static_cast<i16>(_mm_cvtsi128_si32(AcrossFourLanes<_mm_min_epi16>(spans.ends)));
        const i32 first = ((wholeFrom + 3) / 4 + 7) & ~7;
        if (4 * first + 32 <= wholeTo) blendUpTo = first;
    }
    i32 i = 0;
    for (;;) {
        for (; i < blendUpTo && left + i + 8 <= width; i += 8) {
            const __m128i high = _mm_add_epi16(low, _mm_set1_epi16(16));
            const __m128i weights =
                _mm_packs_epi32(PixelCoverage(low, pairs), PixelCoverage(high, pairs));
            BlendBlock(pixels + i, weights, paint.colour);
            low = _mm_add_epi16(low, _mm_set1_epi16(32));
        }
        if (blendUpTo == count) break;
        const i32 wholeAt = i;
        for (; 4 * i + 32 <= wholeTo; i += 8)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), paint.pixels);
        low = _mm_add_epi16(low, _mm_set1_epi16(static_cast<i16>(4 * (i - wholeAt))));
        blendUpTo = count;
    }
    if (i >= count) return;
    // The last pixels of the canvas, one at a time.
    alignas(16) i16 spanStarts[8];
    alignas(16) i16 spanEnds[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(spanStarts), spans.starts);
    _mm_store_si128(reinterpret_cast<__m128i*>(spanEnds), spans.ends);
    for (; i < count; ++i) {
        i32 weight = 0;
        for (i32 s = 0; s < 4; ++s)
            weight +=
                std::max(0, std::min(spanEnds[s] - 4 * i, 4) - std::max(spanStarts[s] - 4 * i, 0));
        pixels[i] = BlendPixelValue565(pixels[i], static_cast<u32>(weight), paint.value);
    }
}

}  // namespace

bool CanBlendCrossingRows565(i32 width) {
    return width <= kMaxCrossingRowWidth;
}

bool BlendCrossingRows565(u16* pixels, i32 width, const i16* down, const i16* up, i32 low, i32 high,
                          u16 colour) {
    if (!CanBlendCrossingRows565(width)) return false;
    const __m128i colours = _mm_set1_epi16(static_cast<i16>(colour));
    const CrossingRowPaint paint{_mm_set1_epi16(static_cast<i16>(4 * width - 1)), Split(colours),
                                 colours, colour};
    const i32 lastQuarter = 4 * width - 1;
    for (i32 pixelRow = low >> 2; pixelRow <= high >> 2; ++pixelRow) {
        const i32 top = 4 * pixelRow;
        const __m128i sideA = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(down + top));
        const __m128i sideB = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(up + top));
        const i32 from = std::max(low - top, 0);
        const i32 to = std::min(high - top, 3);
        RowSpans spans;
        if (from != 0 || to != 3 || !WholeRowSpans(sideA, sideB, lastQuarter, spans))
            spans = CutRowSpans(sideA, sideB, from, to, paint.limit);
        if (spans.left <= spans.right)
            BlendRowSpans(pixels + static_cast<std::ptrdiff_t>(pixelRow) * width, spans, width,
                          paint);
    }
    return true;
}

#else

bool CanBlendCrossingRows565(i32) {
    return false;
}

bool BlendCrossingRows565(u16*, i32, const i16*, const i16*, i32, i32, u16) {
    return false;
}

#endif

}  // namespace mv
