// maravel-classic's trace tells of its message boxes, dialogs and settings sheet in maravel's
// lines, so that a script checks either program alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/program_folder.h"
#include "support/classic_program_home.h"
#include "support/desktop_opener.h"
#include "support/file_contents.h"
#include "support/output_lines.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

namespace mv {
namespace {

using test::ShellQuoted;

// The trace of the program on its sample map in a folder of its own, playing `script`.
test::ToolRun RunTraced(const test::TempDir& home, const std::string& script) {
    test::LinkClassicProgramFiles(home.path());
    test::WriteFile(home.path() / "script", script);
    // Help's box tells that nothing opens the manual on a machine without a desktop opener.
    return test::RunCommand(test::SearchPathWithOpener(home.path(), false) +
                            " MARAVEL_HOME=" + ShellQuoted(home.path()) +
                            " MARAVEL_VIDEO=headless MARAVEL_TRACE=1 LANG=C MARAVEL_SCRIPT=" +
                            ShellQuoted(home.path() / "script") +
                            " '" MARAVEL_CLASSIC_PROGRAM "' " +
                            ShellQuoted(home.path() / "li-classic.qmf") + " </dev/null");
}

TEST(ClassicProgramDeviceReports, BoxesDialogsAndTheSheetAreTracedAsTheyEnd) {
    struct Case {
        const char* what;
        const char* script;
        // Runs of lines found in the trace in this order.
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        // The home keeps no manual: Help names the one that ships beside the program, which no
        // program here opens.
        {"a message box with its answer",
         "command 57670\nwait 100\n",
         {"shell open \"MaravelManual.htm\"\nmsgbox stop ok \"No program to open " +
          (platform::ProgramFolder() / "MaravelManual.htm").string() + "\" -> ok\n"}},
        {"a dialog's texts and its end",
         "command 57664\npress 1\nwait 100\n",
         {"dialog 100 open \"Information\"\ndialog 100 text 1030 \"Map: li-classic\"\n",
          "dialog 100 text 1033 \"Version: 1.3.0\"\ndialog 100 end 1\n"}},
        {"the sheet's pages and its cancel",
         "command 32800\npage 4\npress 2\nwait 100\n",
         {"sheet \"Settings\" page 0\nsheet \"Settings\" page 4\nsheet end cancel\n"}},
        {"the sheet's OK",
         "command 32800\npress 1\nwait 100\n",
         {"sheet \"Settings\" page 0\nsheet end ok\n"}},
    };
    for (const Case& c : cases) {
        const test::TempDir home;
        const test::ToolRun run = RunTraced(home, c.script);
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.out;
        const std::string out = test::WithoutPlaces(run.out);
        std::size_t from = 0;
        for (const std::string& lines : c.runs) {
            from = out.find(lines, from);
            ASSERT_NE(from, std::string::npos) << c.what << "\n" << lines << run.out;
        }
    }
}

}  // namespace
}  // namespace mv
