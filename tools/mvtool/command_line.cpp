#include "command_line.h"

#include <cstdio>
#include <string>

#include "tool_answer/tool_answer.h"

namespace mv::tool {
namespace {

// The lines of `usage` that show `command`: its synopsis line, "PROGRAM COMMAND ...", and the
// lines that carry it on, which are indented past the program's name.
std::string CommandUsage(std::string_view program, std::string_view usage,
                         std::string_view command) {
    const std::string head = std::string(program) + " " + std::string(command);
    std::string lines;
    bool inside = false;
    for (std::size_t at = 0; at < usage.size();) {
        std::size_t end = usage.find('\n', at);
        end = end == std::string_view::npos ? usage.size() : end + 1;
        const std::string_view line = usage.substr(at, end - at);
        const std::size_t name = line.find_first_not_of(' ', line.starts_with("usage:") ? 6 : 0);
        const bool synopsis = name != std::string_view::npos &&
                              line.substr(name).starts_with(std::string(program) + " ");
        if (synopsis) {
            const std::string_view rest = line.substr(name);
            inside =
                rest.starts_with(head) && (rest.size() == head.size() || rest[head.size()] == ' ' ||
                                           rest[head.size()] == '\n');
        } else if (name != std::string_view::npos && name <= 7) {
            inside = false;  // a note of the whole usage, not a command's carried-on line
        }
        if (inside) lines += line;
        at = end;
    }
    // Every synopsis line starts at the column after "usage: ".
    if (!lines.empty()) lines.replace(0, std::string_view("usage: ").size(), "usage: ");
    return lines;
}

int PrintCommandUsage(std::string_view program, const char* usage, std::string_view command) {
    const std::string lines = CommandUsage(program, usage, command);
    if (lines.empty()) throw UsageError{"unknown command '" + std::string(command) + "'"};
    std::fputs(lines.c_str(), stdout);
    return 0;
}

}  // namespace

int RunCommandLine(std::string_view program, std::span<char* const> words,
                   std::span<const Command> commands, const char* usage) {
    Arguments args(words);
    try {
        const std::string command(args.Done() ? "" : args.Take());
        for (const Command& known : commands) {
            if (command != known.name) continue;
            if (words.size() == 2 && std::string_view(words[1]) == "--help")
                return PrintCommandUsage(program, usage, command);
            return known.run(args);
        }
        if (command == "help" || command == "--help") {
            if (!args.Done()) {
                const std::string asked(args.Take());
                if (!args.Done()) throw UsageError{"help takes at most one command"};
                return PrintCommandUsage(program, usage, asked);
            }
            std::fputs(usage, stdout);
            return 0;
        }
        if (command == "--version" && args.Done()) {
            std::fputs(ToolVersionLine().c_str(), stdout);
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
