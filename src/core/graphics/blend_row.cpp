#include "core/graphics/blend_row.h"

#include <algorithm>
#include <atomic>

#include "core/graphics/pixel_format.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The AVX2 blocks are compiled for their own functions only, and taken where the processor has
// AVX2: the program still runs where it has SSE2 alone.
#if defined(__SSE2__) && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define MV_BLEND_AVX2 1
#define MV_AVX2 __attribute__((target("avx2")))
#endif

namespace mv {
namespace {

#if defined(MV_BLEND_AVX2)

bool ProcessorHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}

// Read once a call. Blends run before it is set take the SSE2 blocks.
std::atomic<bool> wideBlocks{ProcessorHasAvx2()};

bool UseWideBlocks() {
    return wideBlocks.load(std::memory_order_relaxed);
}

#endif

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

// (a x weight + b x (16 - weight)) / 16 rounded down, in one multiplication: the sum is
// 16 b + (a - b) x weight, and the arithmetic shift rounds the signed part down as the division
// does. At most 63 x 16 either way in a lane.
__m128i Mix(__m128i a, __m128i b, __m128i weight) {
    return _mm_add_epi16(b, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(a, b), weight), 4));
}

// Blends the eight pixels at `at` toward the colour by weights of 16-bit lanes, any above 16
// counting as 16.
inline void BlendBlock(u16* at, __m128i weights, const Channels8& to) {
    const __m128i weight = _mm_min_epi16(weights, _mm_set1_epi16(16));
    auto* block = reinterpret_cast<__m128i*>(at);
    const Channels8 from = Split(_mm_loadu_si128(block));
    const __m128i red = _mm_slli_epi16(Mix(to.red, from.red, weight), 11);
    const __m128i green = _mm_slli_epi16(Mix(to.green, from.green, weight), 5);
    const __m128i blue = Mix(to.blue, from.blue, weight);
    _mm_storeu_si128(block, _mm_or_si128(_mm_or_si128(red, green), blue));
}

// Eight bytes widened to 16-bit lanes.
__m128i Widen(const u8* bytes) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)),
                             _mm_setzero_si128());
}

// Eight pixels a step: a row of a few pixels costs one step instead of a pass per pixel with
// a branch on its weight. Returns how many pixels it blended.
i32 BlendBlocks8(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    const Channels8 to = Split(_mm_set1_epi16(static_cast<i16>(colour)));
    i32 i = 0;
    for (; i < count && i + 8 <= reach; i += 8)
        BlendBlock(pixels + i, Widen(weights + i), to);
    return i;
}

// As BlendBlocks8, the weights being the cells plus the running sum of the steps, both emptied
// as they are read; `run`, the sum before the first pixel, is the sum so far on return.
i32 SumAndBlendBlocks8(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour,
                       i32& run) {
    const Channels8 to = Split(_mm_set1_epi16(static_cast<i16>(colour)));
    const __m128i zero = _mm_setzero_si128();
    __m128i carry = _mm_set1_epi16(static_cast<i16>(run));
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

// Of the first four 16-bit lanes and of the last four, the lowest (or, with max, the highest)
// in all four.
template <__m128i (*Pick)(__m128i, __m128i)>
__m128i AcrossFourLanes(__m128i lanes) {
    const __m128i pairs = Pick(lanes, _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0x4E), 0x4E));
    return Pick(pairs, _mm_shufflehi_epi16(_mm_shufflelo_epi16(pairs, 0xB1), 0xB1));
}

#endif

#if defined(MV_BLEND_AVX2)

// Red, green and blue of sixteen 5-6-5 pixels, one 16-bit lane a pixel.
struct Channels16 {
    __m256i red;
    __m256i green;
    __m256i blue;
};

MV_AVX2 inline Channels16 Split16(__m256i pixels) {
    return {_mm256_srli_epi16(pixels, 11),
            _mm256_and_si256(_mm256_srli_epi16(pixels, 5), _mm256_set1_epi16(63)),
            _mm256_and_si256(pixels, _mm256_set1_epi16(31))};
}

MV_AVX2 inline Channels16 Colour16(u16 colour) {
    return Split16(_mm256_set1_epi16(static_cast<i16>(colour)));
}

// As Mix, sixteen lanes.
MV_AVX2 inline __m256i Mix16(__m256i a, __m256i b, __m256i weight) {
    return _mm256_add_epi16(
        b, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(a, b), weight), 4));
}

// Sixteen pixels blended toward the colour as BlendBlock blends eight.
MV_AVX2 inline __m256i Blend16(__m256i pixels, __m256i weights, const Channels16& to) {
    const __m256i weight = _mm256_min_epi16(weights, _mm256_set1_epi16(16));
    const Channels16 from = Split16(pixels);
    const __m256i red = _mm256_slli_epi16(Mix16(to.red, from.red, weight), 11);
    const __m256i green = _mm256_slli_epi16(Mix16(to.green, from.green, weight), 5);
    const __m256i blue = Mix16(to.blue, from.blue, weight);
    return _mm256_or_si256(_mm256_or_si256(red, green), blue);
}

