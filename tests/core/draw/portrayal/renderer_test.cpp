// The area and line renderers through Draw, judged by the pixels they leave.
#include <gtest/gtest.h>

#include <vector>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"

namespace mv {
namespace {

using test::IntAttribute;

class Renderers : public test::PortrayalFixture {
protected:
    // The map buffer's pixels after one frame of the cell.
    std::vector<u16> Frame(const test::PixelCell& cell) {
        const RasterCanvas* map = DrawFrame(cell, kBackground);
        const std::vector<u16> pixels(map->pixels.data(),
                                      map->pixels.data() + map->width * map->height);
        // The next frame starts from a new cell.
        delete context.attachedCharts;
        return pixels;
    }
    u16 Pixel(const std::vector<u16>& pixels, i32 x, i32 y) const {
        return pixels[static_cast<std::size_t>(y * kWidth + x)];
    }
    u16 Colour16(ColourRef colour) const { return ColourTo16(context.mapSurface, colour); }
    // The rows of column x that are not background.
    std::vector<i32> InkedRows(const std::vector<u16>& pixels, i32 x) const {
        std::vector<i32> rows;
        for (i32 y = 0; y < kHeight; ++y) {
            if (Pixel(pixels, x, y) != Colour16(kBackground)) rows.push_back(y);
        }
        return rows;
    }

