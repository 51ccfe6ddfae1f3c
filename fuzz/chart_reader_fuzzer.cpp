// Random and mutated cells through the cell reader: it must refuse or load, never overrun.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/map/chart.h"
#include "core/map/chart_load_context.h"

namespace {

class MemoryLoadContext final : public mv::ChartLoadContext {
public:
    MemoryLoadContext(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    mv::u32 Read(mv::u32 count, mv::u8* destination) override {
        if (count > size_ - position_) return mv::kChartShortRead;
        std::memcpy(destination, data_ + position_, count);
        position_ += count;
        return mv::kChartLoaded;
    }
    mv::u32 Skip(mv::u32 count) override { return Seek(static_cast<mv::u32>(position_) + count); }
    mv::u32 Seek(mv::u32 position) override {
        if (position > size_) return mv::kChartShortRead;
        position_ = position;
        return mv::kChartLoaded;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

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
    MemoryLoadContext source(data, size);
    if (mv::ReadChart(chart, source) == mv::kChartLoaded) Walk(chart);
    return 0;
}
