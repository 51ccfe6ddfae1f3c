#include "core/window/portrayal/text_numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

#include "platform/text/text.h"

namespace mv {
namespace {

using platform::IsAsciiDigit;
using platform::IsAsciiSpace;

bool IsHexDigit(char16_t c) {
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

u32 DigitValue(char16_t c) {
    if (IsAsciiDigit(c)) return c - u'0';
    const char16_t lower = Lower(c);
    if (lower >= u'a' && lower <= u'z') return lower - u'a' + 10;
    return 36;
}

// Where the number proper begins: after white space and a sign.
std::size_t SkipSpaceAndSign(std::u16string_view text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && IsAsciiSpace(text[i]))
        ++i;
    negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    return i;
}

bool StartsWithWord(std::u16string_view text, std::u16string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (Lower(text[k]) != word[k]) return false;
    }
    return true;
}

// "(letters, digits and underscores)" after "nan", taken with it; 0 without the closing bracket.
std::size_t NanPayloadLength(std::u16string_view text) {
    if (text.empty() || text[0] != u'(') return 0;
    for (std::size_t k = 1; k < text.size(); ++k) {
        if (text[k] == u')') return k + 1;
        if (!(IsAsciiDigit(text[k]) || (Lower(text[k]) >= u'a' && Lower(text[k]) <= u'z') ||
              text[k] == u'_')) {
            return 0;
        }
    }
    return 0;
}

// "0x" followed by a hexadecimal digit (or, in a fraction, by a point and a digit).
bool StartsWithHexPrefix(std::u16string_view text, bool fraction) {
    if (text.size() < 3 || text[0] != u'0' || Lower(text[1]) != u'x') return false;
    if (IsHexDigit(text[2])) return true;
    return fraction && text[2] == u'.' && text.size() > 3 && IsHexDigit(text[3]);
}

// Digits with an optional point, at least one digit, then an exponent when digits follow its
// letter; how many units that takes, 0 without digits.
std::size_t ScanMantissa(std::u16string_view text, bool (*digit)(char16_t), char16_t exponent) {
    std::size_t k = 0;
    std::size_t digits = 0;
    for (; k < text.size() && digit(text[k]); ++k)
        ++digits;
    if (k < text.size() && text[k] == u'.') {
        for (++k; k < text.size() && digit(text[k]); ++k)
            ++digits;
    }
    if (digits == 0) return 0;
    if (k < text.size() && Lower(text[k]) == exponent) {
        std::size_t e = k + 1;
        if (e < text.size() && (text[e] == u'+' || text[e] == u'-')) ++e;
        if (e < text.size() && IsAsciiDigit(text[e])) {
            while (e < text.size() && IsAsciiDigit(text[e]))
                ++e;
            k = e;
        }
    }
    return k;
}

// The scanned units are all ASCII.
f64 Convert(std::u16string_view scanned, std::chars_format format) {
    std::string ascii(scanned.size(), '\0');
    std::transform(scanned.begin(), scanned.end(), ascii.begin(),
                   [](char16_t c) { return static_cast<char>(c); });
    f64 value = 0.0;
    const std::from_chars_result result =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), value, format);
    if (result.ec == std::errc::result_out_of_range) {
        // The sign has been taken off, so a minus belongs to the exponent: too small.
        return ascii.find('-') == std::string::npos ? std::numeric_limits<f64>::infinity() : 0.0;
    }
    return value;
}

}  // namespace

std::size_t ReadDecimal(std::u16string_view text, f64& value) {
    value = 0.0;
    bool negative = false;
    const std::size_t start = SkipSpaceAndSign(text, negative);
    const std::u16string_view rest = text.substr(start);
    std::size_t length = 0;
    f64 number = 0.0;
    if (StartsWithWord(rest, u"inf")) {
        number = std::numeric_limits<f64>::infinity();
        length = StartsWithWord(rest, u"infinity") ? 8 : 3;
    } else if (StartsWithWord(rest, u"nan")) {
        number = std::numeric_limits<f64>::quiet_NaN();
        length = 3 + NanPayloadLength(rest.substr(3));
    } else if (StartsWithHexPrefix(rest, true)) {
        const std::size_t digits = ScanMantissa(rest.substr(2), IsHexDigit, u'p');
        number = Convert(rest.substr(2, digits), std::chars_format::hex);
        length = 2 + digits;
    } else {
        length = ScanMantissa(rest, IsAsciiDigit, u'e');
        number = Convert(rest.substr(0, length), std::chars_format::general);
    }
    if (length == 0) return 0;
    value = negative ? -number : number;
    return start + length;
}

std::size_t ReadUnsigned(std::u16string_view text, u32 base, u32& value) {
    value = 0;
    if (base < 2 || base > 36) return 0;
    bool negative = false;
    std::size_t i = SkipSpaceAndSign(text, negative);
    if (base == 16 && StartsWithHexPrefix(text.substr(i), false)) i += 2;
    const std::size_t first = i;
    u64 number = 0;
    for (; i < text.size(); ++i) {
        const u32 digit = DigitValue(text[i]);
        if (digit >= base) break;
        number = std::min<u64>(number * base + digit, u64{1} << 32);
    }
    if (i == first) return 0;
    if (number > std::numeric_limits<u32>::max()) {
        value = std::numeric_limits<u32>::max();
    } else {
        value = negative ? 0u - static_cast<u32>(number) : static_cast<u32>(number);
    }
    return i;
}

}  // namespace mv
