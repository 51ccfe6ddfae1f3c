#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mv::test {

// "$BODY*HH" with the checksum of BODY.
inline std::string WithChecksum(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body)
        sum ^= static_cast<unsigned char>(c);
    char star[8];
    std::snprintf(star, sizeof star, "*%02X", sum);
    return "$" + std::string(body) + star;
}

inline std::u16string Wide(std::string_view text) {
    return {text.begin(), text.end()};
}

}  // namespace mv::test
