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

#if defined(__SSE2__)

namespace {

constexpr i32 kLookedAt = 8;

// Lane `lane` of eight 16-bit lanes in all of them.
template <int lane>
__m128i Broadcast16(__m128i values) {
    constexpr int pick = (lane % 4) * 0x55;
    if constexpr (lane < 4) {
        const __m128i low = _mm_shufflelo_epi16(values, pick);
        return _mm_unpacklo_epi64(low, low);
    } else {
        const __m128i high = _mm_shufflehi_epi16(values, pick);
        return _mm_unpackhi_epi64(high, high);
    }
}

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

// For each of the first `lanes` crossings, the steps of all the crossings right of it added to
// `rightSteps`, and 1 to `samePlace` for each crossing at its place.
template <int lanes>
void CompareWithLanes(__m128i places, __m128i steps, __m128i& rightSteps, __m128i& samePlace) {
    const auto compareWith = [&]<int lane>() {
        const __m128i place = Broadcast16<lane>(places);
        rightSteps = _mm_add_epi16(
            rightSteps, _mm_and_si128(Broadcast16<lane>(steps), _mm_cmpgt_epi16(place, places)));
        samePlace = _mm_sub_epi16(samePlace, _mm_cmpeq_epi16(place, places));
    };
    [&]<int... lane>(std::integer_sequence<int, lane...>) {
        (compareWith.template operator()<lane>(), ...);
    }
    (std::make_integer_sequence<int, lanes>{});
}

}  // namespace

// With no two crossings at one place, sorted, the walk's winding after each crossing is the sum
// of the steps of those not right of it; it gives one span exactly when that sum is 0 after the
// rightmost crossing alone, and the span then runs from the leftmost to the rightmost. The sum
// is taken for every crossing at once, as the total (0, the row being balanced) less the steps
// of those right of it: no sort, no branch on the crossings.
OneSpanLook LookForOneWindingSpan(const EdgeRow& row) {
    const i32 count = row.count;
    if (count < 3 || count > kLookedAt || row.capacity < kLookedAt) return {};
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i valid = _mm_cmpgt_epi16(_mm_set1_epi16(static_cast<i16>(count)), lanes);
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.crossings));
    const __m128i one = _mm_set1_epi16(1);
    // Packed crossings halved keep the order of their x; lanes past the count are right of all.
    const __m128i places = _mm_or_si128(_mm_and_si128(valid, _mm_srai_epi16(packed, 1)),
                                        _mm_andnot_si128(valid, _mm_set1_epi16(0x7FFF)));
    const __m128i steps =
        _mm_and_si128(valid, _mm_sub_epi16(_mm_slli_epi16(_mm_and_si128(packed, one), 1), one));
    __m128i rightSteps = _mm_setzero_si128();
    __m128i samePlace = _mm_setzero_si128();
    // Lanes past the count add nothing: rows of four or fewer crossings compare with four lanes.
    if (count <= 4) {
        CompareWithLanes<4>(places, steps, rightSteps, samePlace);
    } else {
        CompareWithLanes<kLookedAt>(places, steps, rightSteps, samePlace);
    }
    // Each crossing at its own place, as many down as up.
    const __m128i total = _mm_madd_epi16(steps, one);
    const __m128i sum = _mm_add_epi32(total, _mm_shuffle_epi32(total, 0x4E));
    if (_mm_cvtsi128_si32(_mm_add_epi32(sum, _mm_shuffle_epi32(sum, 0xB1))) != 0 ||
        _mm_movemask_epi8(_mm_andnot_si128(_mm_cmpeq_epi16(samePlace, one), valid)) != 0) {
        return {};
    }
    // Only the rightmost crossing has no step right of it: the winding comes back to 0 there.
    const __m128i closes = _mm_cmpeq_epi16(rightSteps, _mm_setzero_si128());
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
