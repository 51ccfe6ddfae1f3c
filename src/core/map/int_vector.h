#pragma once

#include "platform/int_types.h"

namespace mv {

// A growable array of u32 that engine records embed by value. It owns `values` but has no
// destructor: records live in raw engine blocks, so their owner calls Free. The array always
// has room for `count` rounded up to a multiple of 4.
struct IntVector {
    static constexpr u16 kMaxCount = 0xFFFF;

    u16 count = 0;
    u32* values = nullptr;

    // Empty, without an array; forgets any array held before.
    void Init();
    // Frees the array; the vector is then empty.
    void Free();
    // Appends `value`; false when memory ran out (the vector is then empty, its values lost) or
    // when it already holds kMaxCount values (the vector is then unchanged).
    bool Push(u32 value);
};

}  // namespace mv
