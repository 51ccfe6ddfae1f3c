#include "command_line.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "tool_answer/tool_answer.h"
#include "tool_options/option_table.h"
#include "tool_options/tool_line.h"

namespace mv::tool {
namespace {

std::string WholeUsage(std::string_view program, std::string_view summary,
                       std::span<const Command> commands) {
    const std::string name(program);
    std::string text = "usage: " + name + " COMMAND [ARGUMENT]...\n       " + name +
                       " help [COMMAND]\n       " + name + " COMMAND --help\n       " + name +
                       " --version\n" + std::string(summary) + "\n\ncommands:\n";
    std::size_t column = 0;
    for (const Command& command : commands)
        column = std::max(column, command.name.size());
    for (const Command& command : commands) {
        std::string line = "  " + std::string(command.name);
        line.resize(column + 4, ' ');
        text += line + std::string(command.summary) + "\n";
    }
    return text;
}

// The command's synopsis, what it does and its options, from the table it reads them by.
int PrintCommandHelp(std::string_view program, const Command& command) {
    Arguments none({}, true);
    try {
        command.run(none);
    } catch (const OptionHelp& help) {
        std::string text =
            UsageLines(std::string(program) + " " + std::string(command.name), command.synopsis) +
            std::string(command.summary) + "\n";
        if (!help.options.empty()) text += "\noptions:\n" + OptionLines(help.options);
        std::fputs(text.c_str(), stdout);
        return 0;
    }
    // Every command reads its words through its table; one that did not has no help to give.
    throw UsageError{"no help for " + std::string(command.name)};
}

const Command& Named(std::span<const Command> commands, std::string_view name) {
    for (const Command& command : commands) {
        if (command.name == name) return command;
    }
    throw UsageError{"unknown command '" + std::string(name) + "'"};
}

}  // namespace

int RunCommandLine(std::string_view program, std::string_view summary, std::span<char* const> words,
                   std::span<const Command> commands) {
    Arguments args(words);
    try {
        const std::string command(args.Done() ? "" : args.Take());
        if (command == "help" || command == "--help") {
            if (!args.Done()) {
                const std::string asked(args.Take());
                if (!args.Done()) throw UsageError{"help takes at most one command"};
                return PrintCommandHelp(program, Named(commands, asked));
            }
            std::fputs(WholeUsage(program, summary, commands).c_str(), stdout);
            return 0;
        }
        if (command == "--version" && args.Done()) {
            std::fputs(ToolVersionLine().c_str(), stdout);
            return 0;
        }
        if (command.empty()) throw UsageError{"no command given"};
        const Command& known = Named(commands, command);
        if (words.size() == 2 && std::string_view(words[1]) == "--help")
            return PrintCommandHelp(program, known);
        return known.run(args);
    } catch (const UsageError& error) {
        const std::string name(program);
        std::fprintf(stderr, "%s: %s (%s help)\n", name.c_str(), error.message.c_str(),
                     name.c_str());
        return 2;
    }
}

}  // namespace mv::tool
