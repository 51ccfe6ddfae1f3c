#pragma once

#include <span>

#include "core/map/context/presentation.h"
#include "core/map/geometry/points.h"

namespace mv {

// Hands `draw` each part of a feature's points: all of them when there are no part sizes, else
// each part in turn (its points in bits 0..22 of its size, the parts following one another). A
// part that would reach past the points ends the walk.
template <typename Point, typename Draw>
void ForEachPart(std::span<const Point> points, std::span<const u32> partSizes, Draw&& draw) {
    if (partSizes.empty()) {
        draw(points);
        return;
    }
    std::size_t start = 0;
    for (const u32 size : partSizes) {
        const std::size_t count = size & kPartPointsMask;
        if (count > points.size() - start) return;
        draw(points.subspan(start, count));
        start += count;
    }
}

}  // namespace mv
