#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"

namespace mv::tool {

// One option of a command line: its name, the words of its value (none for a switch), what it
// means in one line, and what reading it does with the value's words. The parser and the help
// both read the same table, so an option is accepted exactly when it is told.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view meaning;
    std::function<void(std::span<const std::string_view> values)> take;
};

using OptionTable = std::vector<Option>;

// A switch that sets `on`, or that runs `act`.
Option Switch(std::string_view name, std::string_view meaning, bool& on);
Option Switch(std::string_view name, std::string_view meaning, std::function<void()> act);
// An option of one value word, read by `take`, or kept as it is in `text`.
Option Valued(std::string_view name, std::string_view value, std::string_view meaning,
              std::function<void(std::string_view)> take);
Option Valued(std::string_view name, std::string_view value, std::string_view meaning,
              std::string& text);

// A word of the command line that is no option ("INPUT"), told in the help with its meaning; the
// positional reader takes it.
Option Operand(std::string_view name, std::string_view meaning);

// The options of several groups, in their order.
OptionTable Joined(std::initializer_list<OptionTable> groups);

// What a command prints for --help: its options' names, values and meanings.
struct OptionHelp {
    std::vector<Option> options;
};

// Reads the command line by `table`: an option takes as many words as its value names, any other
// word that starts with "--" is an unknown option, and every other word goes to `positional`.
// When the command line asks for the command's help, throws OptionHelp with the table instead.
void ReadOptions(Arguments& args, const OptionTable& table,
                 const std::function<void(std::string_view word)>& positional);

// Reads positional words into `words`, at most `most` of them; one more is a usage error.
std::function<void(std::string_view word)> KeepWords(std::vector<std::string>& words,
                                                     std::size_t most);

// The lines of the help that tell `options`, two spaces in, each name and value with its meaning.
std::string OptionLines(std::span<const Option> options);

}  // namespace mv::tool