// As BlendBlock, sixteen pixels.
MV_AVX2 inline void BlendBlock16(u16* at, __m256i weights, const Channels16& to) {
    auto* block = reinterpret_cast<__m256i*>(at);
    _mm256_storeu_si256(block, Blend16(_mm256_loadu_si256(block), weights, to));
}

// As BlendBlock16, where all the weights are 16 or more (the inside of an area) setting the
// pixels without reading them.
MV_AVX2 inline void BlendOrSetBlock16(u16* at, __m256i weights, const Channels16& to, u16 colour) {
    if (_mm256_movemask_epi8(_mm256_cmpgt_epi16(weights, _mm256_set1_epi16(15))) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(at),
                            _mm256_set1_epi16(static_cast<i16>(colour)));
        return;
    }
    BlendBlock16(at, weights, to);
}

// As BlendBlocks8, sixteen pixels a step, then eight where those are left.
MV_AVX2 i32 BlendBlocks16(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
    const Channels16 to = Colour16(colour);
    i32 i = 0;
    for (; i < count && i + 16 <= reach; i += 16) {
        BlendOrSetBlock16(
            pixels + i,
            _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(weights + i))),
            to, colour);
    }
    // The SSE2 code after these blocks would wait on the upper halves of the registers on some
    // processors; the compiler leaves them dirty on calls within this file.
    _mm256_zeroupper();
    return i + BlendBlocks8(pixels + i, weights + i, count - i, reach - i, colour);
}

// As SumAndBlendBlocks8, sixteen pixels a step, then eight where those are left.
MV_AVX2 i32 SumAndBlendBlocks16(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour,
                                i32& run) {
    const Channels16 to = Colour16(colour);
    __m256i carry = _mm256_set1_epi16(static_cast<i16>(run));
    i32 i = 0;
    for (; i < count && i + 16 <= reach; i += 16) {
        auto* stepBytes = reinterpret_cast<__m128i*>(steps + i);
        auto* cellBytes = reinterpret_cast<__m128i*>(cells + i);
        // Steps widened with their signs, then summed from the left in three doublings within
        // each half, the low half's total then added to the high half.
        __m256i sums = _mm256_cvtepi8_epi16(_mm_loadu_si128(stepBytes));
        sums = _mm256_add_epi16(sums, _mm256_slli_si256(sums, 2));
        sums = _mm256_add_epi16(sums, _mm256_slli_si256(sums, 4));
        sums = _mm256_add_epi16(sums, _mm256_slli_si256(sums, 8));
        const __m256i halfTotals = _mm256_shuffle_epi32(_mm256_shufflehi_epi16(sums, 0xFF), 0xFF);
        sums = _mm256_add_epi16(sums, _mm256_permute2x128_si256(halfTotals, halfTotals, 0x08));
        sums = _mm256_add_epi16(sums, carry);
        carry = _mm256_permute4x64_epi64(_mm256_shufflehi_epi16(sums, 0xFF), 0xFF);
        const __m256i weights =
            _mm256_add_epi16(sums, _mm256_cvtepu8_epi16(_mm_loadu_si128(cellBytes)));
        _mm_storeu_si128(stepBytes, _mm_setzero_si128());
        _mm_storeu_si128(cellBytes, _mm_setzero_si128());
        BlendOrSetBlock16(pixels + i, weights, to, colour);
    }
    run = static_cast<i16>(_mm256_cvtsi256_si32(carry));
    // As in BlendBlocks16.
    _mm256_zeroupper();
    return i +
           SumAndBlendBlocks8(pixels + i, cells + i, steps + i, count - i, reach - i, colour, run);
}

#endif

// Blends whole blocks of a row, as wide as the processor allows; returns how many pixels they
// took.
i32 BlendBlocks(u16* pixels, const u8* weights, i32 count, i32 reach, u16 colour) {
#if defined(MV_BLEND_AVX2)
    if (UseWideBlocks()) return BlendBlocks16(pixels, weights, count, reach, colour);
#endif
#if defined(__SSE2__)
    return BlendBlocks8(pixels, weights, count, reach, colour);
#else
    return 0;
#endif
}

// As BlendBlocks, the weights being summed as SumAndBlendRow565 sums them; `run` the sum so far
// on return.
i32 SumAndBlendBlocks(u16* pixels, u8* cells, i8* steps, i32 count, i32 reach, u16 colour,
                      i32& run) {
    run = 0;
#if defined(MV_BLEND_AVX2)
    if (UseWideBlocks())
        return SumAndBlendBlocks16(pixels, cells, steps, count, reach, colour, run);
#endif
#if defined(__SSE2__)
    return SumAndBlendBlocks8(pixels, cells, steps, count, reach, colour, run);
#else
    return 0;
#endif
}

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

// The spans of pixel row `pixelRow` from the crossings of its sub-rows, of which `low` to
// `high` count. False where none touches the row. Built into both ways of blending the rows.
[[gnu::always_inline]] inline bool PixelRowSpans(const i16* down, const i16* up, i32 pixelRow,
                                                 i32 low, i32 high, i32 width,
                                                 const CrossingRowPaint& paint, RowSpans& spans) {
    const i32 top = 4 * pixelRow;
    const __m128i sideA = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(down + top));
    const __m128i sideB = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(up + top));
    const i32 from = std::max(low - top, 0);
    const i32 to = std::min(high - top, 3);
    if (from != 0 || to != 3 || !WholeRowSpans(sideA, sideB, 4 * width - 1, spans))
        spans = CutRowSpans(sideA, sideB, from, to, paint.limit);
    return spans.left <= spans.right;
}

