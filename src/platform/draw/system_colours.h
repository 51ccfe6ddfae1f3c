#pragma once

#include "platform/draw/colour_ref.h"

namespace mv::platform {

// GetSysColor's indices that the program asks for.
inline constexpr i32 kColourActiveCaption = 2;
inline constexpr i32 kColourButtonFace = 15;

// The device's colours for parts of its windows; the user cannot change them here, so they are
// fixed: the dialogs' caption band and the face of their buttons. Black for any other index.
constexpr ColourRef GetSysColor(i32 index) {
    switch (index) {
        case kColourActiveCaption:
            return RgbColour(0, 51, 153);
        case kColourButtonFace:
            return RgbColour(224, 224, 224);
        default:
            return RgbColour(0, 0, 0);
    }
}

}  // namespace mv::platform
