#include "core/draw/label_box_buffer.h"

#include <algorithm>

#include "core/map/plane_geometry.h"

namespace mv {

bool LabelBoxBuffer::Fits(std::span<const IntPoint, 4> label) const {
    for (std::size_t i = 0; i + 1 < count_; i += 2) {
        const IntPoint a = points_[i];
        const IntPoint b = points_[i + 1];
        if (SegmentsIntersect(label[0], label[1], a, b) != 0 ||
            SegmentsIntersect(label[2], label[3], a, b) != 0) {
            return false;
        }
    }
    return true;
}

bool LabelBoxBuffer::Store(std::span<const IntPoint, 4> label) {
    if (count_ >= kStoreLimit) return false;
    std::copy(label.begin(), label.end(), points_.begin() + static_cast<std::ptrdiff_t>(count_));
    count_ += 4;
    return true;
}

LabelBoxBuffer& GetLabelBoxBuffer() {
    static LabelBoxBuffer buffer;
    return buffer;
}

}  // namespace mv
