#include "command_line.h"

#include <cstdio>
#include <string>

namespace mv::tool {

int RunCommandLine(std::string_view program, std::span<char* const> words,
                   std::span<const Command> commands, const char* usage) {
    Arguments args(words);
    try {
        const std::string command(args.Done() ? "" : args.Take());
        for (const Command& known : commands) {
            if (command == known.name) return known.run(args);
        }
        if (command == "help" || command == "--help") {
            std::fputs(usage, stdout);
            return 0;
        }
        throw UsageError{command.empty() ? "no command given"
                                         : "unknown command '" + command + "'"};
    } catch (const UsageError& error) {
        const std::string name(program);
        std::fprintf(stderr, "%s: %s (%s help)\n", name.c_str(), error.message.c_str(),
                     name.c_str());
        return 2;
    }
}

}  // namespace mv::tool
