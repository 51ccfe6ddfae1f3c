#pragma once

#include <span>
#include <string_view>

#include "platform/widgets/controls/dialog_template.h"

namespace mv {

// One control of a template kept in both languages.
struct BilingualControl {
    platform::DialogControl::Kind kind;
    u32 id;
    platform::Rect rect;
    std::u16string_view english;
    std::u16string_view russian;
    // platform::kStyleSorted, platform::kStyleNotify, platform::kStylePassword.
    u32 style = 0;
};

// The template `id` with its caption and its controls' texts in one language.
platform::DialogTemplate BilingualTemplate(u32 id, std::u16string_view caption, platform::Size size,
                                           std::span<const BilingualControl> controls,
                                           bool russian);

}  // namespace mv
