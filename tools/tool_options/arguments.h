#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/int_types.h"

namespace mv::tool {

// A bad command line; main prints the message on one line and exits with status 2.
struct UsageError {
    std::string message;
};

// The words of a command line, taken one by one.
class Arguments {
public:
    // With `helpAsked` the command reads no words: its table of options answers for it.
    explicit Arguments(std::span<char* const> words, bool helpAsked = false)
        : words_(words), helpAsked_(helpAsked) {}

    bool HelpAsked() const { return helpAsked_; }

    bool Done() const { return next_ >= words_.size(); }
    std::string_view Peek() const { return Done() ? std::string_view() : words_[next_]; }
    std::string_view Take();
    // The value that follows an option; a missing one is a usage error naming the option.
    std::string_view TakeValue(std::string_view option);

private:
    std::span<char* const> words_;
    std::size_t next_ = 0;
    bool helpAsked_ = false;
};

// The usage errors of a word that has no place on the command line, and of an option that the
// command does not know.
[[noreturn]] void ThrowUnexpected(std::string_view word);
[[noreturn]] void ThrowUnknownOption(std::string_view option);

// A finite number written in `text`; `what` names it in the error.
f64 ParseFiniteNumber(std::string_view text, std::string_view what);
[[noreturn]] void ThrowOutOfRange(std::string_view what, f64 least, f64 most, bool whole);

// A number of `least` to `most`, whole when T is an integer type; `what` names it in the error.
// Every number of the command line comes through here, so none reaches a type it does not fit.
template <typename T>
requires std::is_arithmetic_v<T> T ParseNumber(std::string_view text, std::string_view what,
                                               T least, T most) {
    const f64 value = ParseFiniteNumber(text, what);
    constexpr bool whole = std::is_integral_v<T>;
    if (value < static_cast<f64>(least) || value > static_cast<f64>(most) ||
        (whole && value != std::floor(value))) {
        ThrowOutOfRange(what, static_cast<f64>(least), static_cast<f64>(most), whole);
    }
    return static_cast<T>(value);
}

// The two halves of `text` around `separator`, such as "47.14,9.52" or "240x320".
std::pair<std::string_view, std::string_view> SplitPair(std::string_view text, char separator,
                                                        std::string_view what);

// Degrees of latitude short of the poles, where the map's plane ends, and of longitude.
inline constexpr f64 kLatitudeLimit = 89.999999;
inline constexpr f64 kLongitudeLimit = 180.0;
// The denominator N of the largest map scale 1:N an option takes.
inline constexpr f64 kLargestScale = 1e10;
// "LAT,LON" in degrees.
std::pair<f64, f64> ParseLatLon(std::string_view text, std::string_view what);

}  // namespace mv::tool
