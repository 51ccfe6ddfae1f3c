#pragma once

#include <optional>
#include <span>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

// Where an arrow key moves the focus among the rectangles of a menu: from `reference`, the
// nearest candidate ahead in the key's direction that overlaps it across that direction, or
// with none ahead the farthest behind (the move wraps round the row or column). The first
// candidate equal to the reference is the reference's own place and is never chosen, nor is an
// empty one. None when nothing qualifies or the key is no arrow.
std::optional<platform::Rect> ArrowKeyTarget(std::span<const platform::Rect> candidates,
                                             const platform::Rect& reference, u32 key);

}  // namespace mv
