#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <memory>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "core/draw/portrayal/pres1650.h"
#include "core/draw/test_contexts.h"
#include "core/draw/view/tilted_view.h"
#include "core/graphics/raster_canvas.h"
#include "core/map/ctx_chart.h"
#include "support/temp_dir.h"

namespace mv::test {

// The portrayal alone: labels and the frame's start and end draw nothing.
class PortrayalOnly final : public jPres1650 {
public:
    using jPres1650::jPres1650;
    void DrawLabel(platform::HDC, f64, i32, i32, i32, const ChartObject&) override {}
    void BeginDraw(platform::HDC, i32, i32, i32, i32) override {}
    void EndDraw(platform::HDC, i32, i32, i32, i32) override {}
    bool Lock(bool) override { return true; }
};

inline cellwriter::CellAttribute IntAttribute(u16 code, i32 value) {
    return {code, 4, static_cast<u32>(value)};
}
inline cellwriter::CellAttribute FloatAttribute(u16 code, f32 value) {
    return {code, cellwriter::kAttrFloat, std::bit_cast<u32>(value)};
}

// A cell whose units are the window's pixels, with builders for its lines, areas and objects.
struct PixelCell {
    cellwriter::CellContents contents;

    explicit PixelCell(f64 pixelsPerMillimetre) {
        contents.scale = 10000.0;
        contents.unitFactor = pixelsPerMillimetre;
        contents.originLatitude = 0.8;
        contents.secondParameter = 0.16;
        contents.bounds = {-1000, -1000, 1000, 1000};
        contents.points.emplace();
        contents.lines.emplace();
        contents.areas.emplace();
        contents.refLists.emplace();
        contents.features.emplace();
    }

    cellwriter::CellAttribute Style(std::u16string_view style) {
        return {1655, cellwriter::kAttrText, cellwriter::AddText(contents, style)};
    }
    cellwriter::CellAttribute Text(u16 code, std::u16string_view text) {
        return {code, cellwriter::kAttrText, cellwriter::AddText(contents, text)};
    }
    cellwriter::CellAttribute Double(u16 code, f64 value) {
        return {code, cellwriter::kAttrDouble, cellwriter::AddDouble(contents, value)};
    }
    u32 Object(u16 objectClass, std::vector<cellwriter::CellAttribute> attributes) {
        contents.objects.push_back({objectClass, 0, std::move(attributes)});
        return static_cast<u32>(contents.objects.size());
    }
    u32 Feature(u32 object, u32 reference) {
        contents.features->push_back({object, reference});
        return static_cast<u32>(contents.features->size());
    }
    u32 Line(std::vector<IntPoint> points) {
        contents.lines->push_back({std::move(points), std::nullopt});
        return static_cast<u32>(contents.lines->size());
    }
    // A line object of class 1652.
    u32 AddLine(std::vector<IntPoint> points, std::vector<cellwriter::CellAttribute> attributes) {
        return AddLineObject(kClassLine, std::move(points), std::move(attributes));
    }
    // An object of any class on a line feature, such as a road's name (class 1654).
    u32 AddLineObject(u16 objectClass, std::vector<IntPoint> points,
                      std::vector<cellwriter::CellAttribute> attributes) {
        return Feature(Object(objectClass, std::move(attributes)),
                       cellwriter::GeoRef(Line(std::move(points)), cellwriter::kRefLine));
    }
    // An area object of class 1653: one ring, reached through a reference list as the
    // portrayal draws areas.
    u32 AddArea(std::vector<IntPoint> ring, std::vector<cellwriter::CellAttribute> attributes) {
        const u32 line = Line(std::move(ring));
        contents.areas->push_back({cellwriter::GeoRef(line, cellwriter::kRefLine)});
        const u32 area = static_cast<u32>(contents.areas->size());
        contents.refLists->push_back({cellwriter::GeoRef(area, cellwriter::kRefArea)});
        const u32 list = static_cast<u32>(contents.refLists->size());
        return Feature(Object(kClassArea, std::move(attributes)),
                       cellwriter::GeoRef(list, cellwriter::kRefList));
    }
    // An object on a point feature: a ray (class 1656) or an arc (class 1657) about it, a text
    // object (class 1651) or a point symbol (class 1654) on it.
    u32 AddPointObject(u16 objectClass, IntPoint at,
                       std::vector<cellwriter::CellAttribute> attributes) {
        contents.points->push_back(at);
        const u32 point = static_cast<u32>(contents.points->size());
        return Feature(Object(objectClass, std::move(attributes)),
                       cellwriter::GeoRef(point, cellwriter::kRefPoint));
    }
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