// Of four pixels, each twice in `quarters` (its first quarter column, in the start's lane and the
// end's), the quarter columns the spans `pairs` (four, or eight where two figures cross each
// sub-row) cover, in 32-bit lanes. A pair holds a span's start and its end (exclusive, both from
// the row's leftmost pixel and at least 0) side by side; the span covers
// min(max(end - q, 0), 4) - min(max(start - q, 0), 4) of a pixel at q. Spans counting for nothing
// are pairs of 0.
template <int kSpans>
inline __m128i PixelCoverage(__m128i quarters, const __m128i (&pairs)[kSpans]) {
    const __m128i four = _mm_set1_epi16(4);
    const auto reach = [&](__m128i pair) {
        return _mm_min_epi16(_mm_subs_epu16(pair, quarters), four);
    };
    __m128i sums = _mm_add_epi16(_mm_add_epi16(reach(pairs[0]), reach(pairs[1])),
                                 _mm_add_epi16(reach(pairs[2]), reach(pairs[3])));
    if constexpr (kSpans == 8) {
        sums = _mm_add_epi16(sums, _mm_add_epi16(_mm_add_epi16(reach(pairs[4]), reach(pairs[5])),
                                                 _mm_add_epi16(reach(pairs[6]), reach(pairs[7]))));
    }
    // The ends' reach less the starts'.
    return _mm_madd_epi16(sums, _mm_set1_epi32(0x0001FFFF));
}

// The pairs of a row's spans, each broadcast to all four 32-bit lanes: those of lanes 0 to 3 of
// the row's starts and ends, then, of eight spans, those of lanes 4 to 7.
template <int kSpans>
inline void SpanPairs(const RowSpans& spans, __m128i (&pairs)[kSpans]) {
    const __m128i low = _mm_unpacklo_epi16(spans.starts, spans.ends);
    pairs[0] = _mm_shuffle_epi32(low, 0x00);
    pairs[1] = _mm_shuffle_epi32(low, 0x55);
    pairs[2] = _mm_shuffle_epi32(low, 0xAA);
    pairs[3] = _mm_shuffle_epi32(low, 0xFF);
    if constexpr (kSpans == 8) {
        const __m128i high = _mm_unpackhi_epi16(spans.starts, spans.ends);
        pairs[4] = _mm_shuffle_epi32(high, 0x00);
        pairs[5] = _mm_shuffle_epi32(high, 0x55);
        pairs[6] = _mm_shuffle_epi32(high, 0xAA);
        pairs[7] = _mm_shuffle_epi32(high, 0xFF);
    }
}

// Blends the touched pixels `i` to `count` of a row from its spans, eight at a time while they
// lie within the `room` pixels left in the canvas's row; returns where it stopped.
template <int kSpans>
[[gnu::always_inline]] inline i32 BlendSpanBlocks8(u16* pixels, const RowSpans& spans, i32 i,
                                                   i32 count, i32 room, const Channels8& colour) {
    __m128i pairs[kSpans];
    SpanPairs(spans, pairs);
    __m128i low = _mm_add_epi16(_mm_setr_epi16(0, 0, 4, 4, 8, 8, 12, 12),
                                _mm_set1_epi16(static_cast<i16>(4 * i)));
    for (; i < count && i + 8 <= room; i += 8) {
        const __m128i high = _mm_add_epi16(low, _mm_set1_epi16(16));
        const __m128i weights =
            _mm_packs_epi32(PixelCoverage(low, pairs), PixelCoverage(high, pairs));
        BlendBlock(pixels + i, weights, colour);
        low = _mm_add_epi16(low, _mm_set1_epi16(32));
    }
    return i;
}

// Blends the touched pixels `i` to `count` of a row from its spans, one at a time: the last
// pixels of the canvas.
template <int kSpans>
[[gnu::always_inline]] inline void BlendSpanPixels(u16* pixels, const RowSpans& spans, i32 i,
                                                   i32 count, u16 colour) {
    alignas(16) i16 spanStarts[8];
    alignas(16) i16 spanEnds[8];
    _mm_store_si128(reinterpret_cast<__m128i*>(spanStarts), spans.starts);
    _mm_store_si128(reinterpret_cast<__m128i*>(spanEnds), spans.ends);
    for (; i < count; ++i) {
        i32 weight = 0;
        for (i32 s = 0; s < kSpans; ++s)
            weight +=
                std::max(0, std::min(spanEnds[s] - 4 * i, 4) - std::max(spanStarts[s] - 4 * i, 0));
        pixels[i] =
            BlendPixelValue565(pixels[i], std::min<u32>(static_cast<u32>(weight), 16), colour);
    }
}

