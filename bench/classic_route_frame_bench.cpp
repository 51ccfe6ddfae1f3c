// One 480 x 640 frame of the older edition showing the whole route from Ruggell to Balzers on the
// sample map with its flags and arrows, in plan and in perspective: the goal is under 15 ms each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "classic/window/view_state.h"
#include "classic_screen.h"
#include "core/map/geometry/angle_units.h"
#include "core/route/route_calculation.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"
#include "sample_map.h"

namespace {

using mv::kRadiansPerDegree;

constexpr mv::i32 kWidth = mv::bench::kClassicScreenWidth;
constexpr mv::i32 kHeight = mv::bench::kClassicScreenHeight;
const mv::GeoPoint kRuggell{47.2380 * kRadiansPerDegree, 9.5250 * kRadiansPerDegree};
const mv::GeoPoint kBalzers{47.0660 * kRadiansPerDegree, 9.5030 * kRadiansPerDegree};
// The whole route fills most of the frame's height.
const mv::classic::ViewState kWholeRoute{
    kWidth, kHeight, {47.152 * kRadiansPerDegree, 9.514 * kRadiansPerDegree}, 200000.0, 0.0};

// The sample map with the route, and a frame to paint it into.
struct RouteFrame : mv::bench::ClassicScreen {
    RouteFrame() {
        fonts.CheckSymbolFonts(mv::platform::Utf8ToUtf16(mv::platform::ProgramFolder().string()));
        const std::u16string path = mv::platform::Utf8ToUtf16(mv::bench::SampleMapPath().string());
        mv::jCtxChart* routing = nullptr;
        if (context.OpenDocument(path) != 0 || (routing = context.LoadRoutingChart()) == nullptr) {
            std::abort();
        }
        mv::classic::PlaceView(context, kWholeRoute);
        if (!mv::CalculateRouteOnChart(context, *routing, kRuggell, kBalzers, mv::kNoHeading) ||
            !screen) {
            std::abort();
        }
        context.SetRouteEnds(kRuggell, kBalzers);
    }
};

// Argument: 0 the plan, 1 the perspective.
void BM_ClassicRouteFrame(benchmark::State& state) {
    static RouteFrame frame;
    frame.context.SetPerspective(state.range(0) != 0 ? 0.2f : 0.0f);
    for (auto _ : state) {
        frame.context.redraw = true;
        frame.context.Paint(frame.dc.get(), mv::platform::Rect{0, 0, kWidth, kHeight});
        benchmark::DoNotOptimize(frame.screen->Pixels().pixels);
    }
}
BENCHMARK(BM_ClassicRouteFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
