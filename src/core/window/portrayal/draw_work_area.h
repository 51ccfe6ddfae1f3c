#pragma once

#include <array>

#include "platform/int_types.h"

namespace mv {

// The scratch that a frame lends to the renderers: a head of 80 values (five arrays of 16, one
// value per style) and, for each of the 16 styles of an object's style text, two buffers of 512
// bytes (256 UTF-16 units, 256 u16 values or 64 f64 values each).
struct DrawWorkArea {
    static constexpr std::size_t kStyles = 16;
    static constexpr std::size_t kBufferBytes = 512;

    struct alignas(8) Buffer {
        std::array<u8, kBufferBytes> bytes;
        char16_t* Text() { return reinterpret_cast<char16_t*>(bytes.data()); }
        u16* Codes() { return reinterpret_cast<u16*>(bytes.data()); }
        f64* Values() { return reinterpret_cast<f64*>(bytes.data()); }
    };

    std::array<f64, 80> head{};
    std::array<Buffer, kStyles> first{};
    std::array<Buffer, kStyles> second{};
};

}  // namespace mv
