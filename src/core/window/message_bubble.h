#pragma once

#include <string_view>

#include "core/map/context/context.h"
#include "platform/draw/colour_ref.h"
#include "platform/draw/device_context.h"
#include "platform/int_types.h"

namespace mv {

// A one-line progress text in a framed bubble of the background colour, centred a quarter down
// `view`, in black 10-point `face` (`pixelsPerMillimetre` sizes it). Nothing without a device
// context or a text.
void DrawMessageBubble(platform::HDC dc, const ViewRect& view, f64 pixelsPerMillimetre,
                       platform::ColourRef background, std::u16string_view face,
                       std::u16string_view text);

}  // namespace mv
