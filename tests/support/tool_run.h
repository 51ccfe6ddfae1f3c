#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace mv::test {

// What a command-line tool printed on standard output and its exit status (-1 when it did not
// exit normally).
struct ToolRun {
    std::string out;
    int status = -1;
};

// `path` as one word of a shell command line, whatever quotes it holds.
inline std::string ShellQuoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
        if (c == '\'') {
            quoted += "'\\''";
        } else {
            quoted += c;
        }
    }
    return quoted + "'";
}

// Runs a shell command line.
inline ToolRun RunCommand(const std::string& command) {
    ToolRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.out.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    return run;
}

// Runs `program` with `arguments`, each passed as one word; standard error is dropped.
inline ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments) {
    std::string command = ShellQuoted(program);
    for (const std::string& argument : arguments)
        command += " " + ShellQuoted(argument);
    return RunCommand(command + " 2>/dev/null");
}

}  // namespace mv::test
