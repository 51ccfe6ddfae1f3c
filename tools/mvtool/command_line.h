#pragma once

#include <span>
#include <string_view>

#include "arguments.h"

namespace mv::tool {

// A command of a tool: its name, the first word of the command line, and what runs it with
// the words after it, answering the exit status.
struct Command {
    std::string_view name;
    int (*run)(Arguments& args);
};

// Runs the command that the first of `words` names; "help" (or "--help") prints `usage`,
// "help COMMAND" and "COMMAND --help" the lines of `usage` that show COMMAND, and "--version"
// the programs' version line. A usage error, an unknown command included, prints one line on
// standard error, "PROGRAM: MESSAGE (PROGRAM help)", and answers 2.
int RunCommandLine(std::string_view program, std::span<char* const> words,
                   std::span<const Command> commands, const char* usage);

}  // namespace mv::tool
