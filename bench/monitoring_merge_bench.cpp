// Merging a track exchange's answer into the store: ten thousand received points into a shown
// track of ten thousand, half of them at times the track already has and half newer, the length
// long enough that the trim keeps them all.
#include <benchmark/benchmark.h>

#include <vector>

#include "net/monitoring_merge.h"

namespace mv {
namespace {

constexpr FileTime kTenSeconds = 100'000'000;
constexpr FileTime kStart = 133'000'000'000'000'000;

std::vector<TrackPoint> PointsEveryTenSeconds(i32 count, i32 first) {
    std::vector<TrackPoint> points;
    for (i32 i = first; i < first + count; ++i)
        points.push_back(
            {9.5 + i * 1e-5, 47.1 + i * 1e-5, kStart + static_cast<FileTime>(i) * kTenSeconds});
    return points;
}

void BM_MergeReceivedTrack(benchmark::State& state) {
    MonitoringStoredTrack stored;
    stored.id = 7;
    stored.shown = true;
    stored.points = PointsEveryTenSeconds(10'000, 0);
    MonitoringTrack answer;
    answer.id = 7;
    answer.points = PointsEveryTenSeconds(10'000, 5'000);
    const std::vector<MonitoringTrack> received{answer};
    const u32 wholeSpanMinutes = 15'000 / 6 + 1;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MonitoringStoredTrack> store{stored};
        state.ResumeTiming();
        MergeReceivedTracks(store, received, wholeSpanMinutes);
        benchmark::DoNotOptimize(store.front().points.data());
    }
}
BENCHMARK(BM_MergeReceivedTrack)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
