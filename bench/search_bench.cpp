// The search as the user types: every name of the sample map's "total" typed character by
// character, in letters and in T9 keys (mean and worst milliseconds per keystroke; the goal is
// under 2 ms on one core), the same over a generated index of 200,000 names, and the rebuild of
// the sample map's content, alone and a thousand times in a row.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <string>

#include "core/map/context/ctx_chart.h"
#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "sample_content.h"
#include "search/content_enumerator.h"
#include "search/search_engine.h"
#include "search/t9_key_map.h"
#include "ui/lang/lang_manager.h"

namespace mv::bench {
namespace {

// The processor time of this thread: on a machine shared with other work, what the search itself
// takes, whoever else runs between two keystrokes.
f64 ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<f64>(now.tv_sec) * 1e3 + static_cast<f64>(now.tv_nsec) / 1e6;
}

// Types every name of `group`, first letter on, as a new search each; reports the mean and the
// worst processor time of one keystroke.
void TypeEveryName(benchmark::State& state, ContentIndex& index, std::u16string_view groupName,
                   bool t9, std::size_t step = 1) {
    const ContentGroup group = *index.GetGroup(groupName, false);
    f64 total = 0.0, worst = 0.0;
    u64 keystrokes = 0;
    for (auto _ : state) {
        SEngine engine;
        engine.SetT9Mode(t9);
        for (std::size_t i = 0; i < group.size(); i += step) {
            const std::u16string_view name = index.Entry(group[i]).Name();
            const std::u16string typed(t9 ? GetT9KeyMap().Convert(name) : name);
            engine.SelectGroup(&index, groupName);
            for (std::size_t length = 1; length <= typed.size(); ++length) {
                const f64 start = ThreadMilliseconds();
                engine.Query(std::u16string_view(typed).substr(0, length));
                const f64 ms = ThreadMilliseconds() - start;
                total += ms;
                worst = std::max(worst, ms);
                ++keystrokes;
            }
            benchmark::DoNotOptimize(engine.Result().data());
        }
    }
    state.counters["keystrokes"] = static_cast<f64>(keystrokes);
    state.counters["mean_ms"] = keystrokes != 0 ? total / static_cast<f64>(keystrokes) : 0.0;
    state.counters["worst_ms"] = worst;
}

void BM_TypeSampleNamesInLetters(benchmark::State& state) {
    Sample();
    TypeEveryName(state, ContentEnumerator::Instance().GetContentIndex(), u"total", false);
}
BENCHMARK(BM_TypeSampleNamesInLetters)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TypeSampleNamesInT9(benchmark::State& state) {
    Sample();
    TypeEveryName(state, ContentEnumerator::Instance().GetContentIndex(), u"total", true);
}
BENCHMARK(BM_TypeSampleNamesInT9)->Iterations(1)->Unit(benchmark::kMillisecond);

// 200,000 names of two or three words from a fixed syllable list, indexed and sorted once.
ContentIndex& GeneratedIndex() {
    static ContentIndex index = [] {
        Sample();  // the key map of the shipped pack
        ContentIndex generated;
        constexpr std::u16string_view kSyllables[] = {
            u"ba",   u"ker", u"strasse", u"weg",   u"lin", u"Gass", u"dorf", u"tal",
            u"berg", u"rü",  u"mo",      u"Sankt", u"an",  u"hof",  u"eck"};
        std::mt19937 random(7);
        std::uniform_int_distribution<std::size_t> pick(0, std::size(kSyllables) - 1);
        std::uniform_int_distribution<int> parts(1, 3);
        for (u32 i = 0; i < 200000; ++i) {
            std::u16string name;
            const int words = parts(random) + 1;
            for (int w = 0; w < words; ++w) {
                if (w != 0) name += u' ';
                for (int s = parts(random); s > 0; --s)
                    name += kSyllables[pick(random)];
            }
            generated.Append(u"generated", name, i, 0, false);
        }
        ContentGroup& group = *generated.GetGroup(u"generated", false);
        SEngine::BuildWordLists(generated, group);
        SEngine::SortGroup(generated, group, 0);
        return generated;
    }();
    return index;
}

void BM_BuildGeneratedIndex(benchmark::State& state) {
    for (auto _ : state) {
        ContentIndex index;
        for (u32 i = 0; i < 200000; ++i)
            index.Append(u"g", u"name " + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)),
                         i, 0, false);
        ContentGroup& group = *index.GetGroup(u"g", false);
        SEngine::BuildWordLists(index, group);
        SEngine::SortGroup(index, group, 0);
        benchmark::DoNotOptimize(group.data());
    }
}
BENCHMARK(BM_BuildGeneratedIndex)->Iterations(1)->Unit(benchmark::kMillisecond);

// Every 1000th name of the generated index typed in letters and in T9.
void BM_TypeGeneratedNamesInLetters(benchmark::State& state) {
    TypeEveryName(state, GeneratedIndex(), u"generated", false, 1000);
}
BENCHMARK(BM_TypeGeneratedNamesInLetters)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TypeGeneratedNamesInT9(benchmark::State& state) {
    TypeEveryName(state, GeneratedIndex(), u"generated", true, 1000);
}
BENCHMARK(BM_TypeGeneratedNamesInT9)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RefreshSampleMap(benchmark::State& state) {
    Sample();
    for (auto _ : state)
        ContentEnumerator::Refresh();
    state.counters["entries"] =
        static_cast<f64>(ContentEnumerator::Instance().GetContentIndex().Count());
}
BENCHMARK(BM_RefreshSampleMap)->Unit(benchmark::kMillisecond);

// A thousand rebuilds in a row, as a long session of map loads makes them: the mean processor
// time of one rebuild in each hundred, which stays flat when nothing grows from one to the next.
void BM_ThousandRefreshes(benchmark::State& state) {
    Sample();
    constexpr int kBatches = 10;
    constexpr int kBatchSize = 100;
    for (auto _ : state) {
        for (int batch = 1; batch <= kBatches; ++batch) {
            const f64 start = ThreadMilliseconds();
            for (int i = 0; i < kBatchSize; ++i)
                ContentEnumerator::Refresh();
            state.counters["ms_" + std::to_string(batch * kBatchSize)] =
                (ThreadMilliseconds() - start) / kBatchSize;
        }
    }
}
BENCHMARK(BM_ThousandRefreshes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::bench
