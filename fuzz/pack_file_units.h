#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The units of a pack file's bytes as the loader reads them: little-endian UTF-16 up to the
// first NUL unit.
inline std::vector<char16_t> PackFileUnits(const std::uint8_t* data, std::size_t size) {
    std::vector<char16_t> text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | data[i + 1] << 8);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}
