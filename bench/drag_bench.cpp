// A stylus drag through the program's view at 480 x 640, headless: down, 100 moves, up and the
// repaint. Each move is a preview: the map buffer copied shifted onto the screen and the
// uncovered strips filled.
#include <benchmark/benchmark.h>

#include "app/view/maravel_view.h"
#include "platform/files/program_folder.h"

namespace mv {
namespace {

constexpr i32 kMoves = 100;

void BM_StylusDrag(benchmark::State& state) {
    platform::Display display(platform::MakeHeadlessBackend(), {480, 640});
    MaravelDoc doc;
    if (doc.Open(platform::ProgramFolder() / "liechtenstein.qmf", 480, 640) != 0) {
        state.SkipWithError("cannot open the sample map");
        return;
    }
    MaravelView view(doc, display.MainWindow(), false);
    display.MainWindow().SetHandler(
        [&view](platform::Window&, const platform::Message& m) { view.Handle(m); });
    view.OnSize(480, 640);
    display.MainWindow().Invalidate();
    display.PumpMessages();
    i32 direction = 1;
    for (auto _ : state) {
        // Back and forth, so that the view stays over the map.
        view.OnLButtonDown(240, 320);
        for (i32 i = 1; i <= kMoves; ++i)
            view.OnMouseMove(240 + direction * i, 320);
        view.OnLButtonUp(240 + direction * kMoves, 320);
        display.PumpMessages();
        direction = -direction;
    }
    state.counters["previews/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kMoves), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StylusDrag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
