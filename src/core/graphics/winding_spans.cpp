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

// Each lane's partner `distance` lanes away (1, 2 or 4): lanes swapped by pairs, by pairs of
// pairs or by halves.
template <int distance>
__m128i Partners(__m128i values) {
    if constexpr (distance == 1) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(values, 0xB1), 0xB1);
    } else if constexpr (distance == 2) {
        return _mm_shuffle_epi32(values, 0xB1);
    } else {
        return _mm_shuffle_epi32(values, 0x4E);
    }
}

// One step of the bitonic sort of eight lanes: each lane and its partner `distance` away are put
// in order, rising within blocks of `block` lanes whose index has bit `block` clear, falling in
// the others. A lane keeps the larger of the two where exactly one of its bits `distance` and
// `block` is set.
template <int block, int distance>
__m128i OrderPartners(__m128i values) {
    const __m128i partners = Partners<distance>(values);
    constexpr auto keepsLarger = [](int lane) {
        return ((lane & distance) != 0) != ((lane & block) != 0) ? -1 : 0;
    };
    const __m128i mask =
        _mm_setr_epi16(keepsLarger(0), keepsLarger(1), keepsLarger(2), keepsLarger(3),
                       keepsLarger(4), keepsLarger(5), keepsLarger(6), keepsLarger(7));
    // Of two values, the smaller with both flipped is the larger.
    return _mm_xor_si128(_mm_min_epi16(values, partners),
                         _mm_and_si128(mask, _mm_xor_si128(values, partners)));
}

// The eight lanes in rising order, by a bitonic network of six steps.
__m128i SortEight(__m128i values) {
    values = OrderPartners<2, 1>(values);
    values = OrderPartners<4, 2>(values);
    values = OrderPartners<4, 1>(values);
    values = OrderPartners<8, 4>(values);
    values = OrderPartners<8, 2>(values);
    return OrderPartners<8, 1>(values);
}

}  // namespace

// Sorted in one register, the walk's winding after each crossing is the sum of the steps up to
// it, summed in all lanes at once: the row has one span exactly when that sum first comes back to
// 0 at its last crossing, and the span runs from the first crossing to the last. Crossings that
// lie at one place the same way round are walked alike in either order; two at one place going
// opposite ways are left to the walk, which orders them by the winding.
OneSpanLook LookForOneWindingSpan(const EdgeRow& row) {
    const i32 count = row.count;
    if (count < 3 || count > kLookedAt || row.crossings.size() < static_cast<u32>(kLookedAt))
        return {};
    const __m128i lanes = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
    const __m128i valid = _mm_cmpgt_epi16(_mm_set1_epi16(static_cast<i16>(count)), lanes);
    const __m128i packed = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row.crossings.data()));
    // Lanes past the count take the largest value, which no packed crossing reaches: they sort
    // last, lie at no crossing's place and, going down, bring no balanced row's winding back to 0.
    const __m128i sorted = SortEight(_mm_or_si128(_mm_and_si128(valid, packed),
                                                  _mm_andnot_si128(valid, _mm_set1_epi16(0x7FFF))));
    const __m128i next = _mm_srli_si128(sorted, 2);
    const __m128i samePlace = _mm_cmpeq_epi16(_mm_srai_epi16(sorted, 1), _mm_srai_epi16(next, 1));
    const __m128i opposite = _mm_andnot_si128(_mm_cmpeq_epi16(sorted, next), samePlace);
    if (_mm_movemask_epi8(opposite) != 0) return {};
    // Steps of 1 down and -1 up, summed up to each lane.
    const __m128i one = _mm_set1_epi16(1);
    __m128i winding = _mm_sub_epi16(_mm_slli_epi16(_mm_and_si128(sorted, one), 1), one);
    winding = _mm_add_epi16(winding, _mm_slli_si128(winding, 2));
    winding = _mm_add_epi16(winding, _mm_slli_si128(winding, 4));
    winding = _mm_add_epi16(winding, _mm_slli_si128(winding, 8));
    const u32 closing =
        static_cast<u32>(_mm_movemask_epi8(_mm_cmpeq_epi16(winding, _mm_setzero_si128()))) & 0x5555;
    const u32 last = 1u << (2 * (count - 1));
    // More of one way than of the other: the winding does not come back to 0 at the end.
    if ((closing & last) == 0) return {};
    if (closing != last) return {OneSpanAnswer::No};
    alignas(16) i16 inOrder[kLookedAt];
    _mm_store_si128(reinterpret_cast<__m128i*>(inOrder), sorted);
    // A packed crossing halved is its x less 16383.
    const i32 first = inOrder[0] >> 1;
    const i32 end = inOrder[count - 1] >> 1;
    return {OneSpanAnswer::Yes, first + 16383, end + 16383};
}

#else

OneSpanLook LookForOneWindingSpan(const EdgeRow&) {
    return {};
}

#endif

}  // namespace mv
