// The NMEA reader's speed: sentences a second through ReadGpsData (every recorded log joined,
// one poll's bytes of a 115200-baud line a call) and through HandleNmeaSentence alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "nmea_replay/nmea_replay.h"
#include "platform/time/manual_clock.h"

namespace {

using namespace mv;

std::vector<u8> JoinedLogs() {
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(MARAVEL_NMEA_DIR)) {
        if (entry.path().extension() == ".log") logs.push_back(entry.path());
    }
    std::sort(logs.begin(), logs.end());
    std::vector<u8> bytes;
    for (const auto& log : logs) {
        std::ifstream file(log, std::ios::binary);
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(file), {});
    }
    return bytes;
}

void BM_ReadGpsData(benchmark::State& state) {
    // 100 ms of a 115200-baud line, ten bits a byte.
    constexpr std::size_t kPollBytes = 1152;
    const std::vector<u8> bytes = JoinedLogs();
    platform::ManualClock clock;
    tool::ReplayGpsContext context;
    context.Start();
    std::size_t at = 0;
    for (auto _ : state) {
        const std::size_t piece = std::min(kPollBytes, bytes.size() - at);
        clock.Advance(100);
        context.port->AddChunk(clock.ticks, std::span(bytes).subspan(at, piece));
        benchmark::DoNotOptimize(context.ReadGpsData());
        context.TakeFix();
        at = at + piece == bytes.size() ? 0 : at + piece;
    }
    // Items are sentences examined.
    state.SetItemsProcessed(static_cast<i64>(context.nmeaCounts.sentences));
}
BENCHMARK(BM_ReadGpsData);

void BM_HandleNmeaSentence(benchmark::State& state) {
    // The RMC and GGA sentences of every log, as the reader hands them on.
    std::vector<std::u16string> sentences;
    const std::vector<u8> bytes = JoinedLogs();
    std::u16string line;
    for (const u8 byte : bytes) {
        if (byte != '\n' && byte != '\r') {
            line.push_back(byte);
            continue;
        }
        if (line.size() >= 6 && line[0] == u'$' &&
            (line.compare(3, 3, u"RMC") == 0 || line.compare(3, 3, u"GGA") == 0)) {
            sentences.push_back(line.substr(0, 127));
        }
        line.clear();
    }
    platform::ManualClock clock;
    tool::ReplayGpsContext context;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(context.HandleNmeaSentence(sentences[i]));
        i = i + 1 == sentences.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandleNmeaSentence);

}  // namespace
