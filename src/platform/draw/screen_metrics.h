#pragma once

#include "platform/int_types.h"

namespace mv::platform {

// Dots per inch of the screen: 96 unless $MARAVEL_DPI names another positive number.
i32 ScreenDpi();

// Screen pixels per millimetre, as the map's view projection uses them.
f64 ScreenPixelsPerMillimetre();

}  // namespace mv::platform