template <int kSpans>
[[gnu::always_inline]] inline void BlendRowSpans(u16* row, const RowSpans& spans, i32 width,
                                                 const CrossingRowPaint& paint) {
    const i32 left = spans.left;
    const i32 count = spans.right - left + 1;
    u16* pixels = row + left;
    const i32 i = BlendSpanBlocks8<kSpans>(pixels, spans, 0, count, width - left, paint.colour);
    if (i < count) BlendSpanPixels<kSpans>(pixels, spans, i, count, paint.value);
}

CrossingRowPaint PaintFor(i32 width, u16 colour) {
    return {_mm_set1_epi16(static_cast<i16>(4 * width - 1)),
            Split(_mm_set1_epi16(static_cast<i16>(colour))), colour};
}

// Each of lanes 0 to 3 all ones where sub-row `top` + lane lies from `low` to `high`.
inline __m128i SubRowsWithin(i32 top, i32 low, i32 high) {
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 4, 4, 4);
    const i32 from = std::clamp(low - top, 0, 4);
    const i32 to = std::clamp(high - top, -1, 3);
    return _mm_and_si128(_mm_cmpgt_epi16(lanes, _mm_set1_epi16(static_cast<i16>(from - 1))),
                         _mm_cmplt_epi16(lanes, _mm_set1_epi16(static_cast<i16>(to + 1))));
}

inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Of all eight 16-bit lanes, the lowest (or, with max, the highest), in every lane.
template <__m128i (*Pick)(__m128i, __m128i)>
__m128i AcrossEightLanes(__m128i lanes) {
    const __m128i four = AcrossFourLanes<Pick>(lanes);
    return Pick(four, _mm_shuffle_epi32(four, 0x4E));
}

// Sorts the crossings of sub-rows crossed by both figures, `a` and `b` of the first, `c` and `d`
// of the second, into their two spans filled by the even-odd rule: the first spans' starts and
// ends in lanes 0 to 3 of `starts` and `ends`, the second's in lanes 4 to 7.
inline void SortTwoFigureSpans(__m128i a, __m128i b, __m128i c, __m128i d, __m128i& starts,
                               __m128i& ends) {
    const __m128i lowAB = _mm_min_epi16(a, b), highAB = _mm_max_epi16(a, b);
    const __m128i lowCD = _mm_min_epi16(c, d), highCD = _mm_max_epi16(c, d);
    const __m128i middleLow = _mm_max_epi16(lowAB, lowCD);
    const __m128i middleHigh = _mm_min_epi16(highAB, highCD);
    starts = _mm_unpacklo_epi64(_mm_min_epi16(lowAB, lowCD), _mm_max_epi16(middleLow, middleHigh));
    ends = _mm_unpacklo_epi64(_mm_min_epi16(middleLow, middleHigh), _mm_max_epi16(highAB, highCD));
}

// The spans of a pixel row whose sub-rows both figures all cross, where they lie within the row,
// as WholeRowSpans has them. False where some span reaches past either side.
inline bool WholeTwoFigureRowSpans(__m128i a, __m128i b, __m128i c, __m128i d, i32 lastQuarter,
                                   RowSpans& spans) {
    __m128i starts;
    __m128i ends;
    SortTwoFigureSpans(a, b, c, d, starts, ends);
    // The first spans start leftmost, the second end rightmost.
    const __m128i leftmost = AcrossFourLanes<_mm_min_epi16>(starts);
    const i32 leftQuarter = static_cast<i16>(_mm_cvtsi128_si32(leftmost));
    const i32 rightQuarter =
        static_cast<i16>(_mm_extract_epi16(AcrossFourLanes<_mm_max_epi16>(ends), 4));
    if (leftQuarter < 0 || rightQuarter > lastQuarter) return false;
    const __m128i origin = _mm_and_si128(_mm_shuffle_epi32(leftmost, 0x00), _mm_set1_epi16(~3));
    spans = {_mm_sub_epi16(starts, origin), _mm_sub_epi16(SpanEnds(starts, ends), origin),
             leftQuarter >> 2, rightQuarter >> 2};
    return true;
}

