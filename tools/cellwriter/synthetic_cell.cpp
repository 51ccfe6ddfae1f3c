#include "cellwriter/synthetic_cell.h"

#include <random>
#include <string>

namespace mv::cellwriter {

CellContents MakeSyntheticCell(u32 seed, u32 lineCount, u32 pointsPerLine) {
    std::mt19937 random(seed);
    const auto coordinate = [&random] { return static_cast<i32>(random() % 2000001) - 1000000; };
    CellContents cell;
    cell.datum = "W84";
    cell.originLatitude = 0.8226;
    cell.secondParameter = 0.1661;
    cell.scale = 25000.0;
    cell.trueScaleLatitude = 0.8226;
    cell.unitFactor = 100.0;
    cell.bounds = {-1000000.0, -1000000.0, 1000000.0, 1000000.0};
    for (u8& byte : cell.leadingBytes)
        byte = static_cast<u8>(random());

    cell.points.emplace();
    cell.lines.emplace();
    cell.areas.emplace();
    cell.refLists.emplace();
    cell.features.emplace();
    for (u32 i = 0; i < lineCount; ++i) {
        CellLine& line = cell.lines->emplace_back();
        IntPoint at{coordinate(), coordinate()};
        for (u32 p = 0; p < pointsPerLine; ++p) {
            line.points.push_back(at);
            at.x += static_cast<i32>(random() % 2001) - 1000;
            at.y += static_cast<i32>(random() % 2001) - 1000;
        }
        CellObject& object = cell.objects.emplace_back();
        object.classCode = static_cast<u16>(1651 + random() % 9);
        object.attributes.push_back(
            {102, kAttrText,
             AddText(cell, u"Street " + std::u16string(1, char16_t(u'A' + i % 26)))});
        object.attributes.push_back({132, 4, static_cast<u32>(random() % 50000)});
        if (i % 3 == 0) object.attributes.push_back({300, kAttrDouble, AddDouble(cell, i * 0.5)});
        if (i % 5 == 0) {
            object.attributes.push_back({400, kAttrBytes, AddBytes(cell, {u8(i), u8(i >> 8)})});
        }
        const u32 objectNumber = static_cast<u32>(cell.objects.size());
        cell.features->push_back(
            {objectNumber, GeoRef(i + 1, kRefLine | (i % 2 ? kRefReversed : 0))});
        if (i % 10 == 9) {
            std::vector<u32>& area = cell.areas->emplace_back();
            for (u32 l = i - 9; l <= i; ++l)
                area.push_back(GeoRef(l + 1, kRefLine));
            cell.features->push_back(
                {objectNumber, GeoRef(static_cast<u32>(cell.areas->size()), kRefArea)});
        }
        if (i % 50 == 0) {
            cell.points->push_back({coordinate(), coordinate()});
            cell.features->push_back({0, GeoRef(static_cast<u32>(cell.points->size()), kRefPoint)});
        }
    }
    std::vector<u32>& list = cell.refLists->emplace_back();
    list.push_back(GeoRef(1, kRefLine));
    if (!cell.areas->empty()) list.push_back(GeoRef(1, kRefArea));
    cell.features->push_back({1, GeoRef(1, kRefList)});
    return cell;
}

}  // namespace mv::cellwriter
