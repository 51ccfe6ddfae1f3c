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

}  // namespace mv::platform
