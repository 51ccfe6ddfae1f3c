#pragma once

#include <algorithm>
#include <string_view>

namespace mv::platform {

// The line at the start of `text`, up to its line feed or the end; `text` moves on past the line
// feed. A CR before it stays in the line.
inline std::string_view TakeLine(std::string_view& text) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

// Passes over the UTF-8 byte-order mark that text editors put at the start of a file: whether
// `text` began with it.
inline bool SkipUtf8Mark(std::string_view& text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (!text.starts_with(kMark)) return false;
    text.remove_prefix(kMark.size());
    return true;
}

}  // namespace mv::platform
