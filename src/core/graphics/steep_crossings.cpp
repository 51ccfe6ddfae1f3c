#include "core/graphics/steep_crossings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mv {

// Each quotient is exact from doubles, without dividing, so that rows are taken two at a time.
// For n = numerator + i step = q divisor + m, 0 <= m < divisor, (n + 1/2) / divisor lies at
// least 1 / (2 divisor) inside (q, q + 1). It is computed as (i step + numerator + 1/2) x r, r
// the double nearest 1 / divisor: i, i step and the sum are whole or halves below 2^51, exact in
// a double, so only r and the last product are rounded, each by a factor within 1 +- 2^-53. The
// result is then off by less than (n + 1/2) / divisor x 2^-51.9, which is below 1 / (2 divisor)
// for n below 2^50: it lies in (q, q + 1) and truncates to q.
void StoreSteepCrossings(i16* out, i32 count, i32 x, bool leftward, u64 numerator, u64 step,
                         u64 divisor) {
    const double start = static_cast<double>(numerator) + 0.5;
    const auto stepped = static_cast<double>(step);
    const double reciprocal = 1.0 / static_cast<double>(divisor);
    const i32 sign = leftward ? -1 : 0;
    i32 i = 0;
#if defined(__SSE2__)
    const __m128d starts = _mm_set1_pd(start);
    const __m128d steps = _mm_set1_pd(stepped);
    const __m128d reciprocals = _mm_set1_pd(reciprocal);
    const __m128i signs = _mm_set1_epi32(sign);
    const __m128i xs = _mm_set1_epi32(x);
    __m128i index = _mm_setr_epi32(0, 1, 2, 3);
    for (; i + 4 <= count; i += 4) {
        const __m128d low = _mm_cvtepi32_pd(index);
        const __m128d high = _mm_cvtepi32_pd(_mm_shuffle_epi32(index, 0xEE));
        const __m128i q = _mm_unpacklo_epi64(
            _mm_cvttpd_epi32(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(low, steps), starts), reciprocals)),
            _mm_cvttpd_epi32(_mm_mul_pd(_mm_add_pd(_mm_mul_pd(high, steps), starts), reciprocals)));
        const __m128i crossings = _mm_add_epi32(_mm_sub_epi32(_mm_xor_si128(q, signs), signs), xs);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i),
                         _mm_packs_epi32(crossings, crossings));
        index = _mm_add_epi32(index, _mm_set1_epi32(4));
    }
#endif
    for (; i < count; ++i) {
        const auto q = static_cast<i32>((static_cast<double>(i) * stepped + start) * reciprocal);
        out[i] = static_cast<i16>(x + ((q ^ sign) - sign));
    }
}

}  // namespace mv
