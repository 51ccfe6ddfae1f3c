#include "platform/draw/screen_metrics.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace mv::platform {

i32 ScreenDpi() {
    constexpr i32 kDefaultDpi = 96;
    const char* text = std::getenv("MARAVEL_DPI");
    if (text == nullptr) return kDefaultDpi;
    i32 dpi = 0;
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, dpi);
    return error == std::errc() && rest == end && dpi > 0 && dpi <= 2000 ? dpi : kDefaultDpi;
}

f64 ScreenPixelsPerMillimetre() {
    // A product, not a division by 25.4 (which differs in the last bit): every view of the
    // program takes its resolution from here, so that they all agree exactly.
    constexpr f64 kInchesPerMillimetre = 0.03937007874015748;
    return ScreenDpi() * kInchesPerMillimetre;
}

}  // namespace mv::platform
