#include "core/window/portrayal/label_box_buffer.h"

#include <algorithm>

#include "core/window/portrayal/label_box.h"

namespace mv {

bool LabelBoxBuffer::Fits(std::span<const IntPoint, 4> label) const {
    for (std::size_t i = 0; i + 4 <= count_; i += 4) {
        if (LabelBoxesOverlap(label, std::span<const IntPoint, 4>(points_.data() + i, 4))) {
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
