// The on-screen keyboard on a 480 x 640 screen at 192 dots per inch over the sample map's "total"
// group: a key tap up to the painted frame (the goal is under 4 ms), and the tick that commits
// the pending character, looks the candidates up and paints (under 6 ms), in letters and in T9.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/draw/memory_bitmap.h"
#include "platform/time/manual_clock.h"
#include "sample_content.h"
#include "search/virt_keyboard.h"
#include "ui/lang/image_cache.h"

namespace mv::bench {
namespace {

constexpr i32 kWidth = 480;
constexpr i32 kHeight = 640;

// The keyboard over the sample's content, laid out and painted once, on a manual clock.
class KeyboardScreen {
public:
    explicit KeyboardScreen(bool t9) {
        setenv("MARAVEL_SCREEN", "480x640", 1);
        setenv("MARAVEL_DPI", "192", 1);
        Sample();
        ContentIndex& index = ContentEnumerator::Instance().GetContentIndex();
        keyboard.SetImageCache(&ImageCache::Instance());
        keyboard.SetT9Mode(t9);
        keyboard.SetContent(&index, u"total", nullptr);
        keyboard.LoadMenu(u"alpha-eng", false);
        keyboard.Load(0, 0, kWidth, kHeight, 0);
        memoryDc_->SelectBitmap(screen_->Get());
        Paint();
    }
    ~KeyboardScreen() { memoryDc_->SelectBitmap(nullptr); }

    void Paint() { keyboard.Draw(memoryDc_.get(), 0, 0, kWidth, kHeight); }
    // Past the multi-tap time-out: the next tick commits.
    void LetTimeOutPass() { clock.ticks += VirtKeyboard::kMultiTapTimeoutMs + 100; }

    platform::ManualClock clock;
    VirtKeyboard keyboard;

private:
    std::optional<platform::MemoryBitmap> screen_ =
        platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    std::unique_ptr<platform::DeviceContext> memoryDc_ = platform::CreateCompatibleDC(nullptr);
};

// Taps "2abc" and paints: in letters the pending character cycles in place, in T9 each tap adds
// a 2, the line emptied out of the timing now and then.
void BM_KeyTapToFrame(benchmark::State& state) {
    KeyboardScreen screen(state.range(0) != 0);
    int typed = 0;
    for (auto _ : state) {
        screen.keyboard.FireControlByName(u"2abcàáâãäåæç");
        screen.Paint();
        if (++typed == 8) {
            state.PauseTiming();
            screen.keyboard.SetText(u"");
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_KeyTapToFrame)->Arg(0)->Arg(1)->ArgName("t9")->Unit(benchmark::kMillisecond);

// A key typed on an empty line, then, timed, the tick that commits it and queries the group and
// the frame painted with the new candidates.
void BM_CommitTickToFrame(benchmark::State& state) {
    KeyboardScreen screen(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        screen.keyboard.SetText(u"");
        screen.keyboard.FireControlByName(u"5jkl");
        screen.LetTimeOutPass();
        state.ResumeTiming();
        screen.keyboard.OnTick(0);
        screen.Paint();
    }
}
BENCHMARK(BM_CommitTickToFrame)->Arg(0)->Arg(1)->ArgName("t9")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::bench