// The spans of a pixel row crossed by both figures in some sub-rows, as the sweep of the coverage
// row has them: a sub-row crossed by one figure has that figure's span in lanes 0 to 3, one
// crossed by both its two spans as SortTwoFigureSpans gives them. Cut to the row as CutRowSpans
// cuts them; false where none touches the row.
inline bool CutTwoFigureRowSpans(__m128i a, __m128i b, __m128i c, __m128i d,
                                 const CrossingFigure& first, const CrossingFigure& second, i32 top,
                                 __m128i limit, RowSpans& spans) {
    const __m128i inFirst = SubRowsWithin(top, first.low, first.high);
    const __m128i inSecond = SubRowsWithin(top, second.low, second.high);
    const __m128i both = _mm_and_si128(inFirst, inSecond);
    __m128i starts;
    __m128i ends;
    SortTwoFigureSpans(a, b, c, d, starts, ends);
    // Of a sub-row crossed by one figure, that figure's span.
    const __m128i sorted = _mm_unpacklo_epi64(both, _mm_set1_epi16(-1));
    starts = Select(sorted, starts, Select(inFirst, _mm_min_epi16(a, b), _mm_min_epi16(c, d)));
    ends = Select(sorted, ends, Select(inFirst, _mm_max_epi16(a, b), _mm_max_epi16(c, d)));
    const __m128i zero = _mm_setzero_si128();
    const __m128i counted =
        _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi16(starts, limit), _mm_cmplt_epi16(ends, zero)),
                         _mm_unpacklo_epi64(_mm_or_si128(inFirst, inSecond), both));
    starts = _mm_max_epi16(starts, zero);
    ends = _mm_min_epi16(ends, limit);
    const __m128i leftmost = AcrossEightLanes<_mm_min_epi16>(
        Select(counted, _mm_srai_epi16(starts, 2), _mm_set1_epi16(0x7FFF)));
    const __m128i rightmost = AcrossEightLanes<_mm_max_epi16>(
        Select(counted, _mm_srai_epi16(ends, 2), _mm_set1_epi16(-1)));
    const __m128i origin = _mm_slli_epi16(leftmost, 2);
    spans = {_mm_and_si128(counted, _mm_sub_epi16(starts, origin)),
             _mm_and_si128(counted, _mm_sub_epi16(SpanEnds(starts, ends), origin)),
             static_cast<i16>(_mm_cvtsi128_si32(leftmost)),
             static_cast<i16>(_mm_cvtsi128_si32(rightmost))};
    return spans.left <= spans.right;
}

// How many spans a pixel row of two figures has to blend: none, one a sub-row in lanes 0 to 3
// (rows one figure alone crosses), or two a sub-row (in lanes 0 to 7).
enum class RowSpanCount { None, Four, Eight };

// The spans of pixel row `pixelRow` of two figures filled by the even-odd rule. Built into both
// ways of blending the rows.
[[gnu::always_inline]] inline RowSpanCount TwoFigureRowSpans(const CrossingFigure& first,
                                                             const CrossingFigure& second,
                                                             i32 pixelRow, i32 width,
                                                             const CrossingRowPaint& paint,
                                                             RowSpans& spans) {
    const i32 top = 4 * pixelRow;
    const auto crosses = [top](const CrossingFigure& figure) {
        return figure.low <= top + 3 && figure.high >= top;
    };
    const bool firstCrosses = crosses(first);
    const bool secondCrosses = crosses(second);
    if (!firstCrosses || !secondCrosses) {
        if (!firstCrosses && !secondCrosses) return RowSpanCount::None;
        const CrossingFigure& only = firstCrosses ? first : second;
        return PixelRowSpans(only.down, only.up, pixelRow, only.low, only.high, width, paint, spans)
                   ? RowSpanCount::Four
                   : RowSpanCount::None;
    }
    const auto load = [top](const i16* side) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(side + top));
    };
    const __m128i a = load(first.down), b = load(first.up);
    const __m128i c = load(second.down), d = load(second.up);
    const auto crossesAll = [top](const CrossingFigure& figure) {
        return figure.low <= top && figure.high >= top + 3;
    };
    if (crossesAll(first) && crossesAll(second) &&
        WholeTwoFigureRowSpans(a, b, c, d, 4 * width - 1, spans)) {
        return RowSpanCount::Eight;
    }
    return CutTwoFigureRowSpans(a, b, c, d, first, second, top, paint.limit, spans)
               ? RowSpanCount::Eight
               : RowSpanCount::None;
}

struct PixelRows {
    i32 low;
    i32 high;
};

// The pixel rows either figure crosses.
inline PixelRows TwoFigureRows(const CrossingFigure& first, const CrossingFigure& second) {
    if (first.low > first.high) return {second.low >> 2, second.high >> 2};
    if (second.low > second.high) return {first.low >> 2, first.high >> 2};
    return {std::min(first.low, second.low) >> 2, std::max(first.high, second.high) >> 2};
}

void BlendTwoFigureRows8(u16* pixels, i32 width, const CrossingFigure& first,
                         const CrossingFigure& second, u16 colour) {
    const CrossingRowPaint paint = PaintFor(width, colour);
    const PixelRows rows = TwoFigureRows(first, second);
    for (i32 pixelRow = rows.low; pixelRow <= rows.high; ++pixelRow) {
        u16* row = pixels + static_cast<std::ptrdiff_t>(pixelRow) * width;
        RowSpans spans;
        const RowSpanCount count = TwoFigureRowSpans(first, second, pixelRow, width, paint, spans);
        if (count == RowSpanCount::Four) BlendRowSpans<4>(row, spans, width, paint);
        if (count == RowSpanCount::Eight) BlendRowSpans<8>(row, spans, width, paint);
    }
}

void BlendCrossingRows8(u16* pixels, i32 width, const i16* down, const i16* up, i32 low, i32 high,
                        u16 colour) {
    const CrossingRowPaint paint = PaintFor(width, colour);
    for (i32 pixelRow = low >> 2; pixelRow <= high >> 2; ++pixelRow) {
        RowSpans spans;
        if (PixelRowSpans(down, up, pixelRow, low, high, width, paint, spans))
            BlendRowSpans<4>(pixels + static_cast<std::ptrdiff_t>(pixelRow) * width, spans, width,
                             paint);
    }
}

