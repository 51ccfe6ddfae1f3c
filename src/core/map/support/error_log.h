#pragma once

#include <cstdarg>
#include <cstddef>
#include <string_view>

namespace mv {

// Longest line that ErrorLog and ErrorLogV write; longer output is cut, never overflows.
inline constexpr std::size_t kMaxFormattedLogLine = 1023;

// Appends one printf-style line to the error log beside the program. `format` must be a
// literal: text that comes from elsewhere (paths, names, messages) goes in as an argument or
// through ErrorLogLine, so that a '%' in it is never taken for a conversion.
void ErrorLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ErrorLogV(const char* format, std::va_list arguments) __attribute__((format(printf, 1, 0)));

// Appends `message` to the error log exactly as it is.
void ErrorLogLine(std::string_view message);

// Appends the local time stamp followed by `message`, which by convention begins with " -- ":
// "14:05 03.11.2007 -- cannot stop Power thread".
void ErrorLogTimeStamped(std::string_view message);

}  // namespace mv
