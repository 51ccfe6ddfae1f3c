// Areas of the older edition's portrayal covered with glyph patterns through monochrome masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/draw/area_pattern.h"
#include "classic_portrayal_fixture.h"

namespace mv {
namespace {

using test::FloatAttribute;
using test::IntAttribute;

constexpr platform::ColourRef kPatternBlue = 0x00FF0000;
constexpr platform::ColourRef kFillRed = 0x000000FF;

class ClassicPatterns : public test::ClassicPortrayalFixture {
protected:
    // How many pixels of `colour` lie inside and outside the box [left, right) x [top, bottom).
    std::pair<std::size_t, std::size_t> InsideAndOutside(platform::ColourRef colour, i32 left,
                                                         i32 top, i32 right, i32 bottom) const {
        std::size_t inside = 0, outside = 0;
        for (i32 y = 0; y < kHeight; ++y) {
            for (i32 x = 0; x < kWidth; ++x) {
                if (At(x, y) != colour) continue;
                (x >= left && x < right && y >= top && y < bottom ? inside : outside)++;
            }
        }
        return {inside, outside};
    }
};

TEST_F(ClassicPatterns, AGlyphPatternShowsInsideTheAreaOnlyAndNotInCoarseDrawing) {
    const struct {
        std::string name;
        std::u16string style;
        std::vector<cellwriter::CellAttribute> attributes;
        bool coarse;
        bool patterned;
        bool filled;
    } cases[] = {
        {"pattern alone", u"#fS52-2:10;s97;r0000FF", {}, false, true, false},
        {"fill under a pattern with its own steps",
         u"#rFF0000#fS52-2:8;s97;dx500;dy400;r0000FF",
         {},
         false,
         true,
         true},
        {"coarse drawing leaves the pattern out",
         u"#rFF0000#fS52-2:10;s97;r0000FF",
         {},
         true,
         false,
         true},
        {"a step of 0 or less never ends the grid: no pattern",
         u"#fS52-2:10;s97;r0000FF",
         {IntAttribute(1662, -500)},
         false,
         false,
         false},
        {"a glyph factor grows the glyphs",
         u"#fS52-2:6;s97;r0000FF",
         {FloatAttribute(1674, 2.0f)},
         false,
         true,
         false},
    };
    for (const auto& c : cases) {
        test::PixelCell cell = NewCell();
        std::vector<cellwriter::CellAttribute> attributes = c.attributes;
        attributes.push_back(cell.Style(c.style));
        cell.AddArea({{40, 40}, {200, 40}, {200, 180}, {40, 180}, {40, 40}}, attributes);
        Attach(cell);
        context.fullDetail = !c.coarse;
        Draw();
        // The area's pixels: x 40..199, y 40..179 in the window (cell units are its pixels).
        const auto [inside, outside] = InsideAndOutside(kPatternBlue, 40, 40, 201, 181);
        EXPECT_EQ(inside > 0, c.patterned) << c.name << ": " << inside;
        EXPECT_EQ(outside, 0u) << c.name;
        EXPECT_EQ(Count(kFillRed) > 0, c.filled) << c.name;
    }
}

TEST(ClassicPatternBox, IsTheExtentCutToTheViewAndNoneWhenEmpty) {
    const ViewRect view{0, 0, 240, 320};
    const struct {
        std::string name;
        ClipRect extent;
        std::optional<classic::PatternBox> box;
    } cases[] = {
        {"inside", {10.4, 20.6, 50.4, 40.6}, classic::PatternBox{10, 21, 40, 20}},
        {"cut on the left and below",
         {-30.0, 300.0, 20.0, 400.0},
         classic::PatternBox{0, 300, 20, 20}},
        {"wholly left of the view", {-50.0, 10.0, -10.0, 40.0}, std::nullopt},
        {"no height", {10.0, 20.0, 50.0, 20.2}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(classic::CutPatternBox(c.extent, view), c.box) << c.name;
    }
}

TEST(ClassicPatternSteps, AddTheAttributesAndFallBackOnTheGlyphsExtent) {
    DrawWorkArea work;
    const platform::Size glyph{12, 17};
    const struct {
        std::string name;
        std::u16string style;
        classic::PatternAttributes attributes;
        std::optional<classic::PatternSteps> steps;
    } cases[] = {
        {"no steps: the glyph's width and height",
         u"#fS52-2:10;s97",
         {},
         classic::PatternSteps{12, 17}},
        {"the style's steps in hundredths of a millimetre",
         u"#fS52-2:10;s97;dx500;dy400",
         {},
         classic::PatternSteps{20, 16}},
        {"a column step alone: the glyph's height",
         u"#fS52-2:10;s97;dx500",
         {},
         classic::PatternSteps{20, 17}},
        {"a row step alone keeps its row; the column is the glyph's width",
         u"#fS52-2:10;s97;dy400",
         {},
         classic::PatternSteps{12, 16}},
        {"the attributes add whole pixels",
         u"#fS52-2:10;s97;dx500",
         {3, 4, 1.0},
         classic::PatternSteps{23, 4}},
        {"a negative sum: none", u"#fS52-2:10;s97;dx500", {-30, 0, 1.0}, std::nullopt},
        {"a row step cancelled to 0 takes the height",
         u"#fS52-2:10;s97;dx500;dy400",
         {0, -16, 1.0},
         classic::PatternSteps{20, 17}},
    };
    for (const auto& c : cases) {
        std::array<PortrayalStyle, kMaxStyles> styles;
        ReadObjectStyles(c.style, StyleUse::kArea, work, styles);
        // 4 pixels a millimetre.
        EXPECT_EQ(classic::PatternGridSteps(styles[0], c.attributes, 0.04, glyph), c.steps)
            << c.name;
    }
}

}  // namespace
}  // namespace mv
