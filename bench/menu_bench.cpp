// The full-screen menus on a 480 x 640 screen at 192 dots per inch, over the packs that the
// build installs beside the benchmark: repainting a menu that has not changed, laying out and
// first painting the command menu, and a tap that opens a submenu and paints it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "platform/draw/memory_bitmap.h"
#include "platform/files/program_folder.h"
#include "search/content_enumerator.h"
#include "search/lang_manager_startup.h"
#include "ui/lang/image_cache.h"
#include "ui/lang/lang_manager.h"
#include "ui/menus/advanced_menu.h"
#include "ui/xml/tiny_xml_document.h"

namespace {

using namespace mv;

constexpr i32 kWidth = 480;
constexpr i32 kHeight = 640;
constexpr u32 kEnglish = 1252;

// A menu whose first item opens the command menu, beside the installed ones.
constexpr std::u16string_view kStartMenu =
    u"<pack><menu name=\"start\"><items><item name=\"more\" tip=\"More\" "
    u"submenu=\"GeneratedCommandMenu\"/></items></menu></pack>";

// The installed packs, the start menu, the screen and a screen-sized bitmap to paint on.
class MenuScreen {
public:
    MenuScreen() {
        setenv("MARAVEL_SCREEN", "480x640", 1);
        setenv("MARAVEL_DPI", "192", 1);
        LangManagerStartup(platform::ProgramFolder() / "LangPack", kEnglish);
        std::vector<char16_t> text(kStartMenu.begin(), kStartMenu.end());
        start_.NormaliseAndParse(text);
        start_.SetCursor(start_.RootElement());
        LangManager::Instance().LoadDocument(&start_);
        memoryDc_->SelectBitmap(screen_->Get());
        menu.SetImageCache(&ImageCache::Instance());
    }
    ~MenuScreen() {
        memoryDc_->SelectBitmap(nullptr);
        ShutdownSearchUi();
    }
    void Show(std::u16string_view name) {
        menu.LoadMenu(name, false);
        Load();
    }
    void Load() {
        menu.Load(0, 0, kWidth, kHeight, 0);
        menu.EnsureCurrentControl();
    }
    void Paint() { menu.Draw(memoryDc_.get(), 0, 0, kWidth, kHeight); }

    AdvancedMenu menu;

private:
    TinyXMLDocument start_;
    std::optional<platform::MemoryBitmap> screen_ =
        platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    std::unique_ptr<platform::DeviceContext> memoryDc_ = platform::CreateCompatibleDC(nullptr);
};

// Every control copied from its remembered picture over the background.
void BM_RepaintUnchangedMenu(benchmark::State& state) {
    MenuScreen screen;
    screen.Show(u"GeneratedCommandMenu");
    screen.Paint();
    for (auto _ : state)
        screen.Paint();
}
BENCHMARK(BM_RepaintUnchangedMenu)->Unit(benchmark::kMillisecond);

// The controls rebuilt from the pack and each drawn afresh: captions measured and wrapped, icons
// scaled; the stretched skins come from the image cache after the first time.
void BM_LoadAndFirstPaint(benchmark::State& state) {
    MenuScreen screen;
    screen.Show(u"GeneratedCommandMenu");
    for (auto _ : state) {
        screen.Load();
        screen.Paint();
    }
}
BENCHMARK(BM_LoadAndFirstPaint)->Unit(benchmark::kMillisecond);

// The same with no skin stretched and no icon read yet.
void BM_LoadAndFirstPaintColdSkins(benchmark::State& state) {
    MenuScreen screen;
    screen.Show(u"GeneratedCommandMenu");
    for (auto _ : state) {
        state.PauseTiming();
        LangManagerStartup(platform::ProgramFolder() / "LangPack", kEnglish);
        screen.menu.SetImageCache(&ImageCache::Instance());
        state.ResumeTiming();
        screen.Load();
        screen.Paint();
    }
}
BENCHMARK(BM_LoadAndFirstPaintColdSkins)->Unit(benchmark::kMillisecond);

// The pen down and up on "more": the command menu selected, laid out and painted.
void BM_TapOpensSubmenu(benchmark::State& state) {
    MenuScreen screen;
    screen.Show(u"GeneratedCommandMenu");
    screen.Paint();
    for (auto _ : state) {
        state.PauseTiming();
        screen.Show(u"start");
        screen.Paint();
        state.ResumeTiming();
        screen.menu.OnPenDown(0, 10, 10);
        screen.menu.OnPenUp(0, 10, 10);
        screen.Paint();
    }
}
BENCHMARK(BM_TapOpensSubmenu)->Unit(benchmark::kMillisecond);

}  // namespace
