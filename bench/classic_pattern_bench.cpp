// One 480 x 640 frame of the older edition holding nothing but areas covered with glyph
// patterns of S52-2, S52-3 and S52-7 over their fills: twelve areas side by side, each its own
// pair of monochrome masks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cellwriter/cell_writer.h"
#include "cellwriter/pixel_cell.h"
#include "classic/draw/pres_1650.h"
#include "classic/window/view_state.h"
#include "classic_screen.h"
#include "core/map/context/ctx_chart.h"
#include "platform/files/program_folder.h"
#include "platform/text/text.h"

namespace {

constexpr mv::i32 kWidth = mv::bench::kClassicScreenWidth;
constexpr mv::i32 kHeight = mv::bench::kClassicScreenHeight;
constexpr mv::i32 kColumns = 3;
constexpr mv::i32 kRows = 4;

// Areas whose cell units are the window's pixels, each a quadrilateral in its tile.
mv::cellwriter::CellContents PatternCell(mv::f64 pixelsPerMillimetre) {
    mv::cellwriter::PixelCell cell(pixelsPerMillimetre);
    const std::u16string faces[] = {u"S52-2", u"S52-3", u"S52-7"};
    const mv::i32 tileWidth = kWidth / kColumns;
    const mv::i32 tileHeight = kHeight / kRows;
    for (mv::i32 row = 0; row < kRows; ++row) {
        for (mv::i32 column = 0; column < kColumns; ++column) {
            const mv::i32 left = column * tileWidth + 4;
            const mv::i32 top = row * tileHeight + 4;
            const mv::i32 right = left + tileWidth - 8;
            const mv::i32 bottom = top + tileHeight - 8;
            const std::u16string style =
                u"#rCCDDFF#f" + faces[(row + column) % 3] + u":10;s97;dx500;dy450;r3355CC";
            cell.AddArea({{left, top},
                          {right, top + 10},
                          {right - 10, bottom},
                          {left + 6, bottom - 4},
                          {left, top}},
                         {cell.Style(style)});
        }
    }
    return cell.contents;
}

struct PatternFrame : mv::bench::ClassicScreen {
    PatternFrame() {
        fonts.CheckSymbolFonts(mv::platform::Utf8ToUtf16(mv::platform::ProgramFolder().string()));
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / "maravel_classic_pattern_bench.cell";
        if (!mv::cellwriter::WriteCellFile(file, PatternCell(context.Projection().UnitsPerMm())))
            std::abort();
        auto chart = std::make_unique<mv::jCtxChart>();
        mv::GeoPoint middle;
        if (chart->LoadFile(file) != mv::kChartLoaded ||
            !chart->Geo()->Inverse(kWidth / 2, kHeight / 2, middle)) {
            std::abort();
        }
        mv::classic::PlaceView(context, {kWidth, kHeight, middle, 10000.0, 0.0});
        if (!chart->Attach(context)) std::abort();
        std::filesystem::remove(file);
        // The context owns what is attached to it.
        mv::jCtxChart& attached = *chart.release();
        attached.presentation = std::make_unique<mv::classic::jPres1650>(attached);
        if (attached.presentation->Rebuild() == 0 || !screen) std::abort();
    }
};

void BM_ClassicPatternFrame(benchmark::State& state) {
    static PatternFrame frame;
    for (auto _ : state) {
        frame.context.Draw(frame.dc.get(), 0, 0, kWidth - 1, kHeight - 1);
        benchmark::DoNotOptimize(frame.screen->Pixels().pixels);
    }
}
BENCHMARK(BM_ClassicPatternFrame)->Unit(benchmark::kMillisecond);

}  // namespace
