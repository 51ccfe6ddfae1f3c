// The monitoring overlay over a 480x640 view: ten shown tracks of a thousand points each, drawn
// as every paint draws them, each point converted again.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "app/monitoring/monitoring_overlay_view.h"

namespace mv {
namespace {

void BM_DrawMonitoringTracks(benchmark::State& state) {
    test::MonitoringOverlayView view(25000.0, 480, 640);
    std::vector<MonitoringStoredTrack> tracks;
    for (i32 t = 0; t < 10; ++t) {
        std::vector<TrackPoint> points;
        // A winding walk across the view, a minute and a few pixels between points, so that
        // nothing breaks the track.
        for (i32 i = 0; i < 1000; ++i) {
            const f64 along = i * 0.64;
            const i32 x = 20 + static_cast<i32>(along * 0.7) + 40 * t % 200;
            const i32 y = 320 + static_cast<i32>(200.0 * std::sin(along / 40.0 + t));
            points.push_back(view.At(x, y, static_cast<u32>(i)));
        }
        tracks.push_back(test::ShownTrack(u"Target", std::move(points)));
    }
    MonitoringOverlaySettings settings;
    settings.trackLengthMinutes = 1000;
    for (auto _ : state) {
        const MonitoringOverlayCounts counts = view.Draw(tracks, settings);
        benchmark::DoNotOptimize(counts);
    }
}
BENCHMARK(BM_DrawMonitoringTracks)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
