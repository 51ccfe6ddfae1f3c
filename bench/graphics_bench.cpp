// The canvas's hot paths on a 480x640 map buffer: filling anti-aliased polygons (areas, roads,
// glyphs all end there), drawing roads piece by piece, filling hollow arrows as the route's
// direction arrows are and drawing short labels with the program's fonts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/graphics/canvas_path.h"
#include "core/graphics/font_set.h"
#include "core/graphics/polygon_fill.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/text_draw.h"
#include "core/graphics/text_state.h"
#include "core/graphics/thick_line.h"

namespace {

using namespace mv;

constexpr int kCount = 10000;
constexpr i32 kWidth = 480;
constexpr i32 kHeight = 640;

struct Polygon {
    std::vector<std::pair<f64, f64>> points;
    ColourRef colour;
};

// Random polygons of 3 to 12 corners, 4 to 80 pixels across, all over the canvas.
std::vector<Polygon> RandomPolygons() {
    std::mt19937 random(7);
    std::uniform_real_distribution<f64> x(0.0, kWidth), y(0.0, kHeight), size(4.0, 80.0);
    std::uniform_int_distribution<int> corners(3, 12);
    std::vector<Polygon> polygons(kCount);
    for (Polygon& polygon : polygons) {
        const f64 cx = x(random), cy = y(random), r = size(random);
        std::uniform_real_distribution<f64> offset(-r, r);
        for (int i = corners(random); i > 0; --i)
            polygon.points.emplace_back(cx + offset(random), cy + offset(random));
        polygon.colour = random() & 0xFFFFFF;
    }
    return polygons;
}

struct Label {
    std::u16string text;
    i32 x, y;
    f64 size;
};

// Street-name-like words of 4 to 12 letters, Latin and Cyrillic, 10 to 16 pixels high.
std::vector<Label> RandomLabels() {
    std::mt19937 random(11);
    const std::u16string letters = u"abcdefghijklmnoprstuvyzабвгдеёжзиклмнопрстуфхцчшыэюя";
    std::uniform_int_distribution<std::size_t> letter(0, letters.size() - 1);
    std::uniform_int_distribution<int> length(4, 12);
    std::uniform_int_distribution<i32> x(0, kWidth), y(0, kHeight);
    std::uniform_real_distribution<f64> size(10.0, 16.0);
    std::vector<Label> labels(kCount);
    for (Label& label : labels) {
        for (int i = length(random); i > 0; --i)
            label.text += letters[letter(random)];
        label.text[0] = static_cast<char16_t>(label.text[0] - 32);  // a capital
        label.x = x(random);
        label.y = y(random);
        label.size = size(random);
    }
    return labels;
}

void BM_FillAntialiasedPolygons(benchmark::State& state) {
    const OwnedCanvas owned(CanvasCreate(nullptr, kWidth, kHeight));
    RasterCanvas* canvas = owned.get();
    const std::vector<Polygon> polygons = RandomPolygons();
    for (auto _ : state) {
        for (const Polygon& polygon : polygons) {
            CanvasBeginPath(canvas);
            u8 kind = kPointMove;
            for (const auto& [px, py] : polygon.points) {
                CanvasAddPoint(canvas, px, py, kind);
                kind = kPointLine;
            }
            CanvasEndFigure(canvas);
            CanvasFillPath(canvas, polygon.colour);
        }
        benchmark::DoNotOptimize(canvas->pixels[0]);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FillAntialiasedPolygons)->Unit(benchmark::kMillisecond);

struct Segment {
    f64 x1, y1, x2, y2, width;
};

// Road pieces as a map draws them: one segment of a polyline at a time, 2 to 12 pixels long and
// 2 to 5 pixels wide, in every direction, all over the canvas.
void BM_DrawRoadSegments(benchmark::State& state) {
    const OwnedCanvas owned(CanvasCreate(nullptr, kWidth, kHeight));
    RasterCanvas* canvas = owned.get();
    std::mt19937 random(13);
    std::uniform_real_distribution<f64> x(0.0, kWidth), y(0.0, kHeight), length(2.0, 12.0),
        angle(0.0, 6.283), width(2.0, 5.0);
    std::vector<Segment> segments(kCount);
    for (Segment& segment : segments) {
        const f64 l = length(random), a = angle(random);
        segment.x1 = x(random);
        segment.y1 = y(random);
        segment.x2 = segment.x1 + l * std::cos(a);
        segment.y2 = segment.y1 + l * std::sin(a);
        segment.width = width(random);
    }
    for (auto _ : state) {
        for (const Segment& s : segments)
            CanvasDrawLineF(canvas, s.x1, s.y1, s.x2, s.y2, s.width, 0x3080F0);
        benchmark::DoNotOptimize(canvas->pixels[0]);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawRoadSegments)->Unit(benchmark::kMillisecond);

// Hollow arrows as the route's direction arrows are drawn: an outer triangle and an inner one
// inset by a pixel, one path filled by the even-odd rule, 20 to 64 pixels long and 6 to 19 pixels
// wide on each side (as at 192 dots an inch), pointing every way, all over the canvas.
void BM_FillHollowArrows(benchmark::State& state) {
    const OwnedCanvas owned(CanvasCreate(nullptr, kWidth, kHeight));
    RasterCanvas* canvas = owned.get();
    std::mt19937 random(17);
    std::uniform_real_distribution<f64> x(0.0, kWidth), y(0.0, kHeight), length(20.0, 64.0),
        angle(0.0, 6.283), halfWidth(6.0, 19.0);
    std::vector<std::vector<std::pair<f64, f64>>> arrows(kCount);
    for (auto& arrow : arrows) {
        const f64 tipX = x(random), tipY = y(random), l = length(random), a = angle(random),
                  w = halfWidth(random);
        const f64 ux = std::cos(a), uy = std::sin(a);
        const auto corners = [&](f64 tipInset, f64 baseInset, f64 half) {
            const f64 baseX = tipX + (l - baseInset) * ux, baseY = tipY + (l - baseInset) * uy;
            arrow.insert(arrow.end(), {{tipX + tipInset * ux, tipY + tipInset * uy},
                                       {baseX + half * uy, baseY - half * ux},
                                       {baseX - half * uy, baseY + half * ux}});
        };
        corners(0.0, 0.0, w);
        corners(std::hypot(w, l) / w, 1.0, w - (std::hypot(w, l) + w) / l);
    }
    for (auto _ : state) {
        for (const auto& arrow : arrows) {
            CanvasBeginPath(canvas);
            for (std::size_t i = 0; i < arrow.size(); ++i) {
                CanvasAddPoint(canvas, arrow[i].first, arrow[i].second,
                               i % 3 == 0 ? kPointMove : kPointLine);
                if (i % 3 == 2) CanvasEndFigure(canvas);
            }
            CanvasFillPath(canvas, 0x0000FF);
        }
        benchmark::DoNotOptimize(canvas->pixels[0]);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_FillHollowArrows)->Unit(benchmark::kMillisecond);

void BM_DrawShortLabels(benchmark::State& state) {
    const OwnedFontSet fonts(FontSetLoad(u"system.mvf"));
    if (fonts == nullptr) {
        state.SkipWithError("system.mvf is not beside the program");
        return;
    }
    const OwnedCanvas owned(CanvasCreate(fonts.get(), kWidth, kHeight));
    RasterCanvas* canvas = owned.get();
    const std::vector<Label> labels = RandomLabels();
    CanvasSelectFont(canvas, u"Tahoma", 0, 0, 0, 0, 12.0, 0.0, 0);
    CanvasSetTextAlign(canvas, kAlignBaseline | kAlignCentre);
    for (auto _ : state) {
        for (const Label& label : labels) {
            CanvasSetTextSize(canvas, label.size);
            CanvasDrawText(canvas, label.x, label.y, label.text.c_str(),
                           static_cast<i32>(label.text.size()));
        }
        benchmark::DoNotOptimize(canvas->pixels[0]);
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DrawShortLabels)->Unit(benchmark::kMillisecond);

}  // namespace
