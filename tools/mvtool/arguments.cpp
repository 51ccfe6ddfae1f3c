#include "arguments.h"

#include <charconv>
#include <cmath>

namespace mv::tool {

std::string_view Arguments::Take() {
    if (Done()) throw UsageError{"missing argument"};
    return words_[next_++];
}

std::string_view Arguments::TakeValue(std::string_view option) {
    if (Done()) throw UsageError{std::string(option) + " needs a value"};
    return Take();
}

f64 ParseNumber(std::string_view text, std::string_view what) {
    f64 value = 0.0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size() ||
        !std::isfinite(value)) {
        throw UsageError{"bad " + std::string(what) + ": '" + std::string(text) + "'"};
    }
    return value;
}

u32 ParseWholeNumber(std::string_view text, std::string_view what, u32 least, u32 most) {
    const f64 value = ParseNumber(text, what);
    if (value < least || value > most || value != std::floor(value)) {
        throw UsageError{std::string(what) + " takes a whole number of " + std::to_string(least) +
                         " to " + std::to_string(most)};
    }
    return static_cast<u32>(value);
}

std::pair<f64, f64> ParsePair(std::string_view text, char separator, std::string_view what) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) {
        throw UsageError{"bad " + std::string(what) + ": '" + std::string(text) + "'"};
    }
    return {ParseNumber(text.substr(0, at), what), ParseNumber(text.substr(at + 1), what)};
}

}  // namespace mv::tool
