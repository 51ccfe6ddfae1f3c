// The older edition's Find opening on its sample map li-classic.qmf at 480 x 640 (192 dots per
// inch), every cell attached as the Find command leaves them: the dialog's start reads every named
// object of the content cells and the map's lists into its kinds and fills the bookmarks' list,
// and the dialog is drawn once before the run, out of input, cancels it. The goal is under 50 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "app/dialogs/classic/find_dialog.h"
#include "app/resources/classic/find_templates.h"
#include "classic_screen.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "platform/widgets/controls/dialog_template.h"
#include "platform/window/window.h"

namespace {

struct FindScreen {
    FindScreen() {
        setenv("MARAVEL_DPI", "192", 1);
        display = std::make_unique<mv::platform::Display>(
            mv::platform::MakeHeadlessBackend(),
            mv::platform::Size{mv::bench::kClassicScreenWidth, mv::bench::kClassicScreenHeight});
        opened = map.context.OpenDocument(mv::platform::Utf8ToUtf16(
                     mv::platform::ProgramRelativePath("li-classic.qmf").string())) == 0 &&
                 map.context.AttachAllCells();
    }

    mv::bench::ClassicScreen map;
    std::unique_ptr<mv::platform::Display> display;
    bool opened = false;
};

void BM_ClassicFindDialogOpen(benchmark::State& state) {
    static FindScreen screen;
    if (!screen.opened) {
        state.SkipWithError("li-classic.qmf is missing; build it first");
        return;
    }
    for (auto _ : state) {
        mv::classic::FindDlg find(mv::classic::kEnglishFindTemplateId, screen.map.context,
                                  [] { return mv::GeoPoint{}; });
        // A dialog that never opened would answer -1, not Cancel.
        if (find.DoModal() != static_cast<mv::i32>(mv::platform::kIdCancel)) {
            state.SkipWithError("Find did not open");
            return;
        }
    }
}
BENCHMARK(BM_ClassicFindDialogOpen)->Unit(benchmark::kMillisecond);

}  // namespace
