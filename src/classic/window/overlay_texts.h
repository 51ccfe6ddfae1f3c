#pragma once

#include <string>

namespace mv::classic {

// The texts the last frame wrote over the map: the scale ratio and the message line's lines
// joined by " | "; empty when it wrote none.
struct OverlayTexts {
    std::u16string scale;
    std::u16string message;
};

}  // namespace mv::classic
