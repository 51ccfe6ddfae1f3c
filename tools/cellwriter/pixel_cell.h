#pragma once

#include <bit>
#include <string_view>
#include <vector>

#include "cellwriter/cell_contents.h"
#include "core/map/geometry/points.h"

namespace mv::cellwriter {

// Cells for tests and benchmarks of the portrayal, whose units are a window's pixels.

// The classes both editions portray lines and areas with.
inline constexpr u16 kPixelCellLine = 1652;
inline constexpr u16 kPixelCellArea = 1653;

inline CellAttribute IntAttribute(u16 code, i32 value) {
    return {code, 4, static_cast<u32>(value)};
}
inline CellAttribute FloatAttribute(u16 code, f32 value) {
    return {code, kAttrFloat, std::bit_cast<u32>(value)};
}

// A cell whose units are the window's pixels, with builders for its lines, areas and objects.
struct PixelCell {
    CellContents contents;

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

    CellAttribute Style(std::u16string_view style) {
        return {1655, kAttrText, AddText(contents, style)};
    }
    CellAttribute Text(u16 code, std::u16string_view text) {
        return {code, kAttrText, AddText(contents, text)};
    }
    CellAttribute Double(u16 code, f64 value) {
        return {code, kAttrDouble, AddDouble(contents, value)};
    }
    u32 Object(u16 objectClass, std::vector<CellAttribute> attributes) {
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
    u32 AddLine(std::vector<IntPoint> points, std::vector<CellAttribute> attributes) {
        return AddLineObject(kPixelCellLine, std::move(points), std::move(attributes));
    }
    // An object of any class on a line feature, such as a road's name (class 1654).
    u32 AddLineObject(u16 objectClass, std::vector<IntPoint> points,
                      std::vector<CellAttribute> attributes) {
        return Feature(Object(objectClass, std::move(attributes)),
                       GeoRef(Line(std::move(points)), kRefLine));
    }
    // An area object of class 1653: one ring, reached through a reference list as the
    // portrayal draws areas.
    u32 AddArea(std::vector<IntPoint> ring, std::vector<CellAttribute> attributes) {
        const u32 line = Line(std::move(ring));
        contents.areas->push_back({GeoRef(line, kRefLine)});
        const u32 area = static_cast<u32>(contents.areas->size());
        contents.refLists->push_back({GeoRef(area, kRefArea)});
        const u32 list = static_cast<u32>(contents.refLists->size());
        return Feature(Object(kPixelCellArea, std::move(attributes)), GeoRef(list, kRefList));
    }
    // An object on a point feature: a ray (class 1656) or an arc (class 1657) about it, a text
    // object (class 1651) or a point symbol (class 1654) on it.
    u32 AddPointObject(u16 objectClass, IntPoint at, std::vector<CellAttribute> attributes) {
        contents.points->push_back(at);
        const u32 point = static_cast<u32>(contents.points->size());
        return Feature(Object(objectClass, std::move(attributes)), GeoRef(point, kRefPoint));
    }
};

}  // namespace mv::cellwriter
