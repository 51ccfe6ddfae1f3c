#pragma once

#include "platform/int_types.h"

namespace mv {

// Added to the line entered when the restriction names the junction at the far end of a pair of
// lines that share both end points.
inline constexpr u32 kFarEndMark = 0x1000000;

// A turn that a restriction forbids: from the line travelled onto the line entered (with
// kFarEndMark where it applies). Pairs sort as their 8 little-endian bytes compare.
struct NoTurnPair {
    u32 from = 0;
    u32 to = 0;

    friend bool operator==(const NoTurnPair&, const NoTurnPair&) = default;
    friend bool operator<(const NoTurnPair& a, const NoTurnPair& b) { return Key(a) < Key(b); }

private:
    // The 8 little-endian bytes read as one big-endian number.
    static u64 Key(const NoTurnPair& pair) {
        return u64{__builtin_bswap32(pair.from)} << 32 | __builtin_bswap32(pair.to);
    }
};

}  // namespace mv
