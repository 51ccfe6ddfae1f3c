// The colour operations of the drawing context: HLS conversions, the night dimming of map colours
// and the switch between the day and the night palette.
#include "core/draw/context/draw_context.h"
#include "core/window/portrayal/hls_colour.h"

namespace mv {
namespace {

constexpr f64 kTextLightness = 0.5;
constexpr f64 kFillLightness = 0.4;
constexpr f64 kNightSaturation = 0.5;
constexpr i32 kDayBackground = 224;
constexpr i32 kNightBackground = 96;
// The pale blue of the panels, and the grey that takes its place.
constexpr ColourRef kPanelBlue = 0xFAE6E6;
constexpr ColourRef kPanelGrey = 0xE6E6E6;

}  // namespace

ColourRef jDrawContext::HlsToRgb(f64 hue, f64 lightness, f64 saturation) {
    const RgbChannels c = HlsToChannels({hue, lightness, saturation});
    return MakeColour(c.red, c.green, c.blue);
}

void jDrawContext::RgbToHls(ColourRef colour, f64& hue, f64& lightness, f64& saturation) {
    RgbChannels c;
    SplitColour(colour, c.red, c.green, c.blue);
    const HlsColour hls = ChannelsToHls(c);
    hue = hls.hue;
    lightness = hls.lightness;
    saturation = hls.saturation;
}

ColourRef jDrawContext::DimAtNight(ColourRef colour, f64 lightnessFactor) {
    if (!GetNightPalette()) return colour;
    f64 hue = 0.0, lightness = 0.0, saturation = 0.0;
    RgbToHls(colour, hue, lightness, saturation);
    return HlsToRgb(hue, lightness * lightnessFactor, saturation * kNightSaturation);
}

ColourRef jDrawContext::AdjustTextColour(ColourRef colour) {
    return DimAtNight(colour, kTextLightness);
}

ColourRef jDrawContext::AdjustFillColour(ColourRef colour) {
    return DimAtNight(colour, kFillLightness);
}

ColourRef jDrawContext::AdjustPanelColour(ColourRef colour) {
    return AdjustFillColour(colour == kPanelBlue ? kPanelGrey : colour);
}

void jDrawContext::SetNightMode(bool on) {
    palette_.night = on;
    const i32 grey = on ? kNightBackground : kDayBackground;
    palette_.background = MakeColour(grey, grey, grey);
    // The palette shows only on a full redraw.
    redraw = true;
}

}  // namespace mv
