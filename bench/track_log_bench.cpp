// What the GPS thread spends on each fix while Write Track is on: the processed position read
// and its line written into gps.log in a folder of the benchmark's own, the flush of every 50th
// line included. Goal: under 2 µs a line.
#include <benchmark/benchmark.h>

#include "app/view/app_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "platform/device/power_notifications.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr int kTrackPositions = 100000;

void BM_TrackPointWritesADistinctPosition(benchmark::State& state) {
    const test::TempDir folder;
    const test::ScopedProgramHome home(folder.path());
    platform::PowerNotifications power;
    AppContext context(power);
    context.WriteTrackMark(true);
    if (!context.TrackLogOpen()) {
        state.SkipWithError("gps.log cannot be opened");
        return;
    }
    u32 step = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTrackPositions; ++i) {
            ++step;
            {
                const ScopedLock lock(context.PositionLock());
                if (!lock.held()) continue;
                context.navigation.position.fix = {0.8 + step * 1e-8, 0.16 - step * 1e-8};
                context.navigation.position.quality = 0.9;
            }
            context.OnTrackPoint();
        }
    }
    context.WriteTrackMark(false);
    state.SetItemsProcessed(state.iterations() * kTrackPositions);
    // Seconds a line.
    state.counters["line"] =
        benchmark::Counter(kTrackPositions, benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_TrackPointWritesADistinctPosition)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
