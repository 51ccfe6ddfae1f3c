#include "core/map/support/binary_search.h"

#include <cstddef>
#include <cstring>

namespace mv {
namespace {

i32 Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

const void* BinarySearch(const void* key, const void* base, u32 count, u32 elementSize,
                         SearchComparator compare) {
    if (count == 0 || base == nullptr || compare == nullptr) return nullptr;
    const auto* bytes = static_cast<const std::byte*>(base);
    const auto at = [&](u32 index) { return bytes + std::size_t{index} * elementSize; };

    u32 lo = 0;
    u32 hi = count - 1;
    for (;;) {
        const u32 mid = lo + (hi - lo) / 2;
        const i32 order = compare(key, at(mid));
        if (order == 0) return at(mid);
        if (order < 0) {
            hi = mid;
        } else {
            lo = mid;
        }
        if (hi == lo) return nullptr;
        // Two left: the one not just compared is the last candidate.
        if (hi - lo == 1) {
            const void* last = at(order < 0 ? lo : hi);
            return compare(key, last) == 0 ? last : nullptr;
        }
    }
}

i32 CompareBytes8(const void* a, const void* b) {
    return Sign(std::memcmp(a, b, 8));
}

i32 CompareInt(const void* a, const void* b) {
    i32 x = 0;
    i32 y = 0;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return (x > y) - (x < y);
}

}  // namespace mv
