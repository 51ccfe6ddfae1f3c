#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/int_types.h"

namespace mv::test {

// One style of a style text as the renderers read it: each key with its value as written; a
// pattern's steps ("dx", "dy") under their letter in upper case ('X', 'Y').
struct StyleFields {
    std::map<char16_t, std::u16string> values;

    bool Has(char16_t key) const { return values.contains(key); }
    f64 Number(char16_t key) const { return Numbers(key).at(0); }
    // The values of a list ("p", "s"), or the one value of a number.
    std::vector<f64> Numbers(char16_t key) const {
        std::vector<f64> numbers;
        const std::string text(values.at(key).begin(), values.at(key).end());
        for (const char* at = text.c_str();;) {
            char* end = nullptr;
            numbers.push_back(std::strtod(at, &end));
            if (*end != ':') return numbers;
            at = end + 1;
        }
    }
    // The size of an "f" field, after the font's name.
    f64 FontSize() const {
        const std::u16string& font = values.at(u'f');
        const std::string size(font.begin() + static_cast<std::ptrdiff_t>(font.find(u':')) + 1,
                               font.end());
        return std::strtod(size.c_str(), nullptr);
    }
    u32 Colour() const {
        const std::string text(values.at(u'r').begin(), values.at(u'r').end());
        return static_cast<u32>(std::strtoul(text.c_str(), nullptr, 16));
    }
};

namespace style_reading {

inline bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
inline bool IsHexDigit(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// The length of the decimal number at `at` ("-1.5", "120"), 0 when there is none.
inline std::size_t NumberLength(std::u16string_view text, std::size_t at) {
    std::size_t end = at;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+')) ++end;
    const std::size_t digits = end;
    while (end < text.size() && (IsDigit(text[end]) || text[end] == u'.'))
        ++end;
    return end > digits ? end - at : 0;
}

// The length of numbers joined by ':' at `at`, 0 when a number is missing.
inline std::size_t ListLength(std::u16string_view text, std::size_t at) {
    std::size_t end = at;
    for (;;) {
        const std::size_t length = NumberLength(text, end);
        if (length == 0) return 0;
        end += length;
        if (end >= text.size() || text[end] != u':') return end - at;
        ++end;
    }
}

// The length of the value of `key` at `at`; nothing for a key the map does not write, or a value
// the renderers would cut short.
inline std::optional<std::size_t> ValueLength(char16_t key, std::u16string_view text,
                                              std::size_t at) {
    std::size_t length = 0;
    switch (key) {
        case u'*':
            return 0;
        case u'r':
            while (at + length < text.size() && IsHexDigit(text[at + length]))
                ++length;
            break;
        case u'f': {
            const std::size_t colon = text.find(u':', at);
            if (colon == std::u16string_view::npos || colon == at) return std::nullopt;
            const std::size_t size = NumberLength(text, colon + 1);
            length = size == 0 ? 0 : colon + 1 + size - at;
            break;
        }
        case u's':
        case u'p':
            length = ListLength(text, at);
            break;
        case u'd': {
            // A pattern's steps: a letter ("x" across, any other down), then the list.
            const std::size_t list = at + 1 < text.size() ? ListLength(text, at + 1) : 0;
            length = list == 0 ? 0 : 1 + list;
            break;
        }
        case u'w':
        case u'x':
        case u'y':
            length = NumberLength(text, at);
            break;
        default:
            return std::nullopt;
    }
    if (length == 0) return std::nullopt;
    return length;
}

}  // namespace style_reading

// The styles of a style text, or nothing when the renderers would read it otherwise than it was
// meant: a text that does not begin with "#", a key the map does not write, a value they would cut
// short, or a field followed by anything but one space or the "#" of the next style (a
// renderer takes any character after a value as its separator, so a value followed directly by
// the next key loses that key).
inline std::optional<std::vector<StyleFields>> ReadStyles(std::u16string_view text) {
    using namespace style_reading;
    if (!text.starts_with(u'#')) return std::nullopt;
    std::vector<StyleFields> styles;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == u'#') {
            styles.emplace_back();
            ++at;
        }
        if (at >= text.size()) return std::nullopt;  // a style without fields
        const char16_t key = text[at++];
        const std::optional<std::size_t> length = ValueLength(key, text, at);
        if (!length) return std::nullopt;
        if (key == u'd') {
            // Apart from the keys of one letter: "dx300" is kept as 'X' with "300".
            const char16_t letter = text[at] >= u'a' && text[at] <= u'z'
                                        ? static_cast<char16_t>(text[at] - u'a' + u'A')
                                        : text[at];
            styles.back().values[letter] = std::u16string(text.substr(at + 1, *length - 1));
        } else {
            styles.back().values[key] = std::u16string(text.substr(at, *length));
        }
        at += *length;
        if (at < text.size() && text[at] != u'#') {
            if (text[at] != u' ' || at + 1 == text.size() || text[at + 1] == u'#') {
                return std::nullopt;
            }
            ++at;
        }
    }
    return styles;
}

}  // namespace mv::test
