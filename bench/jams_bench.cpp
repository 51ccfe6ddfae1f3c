// Applying a jams file of 10,000 records to the sample map without a route: the file read, the
// records taken into the road graph and, from the second run on, the jams of the run before
// dropped first, as the jams timer does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/document/maravel_doc.h"
#include "platform/time/calendar.h"
#include "support/file_contents.h"
#include "support/jams_file_writer.h"
#include "support/temp_dir.h"

namespace mv {
namespace {

constexpr u32 kJamRecords = 10000;

void BM_ApplyJams(benchmark::State& state) {
    const std::filesystem::path sample = platform::ProgramFolder() / "liechtenstein.qmf";
    // The jams file lies in the program folder: a folder of the benchmark's own stands for it.
    const test::TempDir home;
    std::filesystem::create_symlink(sample, home.path() / "liechtenstein.qmf");
    setenv("MARAVEL_HOME", home.path().c_str(), 1);
    MaravelDoc doc;
    if (doc.Open(home.path() / "liechtenstein.qmf", 480, 640) != 0 ||
        doc.context.LoadRoutingChart() == nullptr) {
        state.SkipWithError("cannot open the sample map with its routing cell");
        return;
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<u32> line(1, 2800);
    std::uniform_int_distribution<i32> value(-1, 12);
    std::uniform_int_distribution<i32> minutes(-30, 600);
    // Most records expire within ten hours of now, some have expired.
    const i64 now = platform::CalendarSeconds(platform::LocalTime());
    std::vector<test::JamRecordBytes> records;
    for (u32 i = 0; i < kJamRecords; ++i) {
        records.push_back({.object = line(random),
                           .forward = value(random),
                           .reverse = value(random),
                           .expiry = test::AutomationDate(
                               now / 86400, static_cast<f64>(now % 86400 + 60 * minutes(random)))});
    }
    const std::vector<u8> bytes = test::JamsFileBytes(records, "liechtenstein", 1);
    test::WriteFile(home.path() / "liechtenstein.jam", std::string(bytes.begin(), bytes.end()));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ApplyJams(0));
    state.counters["jams"] = static_cast<double>(doc.context.trafficJams.size());
    unsetenv("MARAVEL_HOME");
}
BENCHMARK(BM_ApplyJams)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
