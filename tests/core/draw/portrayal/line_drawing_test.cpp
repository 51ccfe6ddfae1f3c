// The canvas callbacks of the line geometry and the glyph helpers of the drawing context, judged
// by the pixels they leave on the map buffer.
#include "core/draw/portrayal/line_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/draw/labels/text_along_line.h"
#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "core/graphics/thick_line.h"
#include "core/map/support/alloc.h"
#include "support/error_log_capture.h"
#include "support/scripted_heap.h"

namespace mv {
namespace {

class LineDrawing : public test::PortrayalFixture {
protected:
    LineDrawing() {
        EXPECT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));
        canvas = context.mapSurface;
        CanvasClear(canvas, kBackground);
        CanvasSetColour(canvas, 0);
        CanvasSetPenWidth(canvas, 1);
    }
    bool Inked(i32 x, i32 y) const {
        return canvas->pixels[y * canvas->width + x] != ColourTo16(canvas, kBackground);
    }
    std::size_t InkCount() const {
        std::size_t count = 0;
        for (i32 i = 0; i < canvas->width * canvas->height; ++i)
            count += canvas->pixels[i] != ColourTo16(canvas, kBackground);
        return count;
    }
    void SetUpPerspective() {
        context.perspective = 1.0;
        ASSERT_TRUE(GetPerspectiveTransform().Setup(kWidth, kHeight));
    }

    static constexpr ColourRef kBackground = 0xFFFFFF;
    RasterCanvas* canvas = nullptr;
};

TEST_F(LineDrawing, ClippedSegmentsNeedTwoPoints) {
    const std::vector<DoublePoint> one{{50, 50}};
    DrawClippedSegments(canvas, one);
    EXPECT_EQ(InkCount(), 0u);
    const std::vector<DoublePoint> two{{50, 50}, {100, 50}, {100, 100}};
    DrawClippedSegments(canvas, two);
    EXPECT_TRUE(Inked(75, 49));
    EXPECT_TRUE(Inked(99, 75));
}

TEST_F(LineDrawing, ArrowsSolidAndHollow) {
    DashStyle style;
    style.Init(0, 10.0, false, {}, {}, false, &context);
    DrawArrowPiece(canvas, {{20, 50}, {80, 50}}, style);
    EXPECT_TRUE(Inked(60, 50));
    EXPECT_FALSE(Inked(15, 50));
    style.hollow = true;
    DrawArrowPiece(canvas, {{20, 150}, {80, 150}}, style);
    EXPECT_FALSE(Inked(60, 150));
    EXPECT_TRUE(Inked(79, 150));
    // A piece without length is no arrow.
    const std::size_t before = InkCount();
    DrawArrowPiece(canvas, {{200, 200}, {200, 200}}, style);
    EXPECT_EQ(InkCount(), before);
}

TEST_F(LineDrawing, BandPiecesArePlainLinesInPlan) {
    DashStyle style;
    style.Init(0, 10.0, false, {}, {}, false, &context);
    DrawBandPiece(canvas, {{20, 50}, {80, 50}}, style);
    EXPECT_TRUE(Inked(50, 49));
    EXPECT_FALSE(Inked(50, 45));
}

TEST_F(LineDrawing, BandPiecesAreProjectedBandsInPerspective) {
    SetUpPerspective();
    DashStyle style;
    style.Init(0, 2.0, false, {0, 0}, {kWidth - 1, kHeight - 1}, true, &context);
    // Near the bottom of the view the projection widens the band about seven times: the 4
    // pixels across become 28 to 37, between y = 169 and 222 on the screen.
    DrawBandPiece(canvas, {{120, 230}, {120, 238}}, style);
    EXPECT_TRUE(Inked(120 + 12, 200));
    EXPECT_TRUE(Inked(120 - 12, 200));
    EXPECT_FALSE(Inked(120 + 20, 200));
    EXPECT_FALSE(Inked(120, 230));
}

TEST_F(LineDrawing, WideBandsOfThePerspectiveViewSkipSegmentsWithoutLength) {
    SetUpPerspective();
    const std::vector<DoublePoint> tiny{{120, 230}, {120.07, 230}};
    context.DrawWidePolyline3D(canvas, tiny, 2.0);
    EXPECT_EQ(InkCount(), 0u);
    const std::vector<DoublePoint> band{{110, 235}, {130, 235}};
    context.DrawWidePolyline3D(canvas, band, 1.0);
    // Flat y = 235 lies at about 199 on the screen.
    EXPECT_TRUE(Inked(120, 199));
    EXPECT_FALSE(Inked(120, 150));
}

