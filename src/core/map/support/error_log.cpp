#include "core/map/support/error_log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "core/map/support/date_time.h"
#include "platform/files/error_log_file.h"

namespace mv {

void ErrorLog(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    ErrorLogV(format, arguments);
    va_end(arguments);
}

void ErrorLogV(const char* format, std::va_list arguments) {
    if (format == nullptr) return;
    std::array<char, kMaxFormattedLogLine + 1> line{};
    const int written = std::vsnprintf(line.data(), line.size(), format, arguments);
    if (written < 0) return;
    const auto length = std::min(static_cast<std::size_t>(written), kMaxFormattedLogLine);
    platform::AppendErrorLogLine(std::string_view(line.data(), length));
}

void ErrorLogLine(std::string_view message) {
    platform::AppendErrorLogLine(message);
}

void ErrorLogTimeStamped(std::string_view message) {
    ErrorLogLine(FormatLocalTime().append(message));
}

}  // namespace mv
