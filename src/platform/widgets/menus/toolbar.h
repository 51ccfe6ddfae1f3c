#pragma once

#include <span>

#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv::platform {

// One item of a toolbar resource: a button that sends `command` and shows image `image` of the
// toolbar's images, or a separator (command 0).
struct ToolbarItem {
    u32 command = 0;
    i32 image = 0;
};

constexpr ToolbarItem ToolbarSeparator() {
    return {};
}
constexpr ToolbarItem ToolbarButton(u32 command, i32 image) {
    return {command, image};
}

// Draws image `image` of a toolbar's set into `square`, which is `imageSize` pixels each way.
using ToolbarImagePainter = void (*)(HDC dc, i32 image, const Rect& square);

struct ToolbarTemplate {
    i32 imageSize = 16;
    std::span<const ToolbarItem> items;
    ToolbarImagePainter paintImage = nullptr;
};

}  // namespace mv::platform
