// The map screen's hands: the six touch buttons drawn on a 480 x 640 canvas by day and thin, and
// a tap on a road of the sample map at 1 : 5 000 up to its built context menu (tap point, road,
// speeds, merges), without tracking it.
#include <benchmark/benchmark.h>

#include "app/view/maravel_view.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/road_edits.h"
#include "platform/files/program_folder.h"

namespace mv {
namespace {

void BM_DrawTouchButtons(benchmark::State& state) {
    const bool thin = state.range(0) != 0;
    MaravelDoc doc;
    AppContext& context = doc.context;
    if (!context.PrepareBuffers(nullptr, 480, 640)) {
        state.SkipWithError("cannot make the buffers");
        return;
    }
    context.touchButtons = 252;
    context.comPort = 1;
    context.navigation.receiverRunning = thin;
    for (auto _ : state) {
        context.DrawTouchButtons(context.OverlayDC(), 0, 0, 480, 640);
    }
    context.navigation.receiverRunning = false;
    state.SetLabel(thin ? "thin" : "day");
}
BENCHMARK(BM_DrawTouchButtons)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TapToContextMenu(benchmark::State& state) {
    platform::Display display(platform::MakeHeadlessBackend(), {240, 320});
    MaravelDoc doc;
    if (doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 240, 320) != 0) {
        state.SkipWithError("cannot open the sample map");
        return;
    }
    MaravelView view(doc, display.MainWindow(), false);
    view.OnSize(240, 320);
    doc.context.SetScale(5000);
    // Road 1602 under the view's middle.
    doc.context.MoveToGeoPoint(47.1660 * kRadiansPerDegree, 9.5100 * kRadiansPerDegree);
    doc.context.SetRoadEditDisplay(7);
    const i32 x = 120;
    if (FindRoadAtPoint(doc.context, x, 160) == 0) {
        state.SkipWithError("no road under the middle of the view");
        return;
    }
    for (auto _ : state) {
        view.ShowContextMenu(x, 160);
        view.OnCloseMenu();
    }
}
BENCHMARK(BM_TapToContextMenu)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
