#pragma once

#include <span>
#include <string_view>

#include "tool_options/arguments.h"

namespace mv::tool {

// A command of a tool: its name, the first word of the command line; its synopsis, the words
// that follow the name, one form a line; what it does, in one line; and what runs it with the
// words after it, answering the exit status. The command reads its options through
// ReadOptions, whose table is also its help.
struct Command {
    std::string_view name;
    std::string_view synopsis;
    std::string_view summary;
    int (*run)(Arguments& args);
};

// Runs the command that the first of `words` names; "help" (or "--help") lists the commands,
// "help COMMAND" and "COMMAND --help" print the command's synopsis and every option it takes
// with its meaning, and "--version" the programs' version line. A usage error, an unknown
// command included, prints one line on standard error, "PROGRAM: MESSAGE (PROGRAM help)", and
// answers 2.
int RunCommandLine(std::string_view program, std::string_view summary, std::span<char* const> words,
                   std::span<const Command> commands);

}  // namespace mv::tool
