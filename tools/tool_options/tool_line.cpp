#include "tool_line.h"

#include <cstdio>

#include "tool_answer/tool_answer.h"

namespace mv::tool {
namespace {

// What "--help" and "--version" ask for, thrown out of the reading so that nothing else runs.
struct AboutAsked {
    std::string text;
};

std::string ToolHelp(const ToolLine& tool, const OptionTable& options) {
    std::string text =
        UsageLines(tool.program, std::string(tool.synopsis) + "\n--help | --version") +
        std::string(tool.summary) + "\n";
    if (!tool.operands.empty()) text += "\narguments:\n" + OptionLines(tool.operands);
    return text + "\noptions:\n" + OptionLines(options);
}

}  // namespace

std::string UsageLines(std::string_view head, std::string_view synopsis) {
    std::string lines;
    for (std::size_t at = 0; at <= synopsis.size();) {
        std::size_t end = synopsis.find('\n', at);
        if (end == std::string_view::npos) end = synopsis.size();
        lines += lines.empty() ? "usage: " : "       ";
        lines += std::string(head);
        if (end > at) lines += " " + std::string(synopsis.substr(at, end - at));
        lines += "\n";
        at = end + 1;
    }
    return lines;
}

int RunToolLine(const ToolLine& tool, std::span<char* const> words, const OptionTable& options,
                const std::function<void(std::string_view word)>& positional,
                const std::function<int()>& work) {
    OptionTable table = options;
    // The help is made from the table it tells, these two lines included.
    table.push_back(Switch("--help", "print this text and exit",
                           [&] { throw AboutAsked{ToolHelp(tool, table)}; }));
    table.push_back(Switch("--version", "print the version and exit",
                           [] { throw AboutAsked{ToolVersionLine()}; }));
    try {
        Arguments args(words.empty() ? words : words.subspan(1));
        ReadOptions(args, table, positional);
        return work();
    } catch (const AboutAsked& about) {
        std::fputs(about.text.c_str(), stdout);
        return 0;
    } catch (const UsageError& error) {
        const std::string name(tool.program);
        std::fprintf(stderr, "%s: %s (%s --help)\n", name.c_str(), error.message.c_str(),
                     name.c_str());
        return 2;
    }
}

}  // namespace mv::tool