TEST_F(LineDrawing, ProjectedPolylinesBreakBeyondTheHorizon) {
    SetUpPerspective();
    std::vector<DoublePoint> points{{120, 230}, {120, 10000}};
    ProjectPolylineBreakingAtHorizon(points);
    EXPECT_TRUE(std::isfinite(points[0].x));
    EXPECT_TRUE(std::isnan(points[1].x));
    const std::vector<DoublePoint> line{{100, 239}, {140, 239}};
    DrawProjectedPolyline(context, context.MapDC(), line);
    EXPECT_GT(InkCount(), 0u);
}

TEST_F(LineDrawing, LinesWithoutMemoryForTheirPointsAreNotDrawn) {
    test::PixelCell cell = NewCell();
    cell.AddLine({{20, 120}, {220, 120}}, {});
    const jCtxChart& chart = Attach(cell).Chart();
    const std::vector<DoublePoint> line{{100, 239}, {140, 239}};
    for (const bool perspective : {false, true}) {
        SCOPED_TRACE(perspective ? "perspective" : "plan");
        if (perspective) SetUpPerspective();
        {
            const test::ErrorLogCapture log;
            const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
            DrawProjectedPolyline(context, context.MapDC(), line);
            context.DrawChartLine(context.MapDC(), *chart.Transform(), chart.GetLine(1));
        }
        SetOutOfMemory(false);
        EXPECT_EQ(InkCount(), 0u);
    }
}

TEST_F(LineDrawing, LongTextsWithoutMemoryForTheirAdvancesAreNotDrawn) {
    const std::u16string text(200, u'x');
    TextAlongLineParams params;
    params.dc = context.MapDC();
    params.fontName = u"Tahoma";
    params.glyphs = text;
    params.size = 12.0;
    params.repeat = true;
    const std::vector<IntPoint> line{{0, 120}, {239, 120}};
    {
        const test::ErrorLogCapture log;
        const test::ScriptedHeap heap(test::ScriptedHeap::kRefuseAll, false);
        context.DrawTextAlongLine(params, line);
    }
    SetOutOfMemory(false);
    EXPECT_EQ(InkCount(), 0u);
    context.DrawTextAlongLine(params, line);
    EXPECT_GT(InkCount(), 0u);
}

TEST_F(LineDrawing, ChartLinesInPlanAndPerspective) {
    test::PixelCell cell = NewCell();
    cell.AddLine({{20, 120}, {220, 120}}, {});
    const jPres1650& presentation = Attach(cell);
    const jCtxChart& chart = presentation.Chart();
    context.DrawChartLine(context.MapDC(), *chart.Transform(), chart.GetLine(1));
    EXPECT_TRUE(Inked(120, 119));
    EXPECT_FALSE(Inked(10, 119));

    CanvasClear(canvas, kBackground);
    SetUpPerspective();
    context.DrawChartLine(context.MapDC(), *chart.Transform(), chart.GetLine(1));
    EXPECT_GT(InkCount(), 0u);
    EXPECT_FALSE(Inked(120, 119));
}

TEST_F(LineDrawing, DashedBandsOfThePerspectiveView) {
    SetUpPerspective();
    const std::vector<DoublePoint> road{{120, 200}, {120, 239}};
    const std::vector<f64> pattern{5, 5};
    context.DrawDashedBand(context.MapDC(), road, pattern, 1.0);
    const std::size_t dashed = InkCount();
    EXPECT_GT(dashed, 0u);
    CanvasClear(canvas, kBackground);
    const std::vector<f64> solid{100};
    context.DrawDashedBand(context.MapDC(), road, solid, 1.0);
    EXPECT_GT(InkCount(), dashed);
}

using GlyphDrawing = LineDrawing;

TEST_F(GlyphDrawing, RouteArrowsFromTwentyPixels) {
    context.DrawRouteArrow(context.MapDC(), {20, 100}, {40, 100});
    EXPECT_EQ(InkCount(), 0u);
    context.DrawRouteArrow(context.MapDC(), {20, 100}, {41, 100});
    EXPECT_GT(InkCount(), 0u);
    EXPECT_EQ(context.GetDCTextColour(context.MapDC()), 0xFF0000u);
}

TEST_F(GlyphDrawing, HaloTextAndLayeredGlyphs) {
    context.SetDCTextColour(context.MapDC(), 0);
    context.DrawHaloText(context.MapDC(), 20, 60, nullptr, 14, 0, 24, 16, false, u"Vaduz");
    const std::size_t halo = InkCount();
    EXPECT_GT(halo, 0u);
    context.DrawLayeredGlyph(context.MapDC(), 150, 150, 40, 0, u"lnn");
    EXPECT_GT(InkCount(), halo);
}

TEST_F(GlyphDrawing, ViewRectWithMargin) {
    context.SetScreenSize(240, 320);
    EXPECT_EQ(context.GetViewRectWithMargin(), (ViewRect{-50, -50, 289, 369}));
    context.perspective = 0.5;
    EXPECT_EQ(context.GetViewRectWithMargin(), (ViewRect{-80, -80, 319, 399}));
}

}  // namespace
}  // namespace mv
