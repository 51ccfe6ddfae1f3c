#pragma once

#include <string>

#include "support/output_lines.h"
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

// Whether a run's output holds `part`.
inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace mv::test
