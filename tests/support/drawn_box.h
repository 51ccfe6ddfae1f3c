#pragma once

#include <algorithm>
#include <optional>

#include "platform/draw/device_context.h"

namespace mv::test {

// The smallest rectangle (right and bottom inclusive) of rows `top` to `bottom` (exclusive) and
// columns 0 to `width` (exclusive) that holds every pixel `isBlank` turns down; none when it
// takes them all.
template <typename IsBlank>
std::optional<platform::Rect> DrawnBoxOfRows(i32 width, i32 top, i32 bottom, IsBlank&& isBlank) {
    std::optional<platform::Rect> box;
    for (i32 y = top; y < bottom; ++y) {
        for (i32 x = 0; x < width; ++x) {
            if (isBlank(x, y)) continue;
            if (!box) box = platform::Rect{x, y, x, y};
            box->left = std::min(box->left, x);
            box->top = std::min(box->top, y);
            box->right = std::max(box->right, x);
            box->bottom = std::max(box->bottom, y);
        }
    }
    return box;
}

}  // namespace mv::test