#if defined(MV_BLEND_AVX2)

// The quarter columns from `quarters` up to a span's ends, at most 4: a pixel's share of the span.
MV_AVX2 inline __m256i Reach16(__m256i pair, __m256i quarters) {
    return _mm256_min_epi16(_mm256_subs_epu16(pair, quarters), _mm256_set1_epi16(4));
}

// As PixelCoverage, of eight pixels: those at `quarters` and, in the high half, those 32 quarter
// columns on.
template <int kSpans>
MV_AVX2 inline __m256i PixelCoverage16(__m256i quarters, const __m256i (&pairs)[kSpans]) {
    __m256i sums = _mm256_add_epi16(
        _mm256_add_epi16(Reach16(pairs[0], quarters), Reach16(pairs[1], quarters)),
        _mm256_add_epi16(Reach16(pairs[2], quarters), Reach16(pairs[3], quarters)));
    if constexpr (kSpans == 8) {
        sums = _mm256_add_epi16(
            sums, _mm256_add_epi16(
                      _mm256_add_epi16(Reach16(pairs[4], quarters), Reach16(pairs[5], quarters)),
                      _mm256_add_epi16(Reach16(pairs[6], quarters), Reach16(pairs[7], quarters))));
    }
    return _mm256_madd_epi16(sums, _mm256_set1_epi32(0x0001FFFF));
}

// The weights of the sixteen pixels from quarter columns `low`, laid out as BlendRowSpans16 keeps
// them: pixels 0 to 3 and 8 to 11 in `low`, 4 to 7 and 12 to 15 sixteen quarter columns on.
template <int kSpans>
MV_AVX2 inline __m256i BlockCoverage16(__m256i low, const __m256i (&pairs)[kSpans]) {
    return _mm256_packs_epi32(PixelCoverage16(low, pairs),
                              PixelCoverage16(_mm256_add_epi16(low, _mm256_set1_epi16(16)), pairs));
}

// As SpanPairs, each pair in all eight 32-bit lanes.
template <int kSpans>
MV_AVX2 inline void SpanPairs16(const RowSpans& spans, __m256i (&pairs)[kSpans]) {
    const __m256i low = _mm256_broadcastsi128_si256(_mm_unpacklo_epi16(spans.starts, spans.ends));
    pairs[0] = _mm256_shuffle_epi32(low, 0x00);
    pairs[1] = _mm256_shuffle_epi32(low, 0x55);
    pairs[2] = _mm256_shuffle_epi32(low, 0xAA);
    pairs[3] = _mm256_shuffle_epi32(low, 0xFF);
    if constexpr (kSpans == 8) {
        const __m256i high =
            _mm256_broadcastsi128_si256(_mm_unpackhi_epi16(spans.starts, spans.ends));
        pairs[4] = _mm256_shuffle_epi32(high, 0x00);
        pairs[5] = _mm256_shuffle_epi32(high, 0x55);
        pairs[6] = _mm256_shuffle_epi32(high, 0xAA);
        pairs[7] = _mm256_shuffle_epi32(high, 0xFF);
    }
}

// As BlendRowSpans, sixteen pixels a step, then eight or one at a time where those are left.
template <int kSpans>
[[gnu::always_inline]] MV_AVX2 inline void BlendRowSpans16(u16* row, const RowSpans& spans,
                                                           i32 width, const CrossingRowPaint& paint,
                                                           const Channels16& colour) {
    const i32 left = spans.left;
    const i32 count = spans.right - left + 1;
    const i32 room = width - left;
    u16* pixels = row + left;
    __m256i pairs[kSpans];
    SpanPairs16(spans, pairs);
    // Pixels 0 to 3 and 8 to 11 of the block in `low`, 4 to 7 and 12 to 15 in `high`: packed
    // half by half, their coverages come out in order.
    __m256i low = _mm256_setr_epi16(0, 0, 4, 4, 8, 8, 12, 12, 32, 32, 36, 36, 40, 40, 44, 44);
    // The pixels all four spans cover whole (from the last start to the first end) take the
    // colour as it is; worth finding in rows of some blocks only, and of one span a sub-row.
    i32 innerFrom = 0;
    i32 innerTo = 0;
    if (kSpans == 4 && count > 32) {
        const __m128i lastStart = AcrossFourLanes<_mm_max_epi16>(spans.starts);
        const __m128i firstEnd = AcrossFourLanes<_mm_min_epi16>(spans.ends);
        innerFrom = (static_cast<i16>(_mm_cvtsi128_si32(lastStart)) + 3) >> 2;
        innerTo = static_cast<i16>(_mm_cvtsi128_si32(firstEnd)) >> 2;
    }
    i32 i = 0;
    for (; i < count && i + 16 <= room; i += 16) {
        if (i >= innerFrom && i + 16 <= innerTo) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels + i),
                                _mm256_set1_epi16(static_cast<i16>(paint.value)));
        } else {
            BlendBlock16(pixels + i, BlockCoverage16(low, pairs), colour);
        }
        low = _mm256_add_epi16(low, _mm256_set1_epi16(64));
    }
    if (i >= count) return;
    i = BlendSpanBlocks8<kSpans>(pixels, spans, i, count, room, paint.colour);
    if (i < count) BlendSpanPixels<kSpans>(pixels, spans, i, count, paint.value);
}

