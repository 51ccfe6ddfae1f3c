// The full search on a 480 x 640 screen at 192 dots per inch over the sample map: on the street
// screen a key tap up to the frame copied to the screen (the goal is under 5 ms) and the tick that
// commits the character, narrows the list and paints (under 7 ms); and Find up to its first frame
// (under 100 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/draw/device_context.h"
#include "platform/draw/memory_bitmap.h"
#include "platform/time/manual_clock.h"
#include "platform/window/window.h"
#include "sample_content.h"
#include "search/full_search.h"

namespace mv::bench {
namespace {

constexpr i32 kWidth = 480;
constexpr i32 kHeight = 640;
// The key that types A, B and C on the capital letters.
constexpr std::u16string_view kAbcKey = u"2ABCÀÁÂÃÄÅÆÇ";
// Three taps on it type N.
constexpr std::u16string_view kMnoKey = u"6MNOÑÒÓÔÕÖØŒ";

// The search dialog of the sample's content without a window: its menu drawn into a buffer as
// its paint does, and the buffer copied to the screen.
class SearchScreen {
public:
    SearchScreen() {
        setenv("MARAVEL_SCREEN", "480x640", 1);
        setenv("MARAVEL_DPI", "192", 1);
        Sample();
        buffer_->SelectBitmap(bufferBitmap_->Get());
        screen_->SelectBitmap(screenBitmap_->Get());
    }
    ~SearchScreen() {
        buffer_->SelectBitmap(nullptr);
        screen_->SelectBitmap(nullptr);
    }

    // The dialog started and on its first frame.
    std::unique_ptr<CFullSearch> Open() {
        auto dialog = std::make_unique<CFullSearch>(display_);
        dialog->OnInitDialog();
        Paint(*dialog);
        return dialog;
    }
    void Paint(CFullSearch& dialog) {
        dialog.GetActiveMenu()->Draw(buffer_.get(), 0, 0, kWidth, kHeight);
        platform::BitBlt(screen_.get(), 0, 0, kWidth, kHeight, buffer_.get(), 0, 0);
    }
    // Past the multi-tap time-out: the next tick commits.
    void LetTimeOutPass() { clock.ticks += VirtKeyboard::kMultiTapTimeoutMs + 100; }

    platform::ManualClock clock;

private:
    platform::Display display_{platform::MakeHeadlessBackend(), {kWidth, kHeight}};
    std::optional<platform::MemoryBitmap> bufferBitmap_ =
        platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    std::optional<platform::MemoryBitmap> screenBitmap_ =
        platform::CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    std::unique_ptr<platform::DeviceContext> buffer_ = platform::CreateCompatibleDC(nullptr);
    std::unique_ptr<platform::DeviceContext> screen_ = platform::CreateCompatibleDC(nullptr);
};

// On the street screen, "2ABC" tapped and the frame shown; the line emptied out of the timing
// now and then.
void BM_StreetKeyTapToFrame(benchmark::State& state) {
    SearchScreen screen;
    std::unique_ptr<CFullSearch> dialog = screen.Open();
    dialog->FireControl(u"addr");
    int typed = 0;
    for (auto _ : state) {
        dialog->GetKeyboard().FireControlByName(kAbcKey);
        screen.Paint(*dialog);
        if (++typed == 8) {
            state.PauseTiming();
            dialog->GetKeyboard().SetText(u"");
            typed = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_StreetKeyTapToFrame)->Unit(benchmark::kMillisecond);

// "LA" on the street screen, then N typed; timed, the tick that commits it, narrows the streets
// to those of "LAN" and shows the frame.
void BM_StreetCommitTickToFrame(benchmark::State& state) {
    SearchScreen screen;
    std::unique_ptr<CFullSearch> dialog = screen.Open();
    dialog->FireControl(u"addr");
    for (auto _ : state) {
        state.PauseTiming();
        dialog->GetKeyboard().SetText(u"LA");
        for (int tap = 0; tap < 3; ++tap)
            dialog->GetKeyboard().FireControlByName(kMnoKey);
        screen.LetTimeOutPass();
        state.ResumeTiming();
        dialog->OnMenuTick(0);
        screen.Paint(*dialog);
    }
    state.counters["candidates"] =
        static_cast<double>(dialog->GetKeyboard().GetCandidates().size());
}
BENCHMARK(BM_StreetCommitTickToFrame)->Unit(benchmark::kMillisecond);

// Find: the dialog made, started on its first screen and painted.
void BM_FindToFirstFrame(benchmark::State& state) {
    SearchScreen screen;
    for (auto _ : state)
        benchmark::DoNotOptimize(screen.Open());
}
BENCHMARK(BM_FindToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv::bench
