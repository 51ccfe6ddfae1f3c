#include "ui/menus/menu_font_selector.h"

#include <algorithm>
#include <limits>

#include "platform/draw/device_caps.h"
#include "ui/menus/ui_scale.h"

namespace mv {

namespace {

constexpr std::u16string_view kMenuFace = u"Tahoma";

}  // namespace

MenuFontSelector::MenuFontSelector(platform::HDC dc, i32 points)
    : MenuFontSelector(
          dc, dc == nullptr ? platform::Font{}
              : points == 0 ? DefaultSize()
                            : platform::CreateFont(
                                  kMenuFace, FontHeight(points, platform::GetDeviceCaps(
                                                                    dc, platform::kLogPixelsY)))) {}

platform::Font MenuFontSelector::DefaultSize() {
    // The default size is the mapper's on the screen the menus were laid out for, and grows
    // with the screen as the menus' cells and icons do: a key's label keeps its share of the key.
    return platform::CreateFont(kMenuFace,
                                -std::max(1, RoundDouble(platform::kDefaultFontEm * GetUiScale())));
}

MenuFontSelector MenuFontSelector::OfPixels(platform::HDC dc, i32 pixels) {
    return MenuFontSelector(dc, platform::CreateFont(kMenuFace, -std::max(pixels, 1)));
}

MenuFontSelector::MenuFontSelector(platform::HDC dc, const platform::Font& font) : dc_(dc) {
    if (dc_ != nullptr) previous_ = dc_->SelectFont(font);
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
