#include "ui/menus/arrow_navigation.h"

#include <algorithm>
#include <vector>

#include "platform/window/window_message.h"

namespace mv {
namespace {

bool IsEmptyRect(const platform::Rect& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Whether `candidate` shares some of the reference's extent across the key's direction.
bool OverlapsAcross(const platform::Rect& candidate, const platform::Rect& reference, u32 key) {
    if (key == platform::key::kLeft || key == platform::key::kRight)
        return candidate.top < reference.bottom && candidate.bottom > reference.top;
    return candidate.left < reference.right && candidate.right > reference.left;
}

// How far ahead of the reference the candidate lies in the key's direction; negative behind.
i64 DistanceAhead(const platform::Rect& candidate, const platform::Rect& reference, u32 key) {
    switch (key) {
        case platform::key::kLeft:
            return i64{reference.right} - candidate.right;
        case platform::key::kUp:
            return i64{reference.bottom} - candidate.bottom;
        case platform::key::kRight:
            return i64{candidate.left} - reference.left;
        default:
            return i64{candidate.top} - reference.top;
    }
}

}  // namespace

std::optional<platform::Rect> ArrowKeyTarget(std::span<const platform::Rect> candidates,
                                             const platform::Rect& reference, u32 key) {
    if (key < platform::key::kLeft || key > platform::key::kDown) return std::nullopt;
    std::vector<platform::Rect> left(candidates.begin(), candidates.end());
    const auto own = std::find(left.begin(), left.end(), reference);
    if (own != left.end()) left.erase(own);
    std::erase_if(left, [&](const platform::Rect& candidate) {
        return candidate == reference || IsEmptyRect(candidate) ||
               !OverlapsAcross(candidate, reference, key);
    });
    if (left.empty()) return std::nullopt;
    platform::Rect best = left.front();
    i64 bestDistance = DistanceAhead(best, reference, key);
    for (std::size_t i = 1; i < left.size(); ++i) {
        const i64 distance = DistanceAhead(left[i], reference, key);
        const bool ahead = distance >= 0;
        const bool bestAhead = bestDistance >= 0;
        if ((ahead && !bestAhead) || (ahead == bestAhead && distance < bestDistance)) {
            best = left[i];
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace mv
