#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mv {

// What `PROGRAM --help` prints: how the program is started and the environment variables it
// reads.
std::string ProgramUsage(std::string_view program);

// What `--version` prints: the program's file version and a line feed.
std::string ProgramVersionLine();

// The text a command-line argument that asks about the program rather than naming a document
// ("--help", "--version") is answered with; none for any other argument.
std::optional<std::string> AnswerToArgument(std::string_view program, std::string_view argument);

// The line a command-line argument is refused with on standard error: an option other than
// "--help" and "--version" ("--bogus"), which names no document; none for any other argument.
std::optional<std::string> RefusalOfArgument(std::string_view program, std::string_view argument);

}  // namespace mv
