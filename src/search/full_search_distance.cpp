#include "search/full_search_distance.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace mv {

std::u16string WithinRowText(std::u16string_view format, i32 metres) {
    char number[32];
    if (metres < 1000) {
        std::snprintf(number, sizeof number, "%.1f", metres / 1000.0);
    } else {
        std::snprintf(number, sizeof number, "%d", static_cast<i32>(std::lround(metres / 1000.0)));
    }
    std::u16string row(format);
    const std::size_t at = row.find(u"%s");
    if (at != std::u16string::npos) {
        const std::string_view digits(number);
        row.replace(at, 2, std::u16string(digits.begin(), digits.end()));
    }
    return row;
}

i32 TypedSearchRadius(std::u16string_view text) {
    std::string ascii;
    for (const char16_t c : text) {
        if (c > 0x7F) break;
        ascii += static_cast<char>(c);
    }
    const std::size_t start = ascii.find_first_not_of(" \t");
    if (start == std::string::npos) return 0;
    f64 kilometres = 0.0;
    const auto [end, error] =
        std::from_chars(ascii.data() + start, ascii.data() + ascii.size(), kilometres);
    if (error != std::errc() || !std::isfinite(kilometres) || kilometres <= 0.0) return 0;
    const f64 metres = kilometres * 1000.0;
    if (metres >= kLargestSearchRadius) return kLargestSearchRadius;
    return static_cast<i32>(metres);
}

}  // namespace mv
