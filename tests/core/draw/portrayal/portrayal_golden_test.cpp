// A small cell through the portrayal, compared pixel for pixel with the checked-in pictures: a
// cased road, a dashed line, a double line drawn with offsets, arrows along a line, a ray, an arc,
// an area filled plain and one covered with a pattern, a line without a style, and numeric labels
// at a point and on a line; in plan, in perspective and at night.
#include <gtest/gtest.h>

#include "core/draw/portrayal/pres_inform.h"
#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "support/golden_image.h"

namespace mv {
namespace {

using test::FloatAttribute;
using test::IntAttribute;

class PortrayalGolden : public test::PortrayalFixture {
protected:
    PortrayalGolden() {
        test::PixelCell cell = NewCell();
        cell.AddArea({{10, 10}, {110, 10}, {110, 80}, {10, 80}, {10, 10}},
                     {cell.Style(u"#r99CC77")});
        cell.AddArea({{130, 10}, {230, 10}, {200, 90}, {140, 70}, {130, 10}},
                     {cell.Style(u"#rCCDDFF#fS52-C:10;s113;dx500;dy450;r3355CC"),
                      FloatAttribute(1674, 1.2f)});
        cell.AddLine({{0, 120}, {70, 105}, {150, 150}, {240, 130}},
                     {cell.Style(u"#w300;r505050#w200;rFFCC33")});
        cell.AddLine({{10, 200}, {120, 170}, {230, 220}}, {cell.Style(u"#w60;rCC2222;dx300:150")});
        cell.AddLine({{20, 95}, {120, 100}, {220, 100}},
                     {cell.Style(u"#w40;r2244AA;y-120#w40;r2244AA;y120")});
        cell.AddLine({{10, 230}, {110, 215}, {230, 235}},
                     {cell.Style(u"#fS52-C:15;s116;dx600;r007700")});
        cell.AddPointObject(
            kClassRay, {60, 160},
            {IntAttribute(117, 450), IntAttribute(127, 1500), cell.Style(u"#w80;r883399")});
        cell.AddPointObject(kClassArc, {180, 185},
                            {IntAttribute(127, 800), IntAttribute(1672, 0), IntAttribute(1673, 900),
                             cell.Style(u"#w100;r118888")});
        cell.AddLine({{100, 40}, {170, 130}}, {});
        // 12 with a smaller 3; on the line, -12 underlined with its 3, in brackets.
        cell.AddPointObject(
            kClassLabel, {178, 116},
            {IntAttribute(kAttributeLabelValue, 1234), IntAttribute(kAttributeColour, 0x202080)});
        cell.AddLineObject(
            kClassLabel, {{55, 138}, {115, 138}},
            {IntAttribute(kAttributeLabelValue, -1234), IntAttribute(kAttributeLabelFlags, 0x40),
             IntAttribute(kAttributeColour, 0x802020)});
        Attach<jPresInform>(cell);
        EXPECT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));
    }

    ::testing::AssertionResult Frame(const std::string& golden) {
        RasterCanvas* map = context.mapSurface;
        CanvasClear(map, context.Palette().background);
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        return test::MatchesGolden(map->bitmap, MARAVEL_GOLDEN_DIR, golden);
    }
};

TEST_F(PortrayalGolden, Plan) {
    EXPECT_TRUE(Frame("portrayal_plan"));
}

TEST_F(PortrayalGolden, Night) {
    context.SetNightMode(true);
    EXPECT_TRUE(Frame("portrayal_night"));
}

TEST_F(PortrayalGolden, Perspective) {
    // The scene, at half the size, stands on the lower part of the window, where the projection
    // shows the ground near the eye.
    GeoPoint middle;
    context.ScreenToGeo(120, 140, middle);
    context.SetView(20000.0, middle, IntPoint{120, 200});
    context.perspective = 1.0;
    EXPECT_TRUE(Frame("portrayal_tilted"));
}

}  // namespace
}  // namespace mv
