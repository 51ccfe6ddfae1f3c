#include "core/window/scale_ratio_text.h"

#include <cstdio>
#include <string_view>

#include "core/map/geometry/rounding.h"

namespace mv {

std::u16string NumericScaleText(f64 scale) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", RoundToInt(scale));
    const std::string_view plain(digits, length > 0 ? static_cast<std::size_t>(length) : 0);
    std::u16string text = u"1 : ";
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i != 0 && (plain.size() - i) % 3 == 0) text += u' ';
        text += static_cast<char16_t>(plain[i]);
    }
    return text;
}

}  // namespace mv
