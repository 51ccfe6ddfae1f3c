#include <gtest/gtest.h>

#include "core/draw/portrayal_fixture.h"

namespace mv {
namespace {

using test::FloatAttribute;
using test::IntAttribute;

using AttributeValue = test::PortrayalFixture;

TEST_F(AttributeValue, NumbersOfEveryTypeTimesTheFactor) {
    test::PixelCell cell = NewCell();
    struct Case {
        const char* name;
        cellwriter::CellAttribute attribute;
        f64 factor;
        f64 value;
    };
    const Case cases[] = {
        {"f32", FloatAttribute(1, 2.5f), 2.0, 5.0},
        {"negative integer", IntAttribute(2, -3), 0.5, -1.5},
        {"integer", IntAttribute(3, 250), 0.01, 2.5},
        {"f64", cell.Double(4, 10.0), 0.35278, 3.5278},
        {"integer of another type", {5, 77, 40}, 1.0, 40.0},
        {"text", cell.Style(u"#w5"), 1.0, 0.0},
    };
    std::vector<cellwriter::CellAttribute> attributes;
    for (const Case& c : cases)
        attributes.push_back(c.attribute);
    const u32 feature = cell.AddLine({{0, 0}, {10, 10}}, attributes);
    const jPres1650& presentation = Attach(cell);

    const std::optional<ChartObject> object =
        GetFeatureObject(presentation.Chart().GetFeature(feature));
    ASSERT_TRUE(object);
    ASSERT_EQ(GetAttributeCount(*object), std::size(cases));
    for (u32 i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(presentation.GetAttributeValue(GetObjectAttribute(*object, i), cases[i].factor),
                    cases[i].value, 1e-12)
            << cases[i].name;
    }
}

}  // namespace
}  // namespace mv
