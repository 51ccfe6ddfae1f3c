#include "core/draw/portrayal/pres_inform.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "core/route/router.h"

namespace mv {
namespace {

class PresInform : public test::PortrayalFixture {
protected:
    // Draws the cell onto a white map buffer; the number of pixels that changed.
    std::size_t DrawnPixels(jPres1650& presentation) {
        context.PrepareBuffers(nullptr, kWidth, kHeight);
        RasterCanvas* map = context.GetSurface(context.MapDC());
        CanvasClear(map, platform::RgbColour(255, 255, 255));
        const u16 white = map->pixels[0];
        presentation.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        return static_cast<std::size_t>(
            std::count_if(map->pixels.data(), map->pixels.data() + std::size_t{kWidth} * kHeight,
                          [white](u16 pixel) { return pixel != white; }));
    }
};

TEST_F(PresInform, PortraysAnOrdinaryCellWithItsLabels) {
    test::PixelCell cell = NewCell();
    cell.AddLine({{20, 20}, {200, 200}}, {cell.Style(u"#r000000 w100")});
    EXPECT_GT(DrawnPixels(Attach<jPresInform>(cell)), 100u);
}

TEST_F(PresInform, NumericLabelsShowTheirValue) {
    const auto drawn = [&](i32 value) {
        test::PixelCell cell = NewCell();
        cell.AddPointObject(kClassLabel, {120, 120},
                            {test::IntAttribute(kAttributeLabelValue, value)});
        const std::size_t pixels = DrawnPixels(Attach<jPresInform>(cell));
        delete context.attachedCharts;
        return pixels;
    };
    EXPECT_GT(drawn(1234), 20u);
    EXPECT_EQ(drawn(kNoLabelValue), 0u);
    EXPECT_EQ(drawn(INT32_MIN), 0u);
}

TEST_F(PresInform, TheRoutingCellIsNotPortrayed) {
    test::PixelCell cell = NewCell();
    cell.AddLine({{20, 20}, {200, 200}}, {cell.Style(u"#r000000 w100")});
    jPres1650& presentation = Attach<jPresInform>(cell);
    presentation.Chart().flags = jCtxChart::kFlagRoutable;
    presentation.Chart().router.reset(new jRouter());
    EXPECT_EQ(DrawnPixels(presentation), 0u);
    // The window context's presentation of a routing cell comes with its road graph: without
    // an archive or a cache it is built (here without a road, so without nodes).
    std::unique_ptr<jPresentation> routing(
        context.jWinContext::CreateInformPresentation(presentation.Chart()));
    ASSERT_NE(routing, nullptr);
    EXPECT_EQ(presentation.Chart().router->Source(), GraphSource::Built);
    EXPECT_EQ(presentation.Chart().router->NodeCount(), 0u);
    presentation.Chart().flags = 0;
    std::unique_ptr<jPresentation> ordinary(
        context.jWinContext::CreateInformPresentation(presentation.Chart()));
    EXPECT_NE(ordinary, nullptr);
}

}  // namespace
}  // namespace mv
