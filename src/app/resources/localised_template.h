#pragma once

#include <span>
#include <string_view>

#include "platform/widgets/dialog_template.h"

namespace mv {

// A control of a dialog template with its English and Russian texts side by side.
struct LocalisedControl {
    platform::DialogControl::Kind kind;
    u32 id;
    platform::Rect rect;
    std::u16string_view english;
    std::u16string_view russian;
};

// The template `id` of `size` with `controls` in one language.
platform::DialogTemplate MakeLocalisedTemplate(u32 id, std::u16string_view caption,
                                               platform::Size size,
                                               std::span<const LocalisedControl> controls,
                                               bool russian);

}  // namespace mv
