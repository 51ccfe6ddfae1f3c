// The older edition's portrayal hands each feature to the renderer of its geometry and class:
// text objects and numeric labels here, with what the frame counts of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic_portrayal_fixture.h"
#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

using test::IntAttribute;

// Pure blue, which 5-6-5 pixels keep exactly.
constexpr platform::ColourRef kInk = 0x00FF0000;

class ClassicClasses : public test::ClassicPortrayalFixture {
protected:
    // The box of the pixels of `colour`: left, top, right, bottom (inclusive); all -1 for none.
    std::array<i32, 4> InkBox(platform::ColourRef colour) const {
        std::array<i32, 4> box{-1, -1, -1, -1};
        for (i32 y = 0; y < kHeight; ++y) {
            for (i32 x = 0; x < kWidth; ++x) {
                if (At(x, y) != colour) continue;
                if (box[0] < 0 || x < box[0]) box[0] = x;
                if (box[1] < 0) box[1] = y;
                box[2] = std::max(box[2], x);
                box[3] = y;
            }
        }
        return box;
    }
};

TEST_F(ClassicClasses, PointFeaturesOfEveryClassReachTheirRenderers) {
    const struct {
        std::string name;
        u16 objectClass;
        bool withStyle;
        std::vector<cellwriter::CellAttribute> attributes;
        bool drawn;
        bool inked;
    } cases[] = {
        {"a text object draws its style's glyph", 1651, true, {}, true, true},
        {"a text object without a style text shows nothing", 1651, false, {}, true, false},
        {"a numeric label prints its value", 1655, false, {IntAttribute(1669, 1234)}, true, true},
        {"a numeric label without a value shows nothing", 1655, false, {}, true, false},
        {"a class no renderer takes", 1660, true, {IntAttribute(1669, 1234)}, false, false},
    };
    for (const auto& c : cases) {
        test::PixelCell cell = NewCell();
        std::vector<cellwriter::CellAttribute> attributes = c.attributes;
        attributes.push_back(IntAttribute(16560, static_cast<i32>(kInk)));
        if (c.withStyle) attributes.push_back(cell.Style(u"#fArial:14;s88"));
        cell.AddPointObject(c.objectClass, {120, 120}, attributes);
        Attach(cell);
        Draw();
        EXPECT_EQ(Presentation().LastFrame().features, 1u) << c.name;
        EXPECT_EQ(Presentation().LastFrame().drawn, c.drawn ? 1u : 0u) << c.name;
        EXPECT_EQ(Count(kInk) > 0, c.inked) << c.name;
    }
}

TEST_F(ClassicClasses, ATextObjectsGlyphStandsOnItsBaselineAtThePointShiftedByItsStyle) {
    test::PixelCell cell = NewCell();
    // 'X' of 14 points; the style moves it 5 mm right (20 px at 4 px a millimetre or as the
    // screen has it).
    cell.AddPointObject(
        1651, {100, 120},
        {IntAttribute(16560, static_cast<i32>(kInk)), cell.Style(u"#fArial:14;s88;x500")});
    Attach(cell);
    Draw();
    const std::array<i32, 4> box = InkBox(kInk);
    const i32 shift = RoundToInt(5.0 * context.Projection().UnitsPerMm());
    EXPECT_GE(box[0], 100 + shift - 1);
    EXPECT_LE(box[0], 100 + shift + 3);
    EXPECT_LE(box[3], 121) << "the glyph stands on its baseline at the point";
    EXPECT_LT(box[1], 120);
}

TEST_F(ClassicClasses, ALabelOnALineStandsAtItsMiddleAlongIt) {
    test::PixelCell cell = NewCell();
    cell.AddLineObject(1655, {{40, 150}, {200, 150}},
                       {IntAttribute(1669, 4200), IntAttribute(16560, static_cast<i32>(kInk))});
    Attach(cell);
    Draw();
    EXPECT_EQ(Presentation().LastFrame().drawn, 1u);
    EXPECT_EQ(Presentation().LastFrame().labels, 1u);
    const std::array<i32, 4> box = InkBox(kInk);
    ASSERT_GE(box[0], 0);
    // "42", centred on the middle (120, 150).
    EXPECT_NEAR((box[0] + box[2]) / 2, 120, 2);
    EXPECT_NEAR((box[1] + box[3]) / 2, 150, 8);
}

}  // namespace
}  // namespace mv
