#pragma once

#include <bit>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cellwriter/cell_writer.h"
#include "cellwriter/zip_writer.h"
#include "core/map/context/context.h"
#include "core/map/context/ctx_chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo_mercator.h"
#include "support/temp_dir.h"

namespace mv::test {

// A keyed member: u16 880, u32 count, {u32 key, u32 offset after the directory, u32 size} per
// record, then the records.
inline std::vector<u8> KeyedMember(const std::map<u32, std::vector<u8>>& records) {
    std::vector<u8> bytes;
    const auto put = [&](u32 value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<u8>(value >> (8 * i)));
    };
    put(880, 2);
    put(static_cast<u32>(records.size()), 4);
    u32 offset = 0;
    for (const auto& [key, data] : records) {
        put(key, 4);
        put(offset, 4);
        put(static_cast<u32>(data.size()), 4);
        offset += static_cast<u32>(data.size());
    }
    for (const auto& [key, data] : records)
        bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

// One house of an address record.
inline void AppendHouse(std::vector<u8>& record, f32 latitude, f32 longitude,
                        std::string_view number) {
    for (const f32 value : {latitude, longitude}) {
        const u32 bits = std::bit_cast<u32>(value);
        for (int i = 0; i < 4; ++i)
            record.push_back(static_cast<u8>(bits >> (8 * i)));
    }
    record.insert(record.end(), number.begin(), number.end());
    record.push_back(0);
}

// A searchable cell near Vaduz whose objects the tests add, in an archive with its Catalog,
// lists and house numbers, opened in a map context of either edition.
class ListMap {
public:
    ListMap() {
        cell.scale = 10000.0;
        cell.unitFactor = 10.0;
        cell.trueScaleLatitude = 47.14 * kRadiansPerDegree;
        cell.originLatitude = 47.14 * kRadiansPerDegree;
        cell.secondParameter = 9.52 * kRadiansPerDegree;
        cell.points.emplace();
        cell.lines.emplace();
        cell.features.emplace();
    }
    IntPoint Plane(f64 latitude, f64 longitude) const {
        jGeoMercator system(cell.trueScaleLatitude, cell.scale, cell.unitFactor, "W84");
        system.SetParameters(0, 0, cell.originLatitude, cell.secondParameter);
        DoublePoint p;
        system.Forward(latitude * kRadiansPerDegree, longitude * kRadiansPerDegree, p);
        return {static_cast<i32>(std::lround(p.x)), static_cast<i32>(std::lround(p.y))};
    }
    // An object with the three search codes; its feature number.
    u32 AddObject(std::u16string_view name, std::u16string_view type, u32 geoRef) {
        cellwriter::CellObject object;
        object.classCode = 1;
        object.attributes = {{102, cellwriter::kAttrText, cellwriter::AddText(cell, name)},
                             {133, 1, 0},
                             {148, cellwriter::kAttrText, cellwriter::AddText(cell, type)}};
        return AddFeature(std::move(object), geoRef);
    }
    u32 AddFeature(cellwriter::CellObject object, u32 geoRef) {
        cell.objects.push_back(std::move(object));
        cell.features->push_back({static_cast<u32>(cell.objects.size()), geoRef});
        return static_cast<u32>(cell.features->size());
    }
    u32 AddPoint(f64 latitude, f64 longitude) {
        cell.points->push_back(Plane(latitude, longitude));
        return cellwriter::GeoRef(static_cast<u32>(cell.points->size()), cellwriter::kRefPoint);
    }
    u32 AddLine(std::vector<IntPoint> points) {
        cell.lines->push_back({std::move(points), std::nullopt});
        return cellwriter::GeoRef(static_cast<u32>(cell.lines->size()), cellwriter::kRefLine);
    }

    // Writes the archive and opens it; lists are "#*" members (name and text).
    // False when the archive cannot be written or opened.
    bool Open(const std::vector<std::pair<std::string, std::string>>& lists = {},
              const std::map<u32, std::vector<u8>>& addresses = {}) {
        std::string catalog = "#codepage:1252\n";
        for (const auto& [member, text] : lists)
            catalog += "#*" + member + "\n";
        catalog += "1 47.3 9.4 47.0 9.7\n*@roads 47.3 9.4 47.0 9.7 0 0 0\n";
        std::vector<cellwriter::ZipMember> members = {
            {"Catalog", {catalog.begin(), catalog.end()}, false},
            {"roads", cellwriter::WriteCell(cell), true}};
        for (const auto& [member, text] : lists)
            members.push_back({member, {text.begin(), text.end()}, true});
        if (!addresses.empty()) members.push_back({"address", KeyedMember(addresses), true});
        archive = folder.path() / "map.qmf";
        if (!cellwriter::WriteZipArchive(archive, members)) return false;
        if (context.catalog.ParseCatalog(archive) != kCatalogParsed) return false;
        auto chart = std::make_unique<jCtxChart>();
        chart->flags = jCtxChart::kFlagStarred | jCtxChart::kFlagRoutable;
        if (chart->LoadFromArchive(context.catalog.Archive(), "roads") != kChartLoaded ||
            !chart->Attach(context)) {
            return false;
        }
        context.catalog.cells[0].chart = chart.release();  // the context destroys it
        context.SetScreenSize(240, 320);
        context.SetView(10000, GeoPoint{47.14 * kRadiansPerDegree, 9.52 * kRadiansPerDegree},
                        IntPoint{120, 160});
        return true;
    }
    jCtxChart* Chart() { return context.attachedCharts; }

    TempDir folder;
    std::filesystem::path archive;
    cellwriter::CellContents cell;
    jContext context{4.0};
};

}  // namespace mv::test
