#pragma once

#include <string>
#include <string_view>

#include "platform/int_types.h"

namespace mv {

// Reads the fields of an 8-bit text line the way the C library's scanners do: white space before
// a field is skipped, and a number takes the longest prefix that reads as one. Unlike them it
// ignores the locale, never overruns a buffer and saturates numbers that do not fit.
class FieldScanner {
public:
    explicit FieldScanner(std::string_view text) : rest_(text) {}

    bool Int(i32& value);
    bool Double(f64& value);
    // A run of non-blank characters; only its first `maxLength` characters are kept.
    bool Token(std::string& token, std::size_t maxLength);

    std::string_view Rest() const { return rest_; }

private:
    void SkipBlanks();

    std::string_view rest_;
};

// "atoi": the leading integer of a text, 0 when there is none.
i32 LeadingInt(std::string_view text);
// "atof": the leading number of a text, 0 when there is none.
f64 LeadingDouble(std::string_view text);

}  // namespace mv
