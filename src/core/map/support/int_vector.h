#pragma once

#include "core/map/support/owned_block.h"
#include "platform/int_types.h"

namespace mv {

// A growable array of u32. The array always has room for `count` rounded up to a multiple of 4.
struct IntVector {
    static constexpr u16 kMaxCount = 0xFFFF;

    u16 count = 0;
    OwnedBlock<u32> values;

    // Empty, without an array.
    void Init();
    // Frees the array; the vector is then empty.
    void Free();
    // Appends `value`; false when memory ran out (the vector is then empty, its values lost) or
    // when it already holds kMaxCount values (the vector is then unchanged).
    bool Push(u32 value);
};

}  // namespace mv
