// Text objects and point symbols through Draw: where their glyphs land, which labels the frame
// keeps clear of each other, and the boxes it remembers.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "core/draw/labels/text_angle.h"
#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "core/window/portrayal/label_box.h"
#include "core/window/portrayal/label_box_buffer.h"
#include "support/test_colours.h"

namespace mv {
namespace {

using test::IntAttribute;

constexpr ColourRef kSymbolBackground = 0xFFFFFF;
using test::kRed;
constexpr ColourRef kGreen = 0x00FF00;
using test::kBlue;
constexpr i32 kBold = 1;

class PointSymbols : public test::PortrayalFixture {
protected:
    // One frame of the cell; the map buffer's pixels.
    std::vector<u16> Frame(const test::PixelCell& cell) {
        const RasterCanvas* map = DrawFrame(cell, kSymbolBackground);
        return std::vector<u16>(map->pixels.data(), map->pixels.data() + map->width * map->height);
    }
    bool Shows(const std::vector<u16>& pixels, ColourRef colour) const {
        return std::find(pixels.begin(), pixels.end(), ColourTo16(context.mapSurface, colour)) !=
               pixels.end();
    }
    // The middle of the pixels of one colour; none when there are none.
    std::optional<DoublePoint> Middle(const std::vector<u16>& pixels, ColourRef colour) const {
        const u16 wanted = ColourTo16(context.mapSurface, colour);
        f64 x = 0.0, y = 0.0, n = 0.0;
        for (i32 row = 0; row < kHeight; ++row) {
            for (i32 column = 0; column < kWidth; ++column) {
                if (pixels[static_cast<std::size_t>(row * kWidth + column)] != wanted) continue;
                x += column;
                y += row;
                n += 1.0;
            }
        }
        if (n == 0.0) return std::nullopt;
        return DoublePoint{x / n, y / n};
    }
    // A bold name of 20 points hanging from its point.
    void AddName(test::PixelCell& cell, IntPoint at, std::u16string_view text, ColourRef colour,
                 std::vector<cellwriter::CellAttribute> more = {}) {
        std::vector<cellwriter::CellAttribute> attributes{
            cell.Text(1668, text), IntAttribute(1661, 20), IntAttribute(1671, kBold),
            IntAttribute(16560, static_cast<i32>(colour))};
        attributes.insert(attributes.end(), more.begin(), more.end());
        cell.AddPointObject(kClassSymbol, at, std::move(attributes));
    }
    std::span<const IntPoint> StoredBoxes() const { return GetLabelBoxBuffer().Points(); }
    // The width and height of the box round the pixels of one colour; none when there are none.
    std::optional<IntPoint> Extent(const std::vector<u16>& pixels, ColourRef colour) const {
        const u16 wanted = ColourTo16(context.mapSurface, colour);
        i32 left = kWidth, top = kHeight, right = -1, bottom = -1;
        for (i32 row = 0; row < kHeight; ++row) {
            for (i32 column = 0; column < kWidth; ++column) {
                if (pixels[static_cast<std::size_t>(row * kWidth + column)] != wanted) continue;
                left = std::min(left, column);
                right = std::max(right, column);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
        if (right < 0) return std::nullopt;
        return IntPoint{right - left + 1, bottom - top + 1};
    }
};

TEST_F(PointSymbols, ALabelThatWouldCoverAnEarlierOneIsLeftOut) {
    test::PixelCell cell = NewCell();
    AddName(cell, {20, 20}, u"HHH", kRed);
    AddName(cell, {40, 30}, u"HHH", kGreen);  // crosses the first one's box
    AddName(cell, {20, 150}, u"HHH", kBlue);  // free again
    AddName(cell, {140, 20}, u"HHH", 0x00FFFF);
    const std::vector<u16> pixels = Frame(cell);
    EXPECT_TRUE(Shows(pixels, kRed));
    EXPECT_FALSE(Shows(pixels, kGreen));
    EXPECT_TRUE(Shows(pixels, kBlue));
    EXPECT_TRUE(Shows(pixels, 0x00FFFF));
    EXPECT_EQ(StoredBoxes().size(), 12u);
}

TEST_F(PointSymbols, WithoutLabelCollisionEveryLabelIsDrawnAndNoBoxKept) {
    context.EnableLabelCollision(false);
    test::PixelCell cell = NewCell();
    AddName(cell, {20, 20}, u"HHH", kRed);
    AddName(cell, {40, 30}, u"HHH", kGreen);
    const std::vector<u16> pixels = Frame(cell);
    EXPECT_TRUE(Shows(pixels, kRed));
    EXPECT_TRUE(Shows(pixels, kGreen));
    EXPECT_EQ(StoredBoxes().size(), 0u);
}

TEST_F(PointSymbols, TheFrameKeepsTheBoxesOf127LabelsAndStillDrawsFreeOnes) {
    test::PixelCell cell = NewCell();
    // 127 labels without text claim boxes of no length: upright strokes 15 pixels long, on a
    // grid of 20 pixels that keeps them apart.
    for (i32 i = 0; i < 127; ++i) {
        cell.AddPointObject(kClassSymbol, {10 + 20 * (i % 12), 10 + 20 * (i / 12)}, {});
    }
    // The 128th is drawn but not kept, so the 129th may cover it.
    AddName(cell, {150, 212}, u"HHH", kRed);
    AddName(cell, {160, 215}, u"HHH", kBlue);
    const std::vector<u16> pixels = Frame(cell);
    EXPECT_EQ(StoredBoxes().size(), LabelBoxBuffer::kStoreLimit);
    EXPECT_TRUE(Shows(pixels, kRed));
    EXPECT_TRUE(Shows(pixels, kBlue));
}

TEST_F(PointSymbols, AScaleLimitHidesTheSymbolAndItsBox) {
    test::PixelCell cell = NewCell();
    AddName(cell, {20, 20}, u"HHH", kRed, {IntAttribute(133, 1)});
    AddName(cell, {20, 100}, u"HHH", kBlue, {IntAttribute(132, 20000)});
    const std::vector<u16> pixels = Frame(cell);
    EXPECT_FALSE(Shows(pixels, kRed));
    EXPECT_FALSE(Shows(pixels, kBlue));
    EXPECT_EQ(StoredBoxes().size(), 0u);
}

// The box a symbol claims shows the angle it was drawn at.
TEST_F(PointSymbols, ASymbolThatTurnsWithTheMapStaysUpright) {
    struct Case {
        i32 angle, flags, rotation;
        bool perspective;
        i32 expected;  // in a flat view
    };
    const Case cases[] = {
        {1000, 32, 0, false, 2800},  {900, 32, 0, false, 900},    {2700, 32, 0, false, 2700},
        {1000, 0, 0, false, 1000},   {3000, 32, 900, false, 300}, {1500, 32, 900, false, 600},
        {1000, 0, 900, false, 1000}, {1000, 32, 0, true, 2800},   {400, 32, 0, true, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.angle << " flags " << c.flags << " rotation "
                                          << c.rotation << " perspective " << c.perspective);
        test::PixelCell cell = NewCell();
        cell.AddPointObject(
            kClassSymbol, {120, 180},
            {cell.Text(1668, u"Name"), IntAttribute(117, c.angle), IntAttribute(1671, c.flags)});
        Attach(cell);
        // Turned about the point, which stays where it is.
        context.SetRotation(120, 180, c.rotation * 0.0017453292519943296);
        context.perspective = c.perspective ? 1.0 : 0.0;
        EXPECT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        ASSERT_EQ(StoredBoxes().size(), 4u);
        const IntPoint anchor = StoredBoxes()[0];
        const i32 angle =
            c.perspective ? ScreenAngle(anchor, c.expected, GetPerspectiveTransform()) : c.expected;
        if (!c.perspective) {
            EXPECT_EQ(anchor, (IntPoint{120, 180}));
        }
        const auto box = LabelBox(anchor, 4, 10.0 * context.GetPixelsPerPoint(), angle, 0, 0);
        EXPECT_TRUE(std::equal(box.begin(), box.end(), StoredBoxes().begin()));
        context.SetRotation(120, 180, 0.0);
        context.perspective = 0.0;
        delete context.attachedCharts;
    }
}

TEST_F(PointSymbols, TheGlyphsOfATextObjectStandEachFromTheOneBefore) {
    test::PixelCell cell = NewCell();
    // 5 mm and then 10 mm to the right (19 and 38 pixels at 96 dots per inch): the second disc
    // stands 57 pixels right of the point.
    cell.AddPointObject(kClassTextObject, {60, 100},
                        {cell.Style(u"#fS52-C:60;s44;rFF0000;x500#fS52-C:60;s44;r0000FF;x1000")});
    // A single style takes the object's colour.
    cell.AddPointObject(kClassTextObject, {60, 200},
                        {cell.Style(u"#fS52-C:60;s44;rFF0000"), IntAttribute(16560, kGreen)});
    const std::vector<u16> pixels = Frame(cell);
    const std::optional<DoublePoint> first = Middle(pixels, kRed);
    const std::optional<DoublePoint> second = Middle(pixels, kBlue);
    const std::optional<DoublePoint> third = Middle(pixels, kGreen);
    ASSERT_TRUE(first && second && third);
    EXPECT_NEAR(first->x, 79.0, 1.0);
    EXPECT_NEAR(first->y, 100.0, 1.0);
    EXPECT_NEAR(second->x, 117.0, 1.0);
    EXPECT_NEAR(second->y, 100.0, 1.0);
    EXPECT_NEAR(third->x, 60.0, 1.0);
    EXPECT_NEAR(third->y, 200.0, 1.0);
    // Text objects claim no room among the labels.
    EXPECT_EQ(StoredBoxes().size(), 0u);
}

// A turn "o" turns the style's offset with its glyph, and the glyphs after it keep the angle.
TEST_F(PointSymbols, ATurnedGlyphOfATextObjectTurnsItsOffsetAndTheGlyphsAfterIt) {
    struct Case {
        std::u16string_view turn;
        i32 row;  // of both bars
    };
    // A level bar, 5 mm right of the point (19 pixels): turned a quarter either way, the offset
    // points down or up and the bar stands upright. The second bar, 10 mm right of the first,
    // has no turn of its own.
    const Case cases[] = {{u"o90", 119}, {u"o-90", 81}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.turn.begin(), c.turn.end()));
        test::PixelCell cell = NewCell();
        const std::u16string style = u"#fS52-C:120;s43;rFF0000;x500;" + std::u16string(c.turn) +
                                     u"#fS52-C:120;s43;r0000FF;x1000";
        cell.AddPointObject(kClassTextObject, {60, 100}, {cell.Style(style)});
        const std::vector<u16> pixels = Frame(cell);
        const std::optional<DoublePoint> first = Middle(pixels, kRed);
        const std::optional<DoublePoint> second = Middle(pixels, kBlue);
        ASSERT_TRUE(first && second);
        EXPECT_NEAR(first->x, 60.0, 1.0);
        EXPECT_NEAR(first->y, c.row, 1.0);
        EXPECT_NEAR(second->x, 98.0, 1.0);
        EXPECT_NEAR(second->y, c.row, 1.0);
        for (const ColourRef colour : {kRed, kBlue}) {
            const std::optional<IntPoint> extent = Extent(pixels, colour);
            ASSERT_TRUE(extent);
            EXPECT_GT(extent->y, 2 * extent->x) << "upright";
        }
        delete context.attachedCharts;
    }
}

// The factor on the glyph sizes is the f32 of the value's bits, whatever type it is stored as.
TEST_F(PointSymbols, TheSizeFactorOfATextObjectIsTheF32OfItsBits) {
    struct Case {
        const char* what;
        std::optional<cellwriter::CellAttribute> factor;
        i32 diameter;  // of the disc, in pixels
    };
    // A disc of 24 units radius at 60 points (80 pixels): about 15 pixels across.
    const Case cases[] = {
        {"no factor", std::nullopt, 15},
        {"an f32", test::FloatAttribute(1674, 2.0f), 30},
        {"f32 bits stored as an integer", IntAttribute(1674, std::bit_cast<i32>(2.0f)), 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::PixelCell cell = NewCell();
        std::vector<cellwriter::CellAttribute> attributes{cell.Style(u"#fS52-C:60;s44;rFF0000")};
        if (c.factor) attributes.push_back(*c.factor);
        cell.AddPointObject(kClassTextObject, {120, 120}, attributes);
        const std::optional<IntPoint> extent = Extent(Frame(cell), kRed);
        ASSERT_TRUE(extent);
        EXPECT_NEAR(extent->x, c.diameter, 2);
        delete context.attachedCharts;
    }
}

TEST_F(PointSymbols, ATextObjectWithoutGlyphsOrBeyondItsScalesShowsNothing) {
    for (const auto& attributes : {std::vector<std::u16string_view>{u"rFF0000"},
                                   std::vector<std::u16string_view>{u"#fS52-C:60;rFF0000"}}) {
        test::PixelCell cell = NewCell();
        cell.AddPointObject(kClassTextObject, {60, 100}, {cell.Style(attributes[0])});
        cell.AddPointObject(kClassTextObject, {60, 200},
                            {cell.Style(u"#fS52-C:60;s44;rFF0000"), IntAttribute(133, 1)});
        const std::vector<u16> pixels = Frame(cell);
        EXPECT_FALSE(Shows(pixels, kRed));
        delete context.attachedCharts;
    }
}

}  // namespace
}  // namespace mv
