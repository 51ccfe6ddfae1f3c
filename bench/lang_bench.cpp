// The language packs at start-up, a translated caption, and the stretched button backgrounds
// that the menus paint, over the packs that the build installs beside the benchmark.
#include <benchmark/benchmark.h>

#include "platform/files/program_folder.h"
#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"

namespace {

constexpr mv::u32 kRussian = 1251;
constexpr mv::i32 kButtonWidth = 238;
constexpr mv::i32 kButtonHeight = 212;

std::filesystem::path Packs() {
    return mv::platform::ProgramFolder() / "LangPack";
}

// The whole start-up: emptying, scanning the folders, parsing every pack file, taking it in and
// registering the skins.
void BM_LangManagerStartup(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(mv::LangManagerStartup(Packs(), kRussian));
    mv::ShutdownSearchUi();
}
BENCHMARK(BM_LangManagerStartup)->Unit(benchmark::kMillisecond);

void BM_Translate(benchmark::State& state) {
    mv::LangManagerStartup(Packs(), kRussian);
    const mv::LangManager& manager = mv::LangManager::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.Translate(u"@select street"));
    mv::ShutdownSearchUi();
}
BENCHMARK(BM_Translate);

// A background of a size not asked for before: the skin's PNG read and the nine pieces drawn.
void BM_ButtonBitmapCold(benchmark::State& state) {
    mv::LangManagerStartup(Packs(), kRussian);
    const auto dc = mv::platform::CreateCompatibleDC(nullptr);
    const auto memoryDc = mv::platform::CreateCompatibleDC(nullptr);
    mv::ImageCache& cache = mv::ImageCache::Instance();
    const mv::ImageCacheEntry skin = cache.FindEntry(u"button_up_text");
    for (auto _ : state) {
        state.PauseTiming();
        cache.Clear();
        cache.RegisterImageFile(skin.key, skin.normalFile);
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache.GetButtonBitmap(kButtonWidth, kButtonHeight, u"text",
                                                       dc.get(), memoryDc.get(), false));
    }
    mv::ShutdownSearchUi();
}
BENCHMARK(BM_ButtonBitmapCold)->Unit(benchmark::kMicrosecond);

void BM_ButtonBitmapCached(benchmark::State& state) {
    mv::LangManagerStartup(Packs(), kRussian);
    const auto dc = mv::platform::CreateCompatibleDC(nullptr);
    const auto memoryDc = mv::platform::CreateCompatibleDC(nullptr);
    mv::ImageCache& cache = mv::ImageCache::Instance();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.GetButtonBitmap(kButtonWidth, kButtonHeight, u"text",
                                                       dc.get(), memoryDc.get(), false));
    }
    mv::ShutdownSearchUi();
}
BENCHMARK(BM_ButtonBitmapCached);

}  // namespace
