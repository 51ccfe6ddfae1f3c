#pragma once

#include <array>
#include <span>

#include "core/map/geometry/points.h"
#include "platform/int_types.h"

namespace mv {

// The boxes of the labels placed in this frame, for the collision test of the next ones. A
// label is stored as four points read as two segments (0-1 and 2-3). It remembers at most 127
// labels a frame; later labels that collide with none of those are still drawn, just not kept.
class LabelBoxBuffer {
public:
    static constexpr std::size_t kCapacity = 512;
    static constexpr std::size_t kStoreLimit = 508;

    void Clear() { count_ = 0; }
    std::size_t Count() const { return count_; }
    std::span<const IntPoint> Points() const { return {points_.data(), count_}; }

    // Whether a label overlaps no stored label: no diagonals cross and no boxes share area.
    bool Fits(std::span<const IntPoint, 4> label) const;
    // Remembers the label while there is room; false when the buffer is full.
    bool Store(std::span<const IntPoint, 4> label);

private:
    std::array<IntPoint, kCapacity> points_{};
    std::size_t count_ = 0;
};

// The one buffer the whole process shares, as labels of every cell collide with each other.
LabelBoxBuffer& GetLabelBoxBuffer();

}  // namespace mv
