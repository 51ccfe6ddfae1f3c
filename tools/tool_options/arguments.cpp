#include "arguments.h"

#include <charconv>
#include <cstdio>

namespace mv::tool {
namespace {

std::string NumberText(f64 value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

[[noreturn]] void ThrowBad(std::string_view what, std::string_view text) {
    throw UsageError{"bad " + std::string(what) + ": '" + std::string(text) + "'"};
}

}  // namespace

std::string_view Arguments::Take() {
    if (Done()) throw UsageError{"missing argument"};
    return words_[next_++];
}

std::string_view Arguments::TakeValue(std::string_view option) {
    if (Done()) throw UsageError{std::string(option) + " needs a value"};
    return Take();
}

f64 ParseFiniteNumber(std::string_view text, std::string_view what) {
    f64 value = 0.0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || rest != text.data() + text.size() ||
        !std::isfinite(value)) {
        ThrowBad(what, text);
    }
    return value;
}

void ThrowUnexpected(std::string_view word) {
    throw UsageError{"unexpected argument '" + std::string(word) + "'"};
}

void ThrowUnknownOption(std::string_view option) {
    throw UsageError{"unknown option '" + std::string(option) + "'"};
}

void ThrowOutOfRange(std::string_view what, f64 least, f64 most, bool whole) {
    throw UsageError{std::string(what) + " takes " + (whole ? "a whole number of " : "") +
                     NumberText(least) + " to " + NumberText(most)};
}

std::pair<std::string_view, std::string_view> SplitPair(std::string_view text, char separator,
                                                        std::string_view what) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) ThrowBad(what, text);
    return {text.substr(0, at), text.substr(at + 1)};
}

std::pair<f64, f64> ParseLatLon(std::string_view text, std::string_view what) {
    const auto [latitude, longitude] = SplitPair(text, ',', what);
    return {ParseNumber(latitude, std::string(what) + " latitude", -kLatitudeLimit, kLatitudeLimit),
            ParseNumber(longitude, std::string(what) + " longitude", -kLongitudeLimit,
                        kLongitudeLimit)};
}

}  // namespace mv::tool
