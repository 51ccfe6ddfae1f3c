// One 480 x 640 frame of the older edition over the centre of Vaduz at 1:10,000 on its sample map
// li-classic.qmf, its cells loaded by the frame before, in plan and in perspective: the goal is
// under 40 ms in plan and 60 ms in perspective. frame_bench's BM_MapFrames and
// BM_MapFramesInPerspective time the current edition's frame of the same view on
// liechtenstein.qmf.
#include <benchmark/benchmark.h>

#include <memory>

#include "classic/window/view_state.h"
#include "classic_screen.h"
#include "core/map/geometry/angle_units.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace {

using mv::kRadiansPerDegree;

constexpr mv::i32 kWidth = mv::bench::kClassicScreenWidth;
constexpr mv::i32 kHeight = mv::bench::kClassicScreenHeight;
const mv::classic::ViewState kVaduz{
    kWidth, kHeight, {47.1410 * kRadiansPerDegree, 9.5215 * kRadiansPerDegree}, 10000.0, 0.0};

struct MapFrame : mv::bench::ClassicScreen {
    MapFrame() {
        fonts.CheckSymbolFonts(mv::platform::Utf8ToUtf16(mv::platform::ProgramFolder().string()));
        opened = context.OpenDocument(mv::platform::Utf8ToUtf16(
                     mv::platform::ProgramRelativePath("li-classic.qmf").string())) == 0 &&
                 screen.has_value();
        if (!opened) return;
        mv::classic::PlaceView(context, kVaduz);
    }

    bool opened = false;
};

// Argument: 0 the plan, 1 the perspective.
void BM_ClassicMapFrame(benchmark::State& state) {
    static MapFrame frame;
    if (!frame.opened) {
        state.SkipWithError("li-classic.qmf is missing; build it first");
        return;
    }
    frame.context.SetPerspective(state.range(0) != 0 ? 0.2f : 0.0f);
    // The first frame loads the cells the view needs.
    frame.context.redraw = true;
    frame.context.Paint(frame.dc.get(), mv::platform::Rect{0, 0, kWidth, kHeight});
    for (auto _ : state) {
        frame.context.redraw = true;
        frame.context.Paint(frame.dc.get(), mv::platform::Rect{0, 0, kWidth, kHeight});
        benchmark::DoNotOptimize(frame.screen->Pixels().pixels);
    }
}
BENCHMARK(BM_ClassicMapFrame)
    ->ArgName("perspective")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
