// What the GPS thread spends on each fix while Write Track is on: the processed position read
// and its line written into gps.log in a folder of the benchmark's own, the flush of every 50th
// line included. Goal: under 2 µs a line.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/app_context.h"
#include "core/draw/context/scoped_context_lock.h"
#include "platform/power_notifications.h"

namespace mv {
namespace {

constexpr int kTrackPositions = 100000;

class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("maravel-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_TrackPointWritesADistinctPosition(benchmark::State& state) {
    const BenchFolder folder;
    setenv("MARAVEL_HOME", folder.path().c_str(), 1);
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
    unsetenv("MARAVEL_HOME");
}
BENCHMARK(BM_TrackPointWritesADistinctPosition)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
