#include "core/window/portrayal/hls_colour.h"

#include <algorithm>

#include "core/map/geometry/rounding.h"

namespace mv {
namespace {

constexpr f64 kSixtieth = 1.0 / 60.0;
constexpr f64 kChannelUnit = 0.00392156862745098;  // 1 / 255

i32 ChannelByte(f64 value) {
    return RoundToInt(value * 255.0);
}

}  // namespace

f64 HueToChannel(f64 hue, f64 m1, f64 m2) {
    if (hue < 60.0) return m1 + (m2 - m1) * hue * kSixtieth;
    if (hue < 180.0) return m2;
    if (hue >= 240.0) return m1;
    return m1 + (m2 - m1) * (240.0 - hue) * kSixtieth;
}

RgbChannels HlsToChannels(const HlsColour& colour) {
    const f64 h = colour.hue;
    const f64 l = colour.lightness;
    const f64 s = colour.saturation;
    if (s == 0.0) {
        const i32 grey = ChannelByte(l);
        return {grey, grey, grey};
    }
    const f64 m2 = l <= 0.5 ? l * (1.0 + s) : (1.0 - s) * l + s;
    const f64 m1 = 2.0 * l - m2;
    return {ChannelByte(HueToChannel(h > 240.0 ? h - 240.0 : h + 120.0, m1, m2)),
            ChannelByte(HueToChannel(h, m1, m2)),
            ChannelByte(HueToChannel(h < 120.0 ? h + 240.0 : h - 120.0, m1, m2))};
}

HlsColour ChannelsToHls(const RgbChannels& channels) {
    const f64 red = channels.red * kChannelUnit;
    const f64 green = channels.green * kChannelUnit;
    const f64 blue = channels.blue * kChannelUnit;
    const f64 max = std::max({red, green, blue});
    const f64 min = std::min({red, green, blue});
    HlsColour hls;
    hls.lightness = (max + min) * 0.5;
    if (max == min) return hls;

    const f64 d = max - min;
    hls.saturation = hls.lightness <= 0.5 ? d / (max + min) : d / (2.0 - max - min);
    const f64 inverse = 1.0 / d;
    const f64 rc = (max - red) * inverse;
    const f64 gc = (max - green) * inverse;
    const f64 bc = (max - blue) * inverse;
    f64 hue = 0.0;
    if (red == max) {
        hue = bc - gc;
    } else if (green == max) {
        hue = 2.0 + rc - bc;
    } else {
        hue = 4.0 + gc - rc;
    }
    hue *= 60.0;
    if (hue < 0.0) hue += 360.0;
    if (hue > 360.0) hue -= 360.0;
    hls.hue = hue;
    return hls;
}

}  // namespace mv
