#pragma once

#include <filesystem>
#include <string>

#include "support/file_contents.h"
#include "support/program_home.h"
#include "support/tool_run.h"

namespace mv::test {

// The command line of `classic` or the current edition in `home`, traced, over its sample map
// and `script`; the program takes the shell's place.
inline std::string EditionCommand(const ProgramHomeLinks& home, bool classic,
                                  const std::filesystem::path& script) {
    const std::filesystem::path map = classic ? home.path() / "li-classic.qmf" : home.SampleMap();
    return home.Variable() +
           " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SCRIPT=" + ShellQuoted(script) +
           " exec " + ShellQuoted(classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM) + " " +
           ShellQuoted(map) + " < /dev/null";
}

// The trace of a headless run of either edition's program in `home` under the locale `lang`,
// playing `script` after the first paint; `arguments` follow the program.
inline std::string RunEditionTraced(const ProgramHomeLinks& home, bool classic,
                                    const std::string& lang, const std::string& script,
                                    const std::string& arguments = "") {
    WriteFile(home.path() / "script", "wait 100\n" + script + "wait 100\n");
    const char* program = classic ? MARAVEL_CLASSIC_PROGRAM : MARAVEL_PROGRAM;
    return RunCommand(home.Variable() + " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=" + lang +
                      " MARAVEL_SCRIPT='" + (home.path() / "script").string() + "' '" + program +
                      "' " + arguments + " < /dev/null 2>&1")
        .out;
}

}  // namespace mv::test
