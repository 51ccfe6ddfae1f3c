// Names and signs through the portrayal, compared pixel for pixel with the checked-in pictures:
// a named road bent twice, a crossing road whose name gives way, a place with its dot and name,
// a sign of the symbol font, and a name turned with the map; with road names along their roads
// and level over a mark on their road point.
#include <gtest/gtest.h>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "support/golden_image.h"

namespace mv {
namespace {

using test::IntAttribute;

class LabelGolden : public test::PortrayalFixture {
protected:
    LabelGolden() {
        test::PixelCell cell = NewCell();
        // The roads first, their names over them.
        const std::vector<IntPoint> first{{10, 200}, {90, 150}, {160, 170}, {230, 110}};
        const std::vector<IntPoint> second{{120, 235}, {120, 20}};
        for (const auto& points : {first, second})
            cell.AddLine(points, {cell.Style(u"#r8F8877 w300#rFFF8D8 w220")});
        const auto name = [&](const std::vector<IntPoint>& points, std::u16string_view text) {
            cell.AddLineObject(
                kClassSymbol, points,
                {cell.Text(1668, text), IntAttribute(1666, 6), IntAttribute(1667, 24),
                 IntAttribute(1671, 16), IntAttribute(16560, 0x333333)});
        };
        name(first, u"Landstrasse");
        name(second, u"Kirchstrasse");
        cell.AddPointObject(kClassTextObject, {60, 60},
                            {cell.Style(u"#fS52-C:32;s44;rFFFFFF#fS52-C:23;s44;r4A4A4A")});
        cell.AddPointObject(
            kClassSymbol, {60, 60},
            {cell.Text(1668, u"Vaduz"), IntAttribute(1661, 12), IntAttribute(1666, 6),
             IntAttribute(1667, 8), IntAttribute(1659, -150), IntAttribute(1671, 17)});
        cell.AddPointObject(
            kClassSymbol, {190, 40},
            {cell.Text(1668, u"P"), cell.Text(1670, u"S52-C"), IntAttribute(1661, 20),
             IntAttribute(1666, 6), IntAttribute(1667, 24), IntAttribute(1659, 203),
             IntAttribute(1671, 16), IntAttribute(16560, 0xB45F2D)});
        cell.AddPointObject(kClassSymbol, {150, 70},
                            {cell.Text(1668, u"Rhein"), IntAttribute(117, 1200),
                             IntAttribute(1671, 32), IntAttribute(16560, 0x8C5B2A)});
        Attach(cell);
        EXPECT_TRUE(context.PrepareBuffers(nullptr, kWidth, kHeight));
    }

    ::testing::AssertionResult Frame(const std::string& golden) {
        RasterCanvas* map = context.mapSurface;
        CanvasClear(map, 0xE8E4E8);
        context.Draw(context.MapDC(), 0, 0, kWidth - 1, kHeight - 1);
        return test::MatchesGolden(map->bitmap, MARAVEL_GOLDEN_DIR, golden);
    }
};

TEST_F(LabelGolden, AlongTheRoads) {
    EXPECT_TRUE(Frame("labels_along"));
}

TEST_F(LabelGolden, LevelWithTheirMarks) {
    context.horizontalText = true;
    EXPECT_TRUE(Frame("labels_level"));
}

}  // namespace
}  // namespace mv
