#pragma once

#include "platform/int_types.h"

namespace mv {

// A colour in the hue-lightness-saturation model: hue in degrees (0..360), lightness and
// saturation in 0..1.
struct HlsColour {
    f64 hue = 0.0;
    f64 lightness = 0.0;
    f64 saturation = 0.0;
};

// The red, green and blue channels of a colour, 0..255 each.
struct RgbChannels {
    i32 red = 0;
    i32 green = 0;
    i32 blue = 0;
    friend constexpr bool operator==(const RgbChannels&, const RgbChannels&) = default;
};

// One channel (0..1) of an HLS colour for a hue already brought into 0..360: a ramp from m1 up to
// m2 over the first 60 degrees, m2 up to 180, a ramp back down to m1 up to 240, m1 beyond.
f64 HueToChannel(f64 hue, f64 m1, f64 m2);

// The channels of an HLS colour, each rounded half away from zero.
RgbChannels HlsToChannels(const HlsColour& colour);

// The HLS colour of the channels. Greys (equal channels) have hue 0 and saturation 0, so that
// they convert back to themselves exactly.
HlsColour ChannelsToHls(const RgbChannels& channels);

}  // namespace mv
