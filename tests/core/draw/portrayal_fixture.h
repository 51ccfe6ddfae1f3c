#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/pixel_cell.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/ctx_chart.h"
#include "support/temp_dir.h"

namespace mv::test {

using cellwriter::FloatAttribute;
using cellwriter::IntAttribute;
using cellwriter::PixelCell;

// The portrayal alone: labels and the frame's start and end draw nothing.
class PortrayalOnly final : public jPres1650 {
public:
    using jPres1650::jPres1650;
    void DrawLabel(platform::HDC, f64, i32, i32, i32, const ChartObject&) override {}
    void BeginDraw(platform::HDC, i32, i32, i32, i32) override {}
    void EndDraw(platform::HDC, i32, i32, i32, i32) override {}
    bool Lock(bool) override { return true; }
};

// A window context of `width` x `height` pixels whose view shows a PixelCell's units as pixels,
// with the cell attached and portrayed by PortrayalOnly.
class PortrayalFixture : public ::testing::Test {
protected:
    static constexpr i32 kWidth = 240;
    static constexpr i32 kHeight = 240;

    PortrayalFixture() { context.SetScreenSize(kWidth, kHeight); }
    ~PortrayalFixture() override { GetPerspectiveTransform() = PerspectiveTransform(); }

    PixelCell NewCell() const { return PixelCell(context.Projection().UnitsPerMm()); }

    // Writes, loads and attaches the cell; the presentation is ready to draw.
    template <typename Presentation = PortrayalOnly>
    jPres1650& Attach(const PixelCell& cell) {
        EXPECT_TRUE(cellwriter::WriteCellFile(dir.path() / "cell", cell.contents));
        auto* chart = new jCtxChart;
        EXPECT_EQ(chart->LoadFile(dir.path() / "cell"), kChartLoaded);
        EXPECT_TRUE(chart->Attach(context));
        context.SetView(10000.0, GeoPoint{0.8, 0.16}, std::nullopt);
        chart->presentation = std::make_unique<Presentation>(*chart);
        chart->presentation->Rebuild();
        return static_cast<jPres1650&>(*chart->presentation);
    }

    // Attaches the cell and draws one frame of it on the map buffer, cleared to `background`
    // first; the map buffer.
    RasterCanvas* DrawFrame(const PixelCell& cell, ColourRef background) {
        Attach(cell);
        EXPECT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));
        RasterCanvas* map = context.mapSurface;
        CanvasClear(map, background);
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        return map;
    }

    TempDir dir;
    platform::PowerNotifications power;
    TestWinContext context{power};
};

}  // namespace mv::test
