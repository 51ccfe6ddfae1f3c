#pragma once

#include "platform/int_types.h"

namespace mv {

// Three-way comparison of a search key against an array element: negative when the key sorts
// before the element, 0 when they match, positive after.
using SearchComparator = i32 (*)(const void* key, const void* element);

// Finds an element matching `key` in `base`, an array of `count` elements of `elementSize`
// bytes sorted by `compare`; null when none matches. Any matching element may be returned
// when several do.
const void* BinarySearch(const void* key, const void* base, u32 count, u32 elementSize,
                         SearchComparator compare);

// The first 8 bytes of a and b compared as memcmp does; -1, 0 or 1.
i32 CompareBytes8(const void* a, const void* b);

// The i32 values at a and b (any alignment) compared; -1, 0 or 1.
i32 CompareInt(const void* a, const void* b);

}  // namespace mv
