#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv::platform {

// Text inside the program is UTF-16 (`char16_t`), as on the device; these are the few
// conversions and C-string helpers the engine needs around it.

// White space and digits as the C locale has them, whatever locale the process runs in.
inline bool IsAsciiSpace(char16_t unit) {
    return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}
inline bool IsAsciiDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}
// The value of a hexadecimal digit of either case; none for any other character.
constexpr std::optional<u8> HexDigitValue(char16_t unit) {
    if (unit >= u'0' && unit <= u'9') return static_cast<u8>(unit - u'0');
    if (unit >= u'a' && unit <= u'f') return static_cast<u8>(unit - u'a' + 10);
    if (unit >= u'A' && unit <= u'F') return static_cast<u8>(unit - u'A' + 10);
    return std::nullopt;
}

inline bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The character at text[at], moving `at` past it: a surrogate pair is one character, an unpaired
// surrogate U+FFFD. `at` must lie inside the text.
char32_t DecodeUtf16(std::u16string_view text, std::size_t& at);

// Malformed input becomes U+FFFD, one for each maximal ill-formed subsequence.
std::u16string Utf8ToUtf16(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
// The length of the longest start of UTF-8 `text` of at most `limit` bytes that cuts no
// character in two.
std::size_t Utf8CutLength(std::string_view text, std::size_t limit);
// Appends `unit` as the escape "\\uXXXX" (four upper-case hexadecimal digits).
void AppendUnicodeEscape(std::string& out, char16_t unit);
// `text` as the trace shows a text: double-quoted UTF-8 with '"', '\' and the line and tab
// controls escaped as in C, other controls as \uXXXX.
std::string QuotedUtf8(std::u16string_view text);

// Units before the terminator of a zero-terminated string; 0 for a null pointer.
std::size_t TextLength(const char16_t* text);

// Copies zero-terminated `text` (null: empty) into `buffer` of `capacity` units, cutting it short
// when it does not fit; the result is terminated whenever capacity > 0. Returns the units copied,
// without the terminator.
std::size_t CopyText(char16_t* buffer, std::size_t capacity, const char16_t* text);

// Orders two strings unit by unit with the ASCII letters folded to lower case: < 0, 0 or > 0.
i32 CompareIgnoringAsciiCase(std::u16string_view a, std::u16string_view b);

}  // namespace mv::platform
