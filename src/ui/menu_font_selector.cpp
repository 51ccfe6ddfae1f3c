#include "ui/menu_font_selector.h"

#include <algorithm>
#include <limits>

#include "platform/device_caps.h"

namespace mv {

MenuFontSelector::MenuFontSelector(platform::HDC dc, i32 points) : dc_(dc) {
    if (dc_ == nullptr) return;
    previous_ = dc_->SelectFont(platform::CreateFont(
        u"Tahoma", FontHeight(points, platform::GetDeviceCaps(dc_, platform::kLogPixelsY))));
}

MenuFontSelector::~MenuFontSelector() {
    if (dc_ != nullptr) dc_->SelectFont(previous_);
}

i32 MenuFontSelector::FontHeight(i32 points, i32 dpi) {
    constexpr i64 kPointsPerInch = 72;
    const i64 height = -(i64{dpi} * points) / kPointsPerInch;
    return static_cast<i32>(
        std::clamp<i64>(height, std::numeric_limits<i32>::min(), std::numeric_limits<i32>::max()));
}

}  // namespace mv
