// `--help` and `--version` are answered by both programs on standard output, with status 0,
// before anything else: no window, no document, no trace, nothing written beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/program_home.h"
#include "support/tool_run.h"

namespace mv {
namespace {

struct EditionProgram {
    const char* name;
    const char* program;
};

const EditionProgram kEditionPrograms[] = {{"maravel", MARAVEL_PROGRAM},
                                           {"maravel-classic", MARAVEL_CLASSIC_PROGRAM}};

// The files a run left in the program folder beyond what the folder was made with.
int FilesWritten(const test::ProgramHomeLinks& home) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home.path()))
        count += entry.is_symlink() ? 0 : 1;
    return count;
}

// What the program printed for `argument`, run in a program folder of its own, as headless and
// traced as a run can be, so that whatever it would paint, trace or write would show; it must
// end with status 0 having written nothing.
std::string AnswerTo(const char* program, const std::string& argument) {
    const test::ProgramHomeLinks home;
    const test::ToolRun run =
        test::RunCommand(home.Variable() + " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 '" + program +
                         "' " + argument + " < /dev/null 2>/dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(FilesWritten(home), 0);
    return run.out;
}

TEST(ProgramHelpAndVersion, HelpPrintsTheUsageAndTheEnvironmentAndEndsTheProgram) {
    for (const EditionProgram& edition : kEditionPrograms) {
        SCOPED_TRACE(edition.name);
        const std::string help = AnswerTo(edition.program, "--help");
        EXPECT_TRUE(help.starts_with("usage: " + std::string(edition.name) + " [DOCUMENT]\n"))
            << help;
        for (const char* variable :
             {"MARAVEL_HOME=DIR", "MARAVEL_SCREEN=WxH", "MARAVEL_TRACE=1", "MARAVEL_VIDEO=headless",
              "MARAVEL_SCRIPT=FILE", "MARAVEL_SCREENSHOT=FILE.png", "MARAVEL_SPEEDUP=K",
              "MARAVEL_NMEA=FILE"})
            EXPECT_NE(help.find(variable), std::string::npos) << variable;
        EXPECT_EQ(help.find("\nview "), std::string::npos) << help;
    }
}

TEST(ProgramHelpAndVersion, VersionPrintsTheFileVersionAlone) {
    for (const EditionProgram& edition : kEditionPrograms) {
        SCOPED_TRACE(edition.name);
        EXPECT_EQ(AnswerTo(edition.program, "--version"),
                  "2.5.0." MARAVEL_CONFIGURED_BUILD_NUMBER "\n");
    }
}

}  // namespace
}  // namespace mv
