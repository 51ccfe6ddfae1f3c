#pragma once

// Touches every record of a loaded chart the way the drawing code will, so that a reference the
// reader let through shows up as an overrun. For the cell readers' targets of both editions.
#include <cstddef>

#include "core/map/cells/chart.h"

namespace mv::fuzz {

inline void WalkChart(const jChart& chart) {
    for (u32 i = 0; i < chart.LineCount(); ++i) {
        IntPoint min, max;
        const ChartLine line = chart.GetLine(i);
        if (GetLinePointCount(line) > 0) LineBounds(line, min, max);
    }
    for (u32 i = 0; i < chart.AreaCount(); ++i) {
        IntPoint min, max;
        AreaBounds(chart.GetArea(i), chart, min, max);
    }
    for (u32 i = 0; i < chart.ObjectCount(); ++i) {
        const ChartObject object = chart.GetObject(i);
        for (u32 a = 0; a < GetAttributeCount(object); ++a) {
            const ObjectAttribute attribute = GetObjectAttribute(object, a);
            if (GetAttributeType(attribute) == kAttributeText) {
                volatile std::size_t length = chart.TextAt(GetAttributeValue(attribute)).size();
                (void)length;
            } else if (GetAttributeType(attribute) == kAttributeDouble) {
                volatile f64 value = chart.DoubleAt(GetAttributeValue(attribute));
                (void)value;
            } else if (GetAttributeType(attribute) == kAttributeBytes) {
                volatile u8 value = *chart.BytesAt(GetAttributeValue(attribute));
                (void)value;
            }
        }
    }
    for (u32 i = 1; i < chart.FeatureCount(); ++i) {
        const ChartFeature feature = chart.GetFeature(i);
        const u32 reference = GetFeatureGeoRef(feature);
        if (GeoRefFlag0(GeoRefFlags(reference))) chart.GetPoint(GeoRefIndex(reference));
        if (const auto object = GetFeatureObject(feature)) GetObjectClass(*object);
    }
    for (u32 i = 0; i < chart.RefListCount(); ++i)
        GetRefCount(chart.GetRefList(i));
}

}  // namespace mv::fuzz