// The spans of two pixel rows whose eight sub-rows all count, as WholeRowSpans gives them, the
// second row's in lanes 4 to 7 of `sideA` and `sideB` and in `spans[1]`. One compare a side tells
// whether any span reaches past it; within the row, the bounds read as they are, without sign.
MV_AVX2 inline bool WholeRowPairSpans(__m128i sideA, __m128i sideB, __m128i limit,
                                      RowSpans (&spans)[2]) {
    const __m128i a = _mm_min_epi16(sideA, sideB);
    const __m128i b = _mm_max_epi16(sideA, sideB);
    const __m128i past =
        _mm_or_si128(_mm_cmplt_epi16(a, _mm_setzero_si128()), _mm_cmpgt_epi16(b, limit));
    if (!_mm_testz_si128(past, past)) return false;
    const __m128i leftmost = AcrossFourLanes<_mm_min_epi16>(a);
    const __m128i rightmost = AcrossFourLanes<_mm_max_epi16>(b);
    const __m128i origin = _mm_and_si128(leftmost, _mm_set1_epi16(~3));
    const __m128i starts = _mm_sub_epi16(a, origin);
    const __m128i ends = _mm_sub_epi16(SpanEnds(a, b), origin);
    spans[0] = {starts, ends, _mm_extract_epi16(leftmost, 0) >> 2,
                _mm_extract_epi16(rightmost, 0) >> 2};
    spans[1] = {_mm_srli_si128(starts, 8), _mm_srli_si128(ends, 8),
                _mm_extract_epi16(leftmost, 4) >> 2, _mm_extract_epi16(rightmost, 4) >> 2};
    return true;
}

// Blends two pixel rows of at most eight touched pixels each, both lying within the canvas's
// row from their leftmost, in one block: `row`'s in the low half, the next row's in the high.
MV_AVX2 inline void BlendRowPair(u16* row, i32 width, const RowSpans (&spans)[2],
                                 const Channels16& colour) {
    const __m256i interleaved = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_unpacklo_epi16(spans[0].starts, spans[0].ends)),
        _mm_unpacklo_epi16(spans[1].starts, spans[1].ends), 1);
    const __m256i pairs[4] = {
        _mm256_shuffle_epi32(interleaved, 0x00), _mm256_shuffle_epi32(interleaved, 0x55),
        _mm256_shuffle_epi32(interleaved, 0xAA), _mm256_shuffle_epi32(interleaved, 0xFF)};
    // Pixels 0 to 3 of each row in `low`, 4 to 7 in `high`.
    const __m256i low = _mm256_setr_epi16(0, 0, 4, 4, 8, 8, 12, 12, 0, 0, 4, 4, 8, 8, 12, 12);
    const __m256i high = _mm256_add_epi16(low, _mm256_set1_epi16(16));
    const __m256i weights =
        _mm256_packs_epi32(PixelCoverage16(low, pairs), PixelCoverage16(high, pairs));
    auto* first = reinterpret_cast<__m128i*>(row + spans[0].left);
    auto* second = reinterpret_cast<__m128i*>(row + width + spans[1].left);
    const __m256i blended =
        Blend16(_mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(first)),
                                        _mm_loadu_si128(second), 1),
                weights, colour);
    _mm_storeu_si128(first, _mm256_castsi256_si128(blended));
    _mm_storeu_si128(second, _mm256_extracti128_si256(blended, 1));
}

// Blends a row of at most two blocks of sixteen touched pixels, all lying within the canvas's row
// from its leftmost, as BlendRowSpans16 blends it, without its tests for the rows' last pixels
// and inner blocks: as the narrow band of a line crosses most rows.
[[gnu::always_inline]] MV_AVX2 inline void BlendShortRow16(u16* row, const RowSpans& spans,
                                                           const Channels16& colour) {
    __m256i pairs[4];
    SpanPairs16(spans, pairs);
    u16* pixels = row + spans.left;
    const __m256i low = _mm256_setr_epi16(0, 0, 4, 4, 8, 8, 12, 12, 32, 32, 36, 36, 40, 40, 44, 44);
    BlendBlock16(pixels, BlockCoverage16(low, pairs), colour);
    if (spans.right - spans.left < 16) return;
    BlendBlock16(pixels + 16, BlockCoverage16(_mm256_add_epi16(low, _mm256_set1_epi16(64)), pairs),
                 colour);
}

// Whether a row's touched pixels make at most two blocks of sixteen within the canvas's row.
inline bool InTwoBlocks(const RowSpans& spans, i32 width) {
    return spans.right - spans.left < 32 &&
           spans.left + ((spans.right - spans.left) & ~15) + 16 <= width;
}

// Whether a row's touched pixels make at most one block of eight within the canvas's row.
inline bool InOneBlock(const RowSpans& spans, i32 width) {
    return spans.right - spans.left < 8 && spans.left + 8 <= width;
}

