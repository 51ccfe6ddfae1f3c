#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/map/cells/chart.h"
#include "core/map/geometry/angle_units.h"
#include "core/map/geometry/geo.h"

namespace mv::test {

// A feature of a loaded cell and what tests ask of its object: its class, its texts and its
// integer attributes.
struct FeatureInfo {
    u32 geoRef = 0;
    bool hasObject = false;
    u16 classCode = 0;
    std::map<u16, std::u16string> texts;
    std::map<u16, i32> integers;

    std::u16string Name() const { return texts.contains(102) ? texts.at(102) : u""; }
    std::optional<i32> Integer(u16 code) const {
        return integers.contains(code) ? std::optional(integers.at(code)) : std::nullopt;
    }
};

// The features 1 .. count - 1 of a cell, in table order.
inline std::vector<FeatureInfo> ReadFeatures(const jChart& chart) {
    std::vector<FeatureInfo> features;
    for (u32 i = 1; i < chart.FeatureCount(); ++i) {
        const ChartFeature feature = chart.GetFeature(i);
        FeatureInfo& info = features.emplace_back();
        info.geoRef = GetFeatureGeoRef(feature);
        const std::optional<ChartObject> object = GetFeatureObject(feature);
        if (!object) continue;
        info.hasObject = true;
        info.classCode = GetObjectClass(*object);
        for (u32 a = 0; a < GetAttributeCount(*object); ++a) {
            const ObjectAttribute attribute = GetObjectAttribute(*object, a);
            const u16 code = GetAttributeCode(attribute);
            if (GetAttributeType(attribute) == kAttributeText) {
                info.texts[code] = std::u16string(chart.TextAt(GetAttributeValue(attribute)));
            } else {
                info.integers[code] = static_cast<i32>(GetAttributeValue(attribute));
            }
        }
    }
    return features;
}

inline std::vector<IntPoint> LinePoints(const jChart& chart, u32 line) {
    std::vector<IntPoint> points;
    const ChartLine record = chart.GetLine(line);
    for (u32 i = 0; i < GetLinePointCount(record); ++i)
        points.push_back(GetLinePoint(record, i));
    return points;
}

// A plane point of a cell as latitude and longitude in degrees.
inline GeoPoint Degrees(const jChart& chart, IntPoint point) {
    GeoPoint geo;
    chart.Geo()->Inverse(point.x, point.y, geo);
    return {geo.latitude * kDegreesPerRadian, geo.longitude * kDegreesPerRadian};
}

// A member of an open archive as a loaded cell; fails the test when it does not load.
inline std::unique_ptr<jChart> LoadMember(ArchiveHandle archive, std::string_view member) {
    auto chart = std::make_unique<jChart>();
    const u32 result = chart->LoadFromArchive(archive, member);
    EXPECT_EQ(result, kChartLoaded) << std::string(member);
    return chart;
}

}  // namespace mv::test
