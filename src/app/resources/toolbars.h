#pragma once

#include <array>
#include <optional>

#include "app/resources/string_table.h"
#include "platform/draw/device_context.h"
#include "platform/widgets/menus/toolbar.h"

namespace mv {

// The toolbar resources of the command bar: the same buttons with 16 x 16 images for small
// screens and with 32 x 32 images, grouped by separators, for large ones.
inline constexpr u32 kSmallToolbar = 128;
inline constexpr u32 kLargeToolbar = 136;

// The toolbar for a screen: the small one while the larger side is under 401 pixels.
u32 ToolbarForScreen(platform::Size screen);

// The toolbar resource `id`; none for an id no toolbar has.
std::optional<platform::ToolbarTemplate> LoadToolbarResource(u32 id);

// The captions of the tool buttons, in the order of the buttons.
inline constexpr std::array kToolButtonCaptions{
    StringPair{32777, 129}, StringPair{32778, 130},   StringPair{32798, 131},
    StringPair{32801, 133}, StringPair{32818, 32856}, StringPair{32802, 134},
};

}  // namespace mv
