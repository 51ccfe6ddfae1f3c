// Merging the exchanges' answers into the store: ten thousand received points into a shown track
// of ten thousand, half of them at times the track already has and half newer, the length long
// enough that the trim keeps them all; and target lists and track answers of many targets, in an
// order other than the store's (goals: a million targets in under 1 s, ten thousand in under
// 2 ms).
#include <benchmark/benchmark.h>

#include <utility>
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

// A store of `count` targets, every other one shown with one point.
std::vector<MonitoringStoredTrack> StoreOfTargets(i64 count) {
    std::vector<MonitoringStoredTrack> store(static_cast<std::size_t>(count));
    for (std::size_t at = 0; at < store.size(); ++at) {
        store[at].id = static_cast<u32>(at * 2);
        store[at].shown = at % 2 == 0;
        store[at].points = PointsEveryTenSeconds(1, static_cast<i32>(at));
    }
    return store;
}

// The answer lists the stored targets backwards, less every tenth, with as many new ones (odd
// ids) among them.
template <typename Record>
std::vector<Record> AnswerOfTargets(i64 count) {
    std::vector<Record> answer;
    for (i64 at = count - 1; at >= 0; --at) {
        if (at % 10 == 0) continue;
        Record record;
        record.id = static_cast<u32>(at * 2 + (at % 10 == 5 ? 1 : 0));
        answer.push_back(record);
    }
    return answer;
}

void BM_MergeReceivedTargets(benchmark::State& state) {
    const std::vector<MonitoringStoredTrack> stored = StoreOfTargets(state.range(0));
    const std::vector<MonitoringTarget> answer = AnswerOfTargets<MonitoringTarget>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MonitoringStoredTrack> store = stored;
        // The exchange hands its list over, as the client does.
        std::vector<MonitoringTarget> list = answer;
        state.ResumeTiming();
        MergeReceivedTargets(store, std::move(list));
        benchmark::DoNotOptimize(store.data());
    }
}
BENCHMARK(BM_MergeReceivedTargets)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_MergeTracksOfManyTargets(benchmark::State& state) {
    const std::vector<MonitoringStoredTrack> stored = StoreOfTargets(state.range(0));
    const std::vector<MonitoringTrack> answer = AnswerOfTargets<MonitoringTrack>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<MonitoringStoredTrack> store = stored;
        state.ResumeTiming();
        MergeReceivedTracks(store, answer, 60);
        benchmark::DoNotOptimize(store.data());
    }
}
BENCHMARK(BM_MergeTracksOfManyTargets)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
