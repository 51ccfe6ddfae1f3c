#include "core/graphics/winding_spans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

// Rows of many crossings are rare; those of a few are sorted one insertion after another, which
// a general sort would do too, but through calls to move memory.
void SortCrossings(i16* crossings, i32 count) {
    if (count > 16) {
        std::sort(crossings, crossings + count);
        return;
    }
    for (i32 i = 1; i < count; ++i) {
        const i16 value = crossings[i];
        i32 at = i;
        for (; at > 0 && crossings[at - 1] > value; --at)
            crossings[at] = crossings[at - 1];
        crossings[at] = value;
    }
}

OneSpanLook WalkForOneWindingSpan(EdgeRow& row) {
    OneSpanLook look;
    i32 spans = 0;
    ForEachWindingSpan(row, [&](i32 start, i32 end) {
        ++spans;
        look.start = start;
        look.end = end;
    });
    look.answer = spans == 1 ? OneSpanAnswer::Yes : OneSpanAnswer::No;
    return look;
}

#if defined(__SSE2__)

namespace {

constexpr i32 kLookedAt = 8;

__m128i Smallest16(__m128i values) {
    values = _mm_min_epi16(values, _mm_shuffle_epi32(values, 0x4E));
    values = _mm_min_epi16(values, _mm_shuffle_epi32(values, 0xB1));
    return _mm_min_epi16(values, _mm_shufflelo_epi16(values, 0xB1));
}

__m128i Largest16(__m128i values) {
    values = _mm_max_epi16(values, _mm_shuffle_epi32(values, 0x4E));
    values = _mm_max_epi16(values, _mm_shuffle_epi32(values, 0xB1));
    return _mm_max_epi16(values, _mm_shufflelo_epi16(values, 0xB1));
}

// The sum of the 32-bit lanes.
i32 Sum32(__m128i values) {
    values = _mm_add_epi32(values, _mm_shuffle_epi32(values, 0x4E));
    return _mm_cvtsi128_si32(_mm_add_epi32(values, _mm_shuffle_epi32(values, 0xB1)));
}

// For each crossing, the sum of the weights of the first `lanes` crossings right of it. Each
// 16-bit lane is doubled into a 32-bit one, so that one shuffle spreads it over all lanes.
template <int lanes>
__m128i WeightsRightOf(__m128i places, __m128i weights) {
    const __m128i placePairs[2] = {_mm_unpacklo_epi16(places, places),
                                   _mm_unpackhi_epi16(places, places)};
    const __m128i weightPairs[2] = {_mm_unpacklo_epi16(weights, weights),
                                    _mm_unpackhi_epi16(weights, weights)};
    __m128i sums = _mm_setzero_si128();
    const auto addLane = [&]<int lane>() {
        constexpr int pick = (lane % 4) * 0x55;
        const __m128i place = _mm_shuffle_epi32(placePairs[lane / 4], pick);
        const __m128i weight = _mm_shuffle_epi32(weightPairs[lane / 4], pick);
        sums = _mm_add_epi16(sums, _mm_and_si128(weight, _mm_cmpgt_epi16(place, places)));
    };
    [&]<int... lane>(std::integer_sequence<int, lane...>) {
        (addLane.template operator()<lane>(), ...);
    }
    (std::make_integer_sequence<int, lanes>{});
    return sums;
}

}  // namespace

// With no two crossings at one place, sorted, the walk's winding after each crossing is the sum
// of the steps of those not right of it; it gives one span exactly when that sum is 0 after the
// rightmost crossing alone, and the span then runs from the leftmost to the rightmost. The sum
// is taken for every crossing at once, as the total (0, the row being balanced) less the steps
// of those right of it: no sort, no branch on the crossings. Each crossing weighs its step plus
// 16, so that the same sum tells how many crossings lie right of it, below the steps' at most
// 7 either way: a whole row's counts add up to 0 + 1 + .. + (count - 1) only when no two
// crossings share a place.
OneSpanLook LookForOneWindingSpan(const EdgeRow& row) {
    const i32 count = row.count;
    if (count < 3 || count > kLookedAt || row.capacity < kLookedAt) return {};
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i valid = _mm_cmpgt_epi16(_mm_set1_epi16(static_cast<i16>(count)), lanes);
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.crossings));
    const __m128i one = _mm_set1_epi16(1);
    // Packed crossings halved keep the order of their x; lanes past the count are right of all
    // and weigh nothing.
    const __m128i places = _mm_or_si128(_mm_and_si128(valid, _mm_srai_epi16(packed, 1)),
                                        _mm_andnot_si128(valid, _mm_set1_epi16(0x7FFF)));
    const __m128i weights = _mm_and_si128(
        valid, _mm_add_epi16(_mm_slli_epi16(_mm_and_si128(packed, one), 1), _mm_set1_epi16(15)));
    const __m128i right = count <= 4 ? WeightsRightOf<4>(places, weights)
                                     : WeightsRightOf<kLookedAt>(places, weights);
    const __m128i rightCounts = _mm_srai_epi16(_mm_add_epi16(right, _mm_set1_epi16(8)), 4);
    // The counts right of each crossing by 256 and the weights, summed at once: 16 a crossing
    // when as many go down as up.
    const i32 sums =
        Sum32(_mm_madd_epi16(_mm_add_epi16(_mm_slli_epi16(rightCounts, 8), weights), one));
    if (sums != (count * (count - 1) / 2) * 256 + 16 * count) return {};
    // Only the rightmost crossing has no step right of it: the winding comes back to 0 there.
    const __m128i closes =
        _mm_cmpeq_epi16(_mm_and_si128(right, _mm_set1_epi16(15)), _mm_setzero_si128());
    const u32 closing = static_cast<u32>(_mm_movemask_epi8(_mm_and_si128(valid, closes))) & 0x5555;
    if ((closing & (closing - 1)) != 0) return {OneSpanAnswer::No};
    // A packed crossing halved is its x less 16383.
    const i32 leftmost = static_cast<i16>(_mm_cvtsi128_si32(Smallest16(places)));
    const __m128i outside = _mm_andnot_si128(valid, _mm_set1_epi16(-32768));
    const i32 rightmost = static_cast<i16>(
        _mm_cvtsi128_si32(Largest16(_mm_or_si128(_mm_and_si128(valid, places), outside))));
    return {OneSpanAnswer::Yes, leftmost + 16383, rightmost + 16383};
}

#else

OneSpanLook LookForOneWindingSpan(const EdgeRow&) {
    return {};
}

#endif

}  // namespace mv
