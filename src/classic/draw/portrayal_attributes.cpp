#include "classic/draw/portrayal_attributes.h"

#include <vector>

#include "core/map/geometry/rounding.h"
#include "core/window/portrayal/hls_colour.h"
#include "core/window/portrayal/label_placement.h"

namespace mv::classic {

i32 GetScaledAttribute(const jChart& chart, const ObjectAttribute& attribute, f64 factor) {
    const u32 value = GetAttributeValue(attribute);
    switch (GetAttributeType(attribute)) {
        case kAttributeFloat:
            return RoundToInt(GetAttributeF32(attribute) * factor);
        case kAttributeDouble:
            return RoundToInt(chart.DoubleAt(value) * factor);
        default:
            return static_cast<i32>(value);
    }
}

i32 ScaledAttribute(const jChart& chart, const ChartObject& object, u16 code, f64 factor,
                    i32 fallback) {
    const auto attribute = FindAttribute(object, code);
    return attribute ? GetScaledAttribute(chart, *attribute, factor) : fallback;
}

f64 F32Attribute(const ChartObject& object, u16 code, f64 fallback) {
    const auto attribute = FindAttribute(object, code);
    if (!attribute || GetAttributeType(*attribute) != kAttributeFloat) return fallback;
    return GetAttributeF32(*attribute);
}

std::optional<std::u16string_view> TextAttribute(const jChart& chart, const ChartObject& object,
                                                 u16 code) {
    const auto attribute = FindAttribute(object, code);
    if (!attribute || GetAttributeType(*attribute) != kAttributeText) return std::nullopt;
    return chart.TextAt(GetAttributeValue(*attribute));
}

i32 PolylineMidpoint(std::span<const IntPoint> points, IntPoint& out) {
    out = points.empty() ? IntPoint{} : points[0];
    if (points.size() < 2) return 0;
    // The middle is the one the current edition finds for its labels, on whole pixels.
    std::vector<DoublePoint> line(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        line[i] = {static_cast<f64>(points[i].x), static_cast<f64>(points[i].y)};
    const std::optional<LabelPlacement> placement = GetLabelPlacement(line);
    if (!placement) return 0;
    out = {RoundToInt(placement->at.x), RoundToInt(placement->at.y)};
    return placement->angle;
}

platform::ColourRef ClassicNightColour(platform::ColourRef colour, bool night) {
    if (!night) return colour;
    HlsColour hls = ChannelsToHls(
        {platform::RedOf(colour), platform::GreenOf(colour), platform::BlueOf(colour)});
    hls.lightness *= 0.4;
    hls.saturation *= 0.5;
    const RgbChannels c = HlsToChannels(hls);
    return platform::RgbColour(static_cast<u8>(c.red), static_cast<u8>(c.green),
                               static_cast<u8>(c.blue));
}

}  // namespace mv::classic