    static constexpr ColourRef kBackground = 0xFFFFFF;
    const std::vector<IntPoint> square{{20, 20}, {120, 20}, {120, 120}, {20, 120}, {20, 20}};
};

TEST_F(Renderers, AnObjectWithoutStyleIsAThinBlackLine) {
    test::PixelCell cell = NewCell();
    cell.AddLine({{10, 50}, {200, 50}}, {});
    const std::vector<u16> pixels = Frame(cell);
    // One anti-aliased pixel shared by the rows on either side of y = 50, most of it above.
    EXPECT_EQ(InkedRows(pixels, 100), (std::vector<i32>{49, 50}));
    EXPECT_LT(Pixel(pixels, 100, 49), Pixel(pixels, 100, 50));
}

TEST_F(Renderers, AnAreaWithoutStyleIsFilledBlack) {
    test::PixelCell cell = NewCell();
    cell.AddArea(square, {});
    EXPECT_EQ(Pixel(Frame(cell), 70, 70), Colour16(0));
}

TEST_F(Renderers, AScaleLimitHidesTheObjectWhateverCameFirst) {
    for (const u16 code : {133, 132}) {
        test::PixelCell cell = NewCell();
        // At the view's scale of 10000, "above 1" and "at most 20000" both hold.
        cell.AddLine({{10, 50}, {200, 50}},
                     {cell.Style(u"#w500"), IntAttribute(code, code == 133 ? 1 : 20000)});
        cell.AddArea(square,
                     {cell.Style(u"#r00FF00"), IntAttribute(code, code == 133 ? 1 : 20000)});
        const std::vector<u16> pixels = Frame(cell);
        EXPECT_EQ(Pixel(pixels, 100, 50), Colour16(kBackground)) << code;
        EXPECT_EQ(Pixel(pixels, 70, 70), Colour16(kBackground)) << code;
    }
}

TEST_F(Renderers, TheObjectsColourAndWidthServeOverriddenStylesOnly) {
    test::PixelCell cell = NewCell();
    // A single style counts as overridden: the object's colour and width win.
    cell.AddLine({{10, 50}, {200, 50}}, {cell.Style(u"#w40;rFF0000"), IntAttribute(16560, 0x00FF00),
                                         IntAttribute(1660, 300)});
    // Two styles without "*": the attributes change nothing.
    cell.AddLine({{10, 150}, {200, 150}}, {cell.Style(u"#w40;rFF0000#w40;rFF0000"),
                                           IntAttribute(16560, 0x00FF00), IntAttribute(1660, 300)});
    const std::vector<u16> pixels = Frame(cell);
    EXPECT_EQ(Pixel(pixels, 100, 50), Colour16(0x00FF00));
    EXPECT_EQ(Pixel(pixels, 100, 54), Colour16(0x00FF00));
    EXPECT_EQ(Pixel(pixels, 100, 150), Colour16(0x0000FF));
    EXPECT_EQ(Pixel(pixels, 100, 154), Colour16(kBackground));
}

TEST_F(Renderers, OffsetsMoveLinesToTheRightOfTheirDirection) {
    test::PixelCell cell = NewCell();
    // 264.6 hundredths of a millimetre are 10 pixels at 96 dots per inch.
    cell.AddLine({{10, 50}, {200, 50}}, {cell.Style(u"#y264.6")});
    cell.AddLine({{200, 150}, {10, 150}}, {cell.Style(u"#w1"), IntAttribute(1659, 265)});
    EXPECT_EQ(InkedRows(Frame(cell), 100), (std::vector<i32>{59, 60, 139, 140}));
}

TEST_F(Renderers, PatternsAreLeftOutOfQuickFrames) {
    const auto frame = [&](std::u16string_view style, bool quick) {
        test::PixelCell cell = NewCell();
        cell.AddArea(square, {cell.Style(style)});
        context.rotationStep = quick;
        return Frame(cell);
    };
    const std::vector<u16> fillOnly = frame(u"#r00FF00", false);
    const std::u16string_view withPattern = u"#r00FF00#fS52-C:10;s35;r0000FF";
    EXPECT_NE(frame(withPattern, false), fillOnly);
    EXPECT_EQ(frame(withPattern, true), fillOnly);
}

TEST_F(Renderers, AGlyphSizeTheFontEngineRefusesSkipsItsStyle) {
    const auto frame = [&](std::u16string_view style) {
        test::PixelCell cell = NewCell();
        cell.AddArea(square, {cell.Style(style)});
        cell.AddLine({{10, 180}, {200, 180}}, {cell.Style(style)});
        return Frame(cell);
    };
    const std::vector<u16> first = frame(u"#fS52-C:10;s35;r0000FF");
    EXPECT_NE(first, frame(u"#w1"));
    // The second style's size is NaN or too large: it must not draw in the first one's font.
    for (const std::u16string_view second : {u"#fS52-C:10;s35;r0000FF#fS52-C:nan;s122;rFF0000",
                                             u"#fS52-C:10;s35;r0000FF#fS52-C:5000;s122"}) {
        EXPECT_EQ(frame(second), first) << std::string(second.begin(), second.end());
    }
}

TEST_F(Renderers, PatternsStayInsideTheirArea) {
    test::PixelCell cell = NewCell();
    cell.AddArea(square, {cell.Style(u"#fS52-C:10;s35;dx300;dy300;r0000FF")});
    const std::vector<u16> pixels = Frame(cell);
    bool inside = false;
    for (i32 y = 0; y < kHeight; ++y) {
        for (i32 x = 0; x < kWidth; ++x) {
            if (Pixel(pixels, x, y) == Colour16(kBackground)) continue;
            inside = true;
            EXPECT_TRUE(x >= 20 && x <= 120 && y >= 20 && y <= 120) << x << "," << y;
        }
    }
    EXPECT_TRUE(inside);
}

TEST_F(Renderers, RaysAndArcsOfAnyLength) {
    test::PixelCell cell = NewCell();
    // The cell's display list leaves little scratch; the arc of 180 points grows it.
    cell.AddPointObject(kClassArc, {120, 120},
                        {IntAttribute(127, 2000), IntAttribute(1672, 0), IntAttribute(1673, 10),
                         cell.Style(u"#w40;y40;dx100:50")});
    cell.AddPointObject(kClassRay, {120, 120},
                        {IntAttribute(117, 900), IntAttribute(127, 1000), cell.Style(u"#w40")});
    const std::vector<u16> pixels = Frame(cell);
    // Radius 2000 is 75.6 pixels, and the arc sweeps 359 degrees; the ray runs left (90
    // degrees counter-clockwise from up).
    EXPECT_EQ(Pixel(pixels, 100, 120), Colour16(0));
    EXPECT_EQ(Pixel(pixels, 140, 120), Colour16(kBackground));
    std::size_t inked = 0;
    for (const i32 x : {190, 191, 192, 193, 194, 195, 196, 197})
        inked += InkedRows(pixels, x).size();
    EXPECT_GT(inked, 0u);
}

}  // namespace
}  // namespace mv
