#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "option_table.h"

namespace mv::tool {

// A tool that does one thing: its name; its synopsis, the words that follow the name, one form a
// line; what it does, in one line; and the words it takes that are no options, each with its
// meaning (Operand).
struct ToolLine {
    std::string_view program;
    std::string_view synopsis;
    std::string_view summary;
    std::span<const Option> operands;
};

// "usage: HEAD FORM" for the first form of `synopsis`, the others under it.
std::string UsageLines(std::string_view head, std::string_view synopsis);

// Reads the command line `words` (the program's name first) by `options`, with "--help" and
// "--version" beside them, other words going to `positional`, and then runs `work`, answering its
// exit status. "--help" prints the synopsis, the operands and every option with its meaning, from
// the table the words are read by; "--version" the programs' version line; both answer 0. A usage
// error, in the reading or in `work`, prints one line on standard error, "PROGRAM: MESSAGE
// (PROGRAM --help)", and answers 2.
int RunToolLine(const ToolLine& tool, std::span<char* const> words, const OptionTable& options,
                const std::function<void(std::string_view word)>& positional,
                const std::function<int()>& work);

}  // namespace mv::tool
