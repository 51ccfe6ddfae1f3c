#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/program_home.h"
#include "support/tool_run.h"

namespace mv::test {

// Runs the program headless in `home`: `variables` (shell assignments) before it, `tail` (its
// arguments and redirections) after it. Standard input is empty.
inline ToolRun RunProgram(const ProgramHomeLinks& home, const std::string& variables,
                          const std::string& tail) {
    return RunCommand(home.Variable() + " MARAVEL_VIDEO=headless " + variables + " '" +
                      MARAVEL_PROGRAM + "' " + tail + " < /dev/null");
}

// The lines of a run's output that start with `word`.
inline std::vector<std::string> LinesStartingWith(const std::string& out, const std::string& word) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(word)) lines.push_back(line);
    }
    return lines;
}

// Whether a run's output holds `part`.
inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace mv::test
