#include "core/map/support/field_scanner.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "platform/text/text.h"

namespace mv {

void FieldScanner::SkipBlanks() {
    while (!rest_.empty() && platform::IsAsciiSpace(rest_.front()))
        rest_.remove_prefix(1);
}

bool FieldScanner::Int(i32& value) {
    SkipBlanks();
    std::size_t i = 0;
    const bool negative = i < rest_.size() && rest_[i] == '-';
    if (i < rest_.size() && (rest_[i] == '-' || rest_[i] == '+')) ++i;
    const std::size_t digits = i;
    i64 magnitude = 0;
    for (; i < rest_.size() && platform::IsAsciiDigit(rest_[i]); ++i) {
        // Saturates well past the i32 range; the final clamp keeps the sign.
        if (magnitude < (i64{1} << 40)) magnitude = magnitude * 10 + (rest_[i] - '0');
    }
    if (i == digits) return false;
    const i64 signedValue = negative ? -magnitude : magnitude;
    value = static_cast<i32>(std::clamp<i64>(signedValue, std::numeric_limits<i32>::min(),
                                             std::numeric_limits<i32>::max()));
    rest_.remove_prefix(i);
    return true;
}

bool FieldScanner::Double(f64& value) {
    SkipBlanks();
    std::string_view number = rest_;
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
        // from_chars takes no sign of its own: a second one is not a number.
        if (!number.empty() && (number.front() == '+' || number.front() == '-')) return false;
    }
    f64 magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (end == number.data()) return false;
    if (error == std::errc::result_out_of_range) {
        // Too large reads as infinity and too small as zero, as the C library does; only a
        // negative exponent makes a number too small.
        const std::string_view digits(number.data(), static_cast<std::size_t>(end - number.data()));
        const std::size_t exponent = digits.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < digits.size() &&
                          digits[exponent + 1] == '-';
        magnitude = tiny ? 0.0 : std::numeric_limits<f64>::infinity();
    }
    value = negative ? -magnitude : magnitude;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return true;
}

bool FieldScanner::Token(std::string& token, std::size_t maxLength) {
    SkipBlanks();
    std::size_t length = 0;
    while (length < rest_.size() && !platform::IsAsciiSpace(rest_[length]))
        ++length;
    if (length == 0) return false;
    token.assign(rest_.substr(0, std::min(length, maxLength)));
    rest_.remove_prefix(length);
    return true;
}

i32 LeadingInt(std::string_view text) {
    i32 value = 0;
    FieldScanner(text).Int(value);
    return value;
}

f64 LeadingDouble(std::string_view text) {
    f64 value = 0.0;
    FieldScanner(text).Double(value);
    return value;
}

}  // namespace mv
