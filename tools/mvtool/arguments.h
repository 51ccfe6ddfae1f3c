#pragma once

#include <span>
#include <string>
#include <string_view>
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
    explicit Arguments(std::span<char* const> words) : words_(words) {}

    bool Done() const { return next_ >= words_.size(); }
    std::string_view Peek() const { return Done() ? std::string_view() : words_[next_]; }
    std::string_view Take();
    // The value that follows an option; a missing one is a usage error naming the option.
    std::string_view TakeValue(std::string_view option);

private:
    std::span<char* const> words_;
    std::size_t next_ = 0;
};

// A finite number; `what` names it in the error.
f64 ParseNumber(std::string_view text, std::string_view what);
// A whole number of `least` to `most`; `what` names it in the error.
u32 ParseWholeNumber(std::string_view text, std::string_view what, u32 least, u32 most);
// Two numbers separated by `separator`, such as "47.14,9.52" or "240x320".
std::pair<f64, f64> ParsePair(std::string_view text, char separator, std::string_view what);

}  // namespace mv::tool