// Rows go by twos where all their sub-rows count: where both lie whole within the canvas, as most
// rows of lines and areas do, one pass finds the spans of both and, where each touches at most
// eight pixels, one block blends both; where not, both are cut to the canvas at once.
MV_AVX2 void BlendCrossingRows16(u16* pixels, i32 width, const i16* down, const i16* up, i32 low,
                                 i32 high, u16 colour) {
    const CrossingRowPaint paint = PaintFor(width, colour);
    const Channels16 wideColour = Colour16(colour);
    for (i32 pixelRow = low >> 2; pixelRow <= high >> 2;) {
        u16* row = pixels + static_cast<std::ptrdiff_t>(pixelRow) * width;
        const i32 top = 4 * pixelRow;
        RowSpans spans[2];
        i32 rows = 1;
        if (top >= low && top + 7 <= high) {
            const __m128i sideA = _mm_loadu_si128(reinterpret_cast<const __m128i*>(down + top));
            const __m128i sideB = _mm_loadu_si128(reinterpret_cast<const __m128i*>(up + top));
            rows = 2;
            if (!WholeRowPairSpans(sideA, sideB, paint.limit, spans)) {
                // Some span reaches past a side of the canvas: both rows are cut to it, without
                // asking again whether either lies within it.
                spans[0] = CutRowSpans(sideA, sideB, 0, 3, paint.limit);
                spans[1] = CutRowSpans(_mm_srli_si128(sideA, 8), _mm_srli_si128(sideB, 8), 0, 3,
                                       paint.limit);
            } else if (InOneBlock(spans[0], width) && InOneBlock(spans[1], width)) {
                BlendRowPair(row, width, spans, wideColour);
                pixelRow += 2;
                continue;
            } else if (InTwoBlocks(spans[0], width) && InTwoBlocks(spans[1], width)) {
                BlendShortRow16(row, spans[0], wideColour);
                BlendShortRow16(row + width, spans[1], wideColour);
                pixelRow += 2;
                continue;
            }
        } else if (!PixelRowSpans(down, up, pixelRow, low, high, width, paint, spans[0])) {
            ++pixelRow;
            continue;
        }
        for (i32 r = 0; r < rows; ++r) {
            if (spans[r].left <= spans[r].right)
                BlendRowSpans16<4>(row + static_cast<std::ptrdiff_t>(r) * width, spans[r], width,
                                   paint, wideColour);
        }
        pixelRow += rows;
    }
}

// As BlendTwoFigureRows8, sixteen pixels a step.
MV_AVX2 void BlendTwoFigureRows16(u16* pixels, i32 width, const CrossingFigure& first,
                                  const CrossingFigure& second, u16 colour) {
    const CrossingRowPaint paint = PaintFor(width, colour);
    const Channels16 wideColour = Colour16(colour);
    const PixelRows rows = TwoFigureRows(first, second);
    for (i32 pixelRow = rows.low; pixelRow <= rows.high; ++pixelRow) {
        u16* row = pixels + static_cast<std::ptrdiff_t>(pixelRow) * width;
        RowSpans spans;
        const RowSpanCount count = TwoFigureRowSpans(first, second, pixelRow, width, paint, spans);
        if (count == RowSpanCount::Four) BlendRowSpans16<4>(row, spans, width, paint, wideColour);
        if (count == RowSpanCount::Eight) BlendRowSpans16<8>(row, spans, width, paint, wideColour);
    }
}

#endif

}  // namespace

bool CanBlendCrossingRows565(i32 width) {
    return width <= kMaxCrossingRowWidth;
}

bool BlendCrossingRows565(u16* pixels, i32 width, const i16* down, const i16* up, i32 low, i32 high,
                          u16 colour) {
    if (!CanBlendCrossingRows565(width)) return false;
#if defined(MV_BLEND_AVX2)
    if (UseWideBlocks()) {
        BlendCrossingRows16(pixels, width, down, up, low, high, colour);
        return true;
    }
#endif
    BlendCrossingRows8(pixels, width, down, up, low, high, colour);
    return true;
}

bool BlendTwoFigureRows565(u16* pixels, i32 width, const CrossingFigure& first,
                           const CrossingFigure& second, u16 colour) {
    if (!CanBlendCrossingRows565(width)) return false;
#if defined(MV_BLEND_AVX2)
    if (UseWideBlocks()) {
        BlendTwoFigureRows16(pixels, width, first, second, colour);
        return true;
    }
#endif
    BlendTwoFigureRows8(pixels, width, first, second, colour);
    return true;
}

#else

bool CanBlendCrossingRows565(i32) {
    return false;
}

bool BlendCrossingRows565(u16*, i32, const i16*, const i16*, i32, i32, u16) {
    return false;
}

bool BlendTwoFigureRows565(u16*, i32, const CrossingFigure&, const CrossingFigure&, u16) {
    return false;
}

#endif

void UseWideBlendBlocks(bool use) {
#if defined(MV_BLEND_AVX2)
    wideBlocks.store(use && ProcessorHasAvx2(), std::memory_order_relaxed);
#else
    static_cast<void>(use);
#endif
}

}  // namespace mv
