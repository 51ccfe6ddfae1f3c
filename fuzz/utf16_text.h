#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The fuzzer's bytes as little-endian UTF-16 text, NUL units included; an odd last byte is left.
inline std::u16string Utf16Text(const std::uint8_t* data, std::size_t size) {
    std::u16string text(size / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);
    return text;
}
