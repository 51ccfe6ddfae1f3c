#include <gtest/gtest.h>

#include <string>

#include "core/draw/portrayal_fixture.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/context/marks.h"

namespace mv {
namespace {

// Marks drawn alone over a cleared map buffer of a 240 x 240 view at 96 dpi.
class MarkDrawing : public test::PortrayalFixture {
protected:
    MarkDrawing() {
        line = cell.Line({{20, 40}, {120, 70}});
        const u32 inside = cell.Line({{140, 150}, {220, 150}, {220, 220}, {140, 150}});
        const u32 outside = cell.Line({{400, 150}, {480, 150}, {480, 220}, {400, 150}});
        cell.contents.areas->push_back({cellwriter::GeoRef(inside, cellwriter::kRefLine)});
        areaInside = static_cast<u32>(cell.contents.areas->size());
        cell.contents.areas->push_back({cellwriter::GeoRef(outside, cellwriter::kRefLine)});
        areaOutside = static_cast<u32>(cell.contents.areas->size());
        cell.contents.refLists->push_back({cellwriter::GeoRef(areaOutside, cellwriter::kRefArea),
                                           cellwriter::GeoRef(line, cellwriter::kRefLine)});
        listOutsideFirst = static_cast<u32>(cell.contents.refLists->size());
        cell.contents.refLists->push_back({cellwriter::GeoRef(line, cellwriter::kRefLine),
                                           cellwriter::GeoRef(areaOutside, cellwriter::kRefArea)});
        listLineFirst = static_cast<u32>(cell.contents.refLists->size());
        canvas = DrawFrame(cell, 0xFFFFFF);
        blank = Pixels();
    }
    std::vector<u16> Pixels() const {
        return {canvas->pixels.data(), canvas->pixels.data() + std::size_t{kWidth} * kHeight};
    }
    // Whether drawing the node changed the buffer; the buffer is cleared again after.
    bool Draws(const MarkNode& node) {
        context.DrawMark(context.MapDC(), node);
        const bool changed = Pixels() != blank;
        CanvasClear(canvas, 0xFFFFFF);
        return changed;
    }
    MarkNode PointMark(i32 x, i32 y, std::u16string name) {
        MarkNode node;
        GeoPoint at;
        context.ScreenToGeo(x, y, at);
        node.latitude = at.latitude;
        node.longitude = at.longitude;
        node.name = std::move(name);
        return node;
    }
    MarkNode ObjectMark(u32 reference) {
        MarkNode node;
        node.name = std::u16string(kObjectMarkName);
        node.chart = context.attachedCharts;
        node.geoRef = reference;
        return node;
    }

    test::PixelCell cell = NewCell();
    u32 line = 0, areaInside = 0, areaOutside = 0, listOutsideFirst = 0, listLineFirst = 0;
    RasterCanvas* canvas = nullptr;
    std::vector<u16> blank;
};

TEST_F(MarkDrawing, SymbolMarksWithinTheirMarginAndWellFormedNames) {
    // s = 1.2 pt = 1.6 pixels at 96 dpi, so the margin is RoundToInt(9.6) = 10 pixels.
    ASSERT_NEAR(context.GetPixelsPerPoint(), 4.0 / 3.0, 1e-3);
    const struct {
        i32 x, y;
        std::u16string name;
        bool drawn;
    } cases[] = {
        {-10, 120, u"Home", true},
        {-11, 120, u"Home", false},
        {249, 120, u"Home", true},
        {250, 120, u"Home", false},
        {120, -10, u"Home", true},
        {120, -11, u"Home", false},
        {120, 120, u"S52-C:60:90|Fuel", true},
        {120, 120, u"S52-C:60|Fuel", false},
        {120, 120, u"S52-C|Fuel", false},
        {120, 120, u"Fuel:60:90", true},
        // A size beyond 32 bits, or a font name beyond 255 characters, draws nothing.
        {120, 120, u"S52-C:4294967296:90|Fuel", false},
        {120, 120, u"S52-C:4294967295:90|Fuel", true},
        {120, 120, std::u16string(256, u'S') + u":60:90|Fuel", false},
        {120, 120, std::u16string(255, u'S') + u":60:90|Fuel", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Draws(PointMark(c.x, c.y, c.name)), c.drawn)
            << c.x << " " << c.y << " " << c.name.size();
    }
}

TEST_F(MarkDrawing, ObjectMarksByTheirCheckedReference) {
    using cellwriter::GeoRef;
    const struct {
        u32 reference;
        bool drawn;
    } cases[] = {
        {GeoRef(line, cellwriter::kRefLine), true},
        {GeoRef(areaInside, cellwriter::kRefArea), true},
        {GeoRef(areaOutside, cellwriter::kRefArea), false},
        // The list's first area decides for the whole list; a later area is not tested.
        {GeoRef(listOutsideFirst, cellwriter::kRefList), false},
        {GeoRef(listLineFirst, cellwriter::kRefList), true},
        // A reference the cell's tables do not hold draws nothing.
        {GeoRef(999, cellwriter::kRefLine), false},
        {GeoRef(999, cellwriter::kRefArea), false},
        {GeoRef(999, cellwriter::kRefList), false},
        {GeoRef(line, cellwriter::kRefPoint), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Draws(ObjectMark(c.reference)), c.drawn) << std::hex << c.reference;
    MarkNode detached = ObjectMark(GeoRef(line, cellwriter::kRefLine));
    detached.chart = nullptr;
    EXPECT_FALSE(Draws(detached));
}

TEST_F(MarkDrawing, TheMessageIsDrawnOnce) {
    context.SetMessageLine(u"<< NO MEMORY >>");
    context.DrawMessageLine(context.MapDC());
    EXPECT_NE(Pixels(), blank);
    EXPECT_TRUE(context.MessageLine().empty());
    CanvasClear(canvas, 0xFFFFFF);
    context.DrawMessageLine(context.MapDC());
    EXPECT_EQ(Pixels(), blank);
}

}  // namespace
}  // namespace mv
