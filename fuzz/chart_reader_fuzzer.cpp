// Random and mutated cells through the cell reader: it must refuse or load, never overrun.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/map/chart.h"
#include "core/map/chart_load_context.h"

namespace {

// Touches every record the way the drawing code will, so that a reference the reader let
// through would show up as an overrun here.
void Walk(const mv::jChart& chart) {
    using namespace mv;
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mv::jChart chart;
    mv::MemoryLoadContext source(std::span<const mv::u8>(data, size));
    if (mv::ReadChart(chart, source) == mv::kChartLoaded) Walk(chart);
    return 0;
}
