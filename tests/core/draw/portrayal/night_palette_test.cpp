#include <gtest/gtest.h>

#include "core/draw/test_contexts.h"
#include "core/window/portrayal/hls_colour.h"

namespace mv {
namespace {

using platform::RgbColour;

TEST(HueToChannel, RampsBetweenTheTwoValues) {
    struct Case {
        f64 hue;
        f64 channel;
    };
    // m1 = 0.2, m2 = 0.8: up over 0..60, flat to 180, down over 180..240, m1 from 240.
    for (const Case& c : {Case{0.0, 0.2}, Case{30.0, 0.5}, Case{60.0, 0.8}, Case{179.9, 0.8},
                          Case{180.0, 0.8}, Case{210.0, 0.5}, Case{240.0, 0.2}, Case{360.0, 0.2}}) {
        EXPECT_NEAR(HueToChannel(c.hue, 0.2, 0.8), c.channel, 1e-12) << c.hue;
    }
}

TEST(HlsColour, ConversionsBothWays) {
    struct Case {
        RgbChannels rgb;
        HlsColour hls;
    };
    for (const Case& c : {
             Case{{255, 0, 0}, {0.0, 0.5, 1.0}},
             Case{{0, 255, 0}, {120.0, 0.5, 1.0}},
             Case{{0, 0, 255}, {240.0, 0.5, 1.0}},
             Case{{255, 255, 0}, {60.0, 0.5, 1.0}},
             Case{{255, 0, 255}, {300.0, 0.5, 1.0}},
             Case{{128, 128, 128}, {0.0, 128 / 255.0, 0.0}},
             Case{{0, 0, 0}, {0.0, 0.0, 0.0}},
             Case{{255, 255, 255}, {0.0, 1.0, 0.0}},
             Case{{230, 230, 250}, {240.0, 240 / 255.0, 20 / 30.0}},
         }) {
        const HlsColour hls = ChannelsToHls(c.rgb);
        EXPECT_NEAR(hls.hue, c.hls.hue, 1e-9) << c.rgb.red << "," << c.rgb.green;
        EXPECT_NEAR(hls.lightness, c.hls.lightness, 1e-9) << c.rgb.red << "," << c.rgb.green;
        EXPECT_NEAR(hls.saturation, c.hls.saturation, 1e-9) << c.rgb.red << "," << c.rgb.green;
        EXPECT_EQ(HlsToChannels(hls), c.rgb) << c.rgb.red << "," << c.rgb.green;
    }
}

TEST(HlsColour, EdgesOfTheFormulas) {
    // Lightness 0.5 takes the l (1 + s) branch: m2 = 0.75, m1 = 0.25.
    EXPECT_EQ(HlsToChannels({0.0, 0.5, 0.5}), (RgbChannels{191, 64, 64}));
    // Hue 240 gives red HueToChannel(360) = m1; hue 120 gives blue HueToChannel(0) = m1.
    EXPECT_EQ(HlsToChannels({240.0, 0.5, 1.0}), (RgbChannels{0, 0, 255}));
    EXPECT_EQ(HlsToChannels({120.0, 0.5, 1.0}), (RgbChannels{0, 255, 0}));
    // 127.5 rounds up.
    EXPECT_EQ(HlsToChannels({0.0, 0.5, 0.0}), (RgbChannels{128, 128, 128}));
}

class NightPalette : public ::testing::Test {
protected:
    platform::PowerNotifications power;
    test::TestWinContext context{power};
};

TEST_F(NightPalette, DimsTextsAndFillsAtNight) {
    struct Case {
        ColourRef day;
        ColourRef text;
        ColourRef fill;
    };
    const Case cases[] = {
        {RgbColour(255, 255, 255), RgbColour(128, 128, 128), RgbColour(102, 102, 102)},
        {RgbColour(255, 0, 0), RgbColour(96, 32, 32), RgbColour(77, 25, 25)},
        {RgbColour(0, 0, 255), RgbColour(32, 32, 96), RgbColour(25, 25, 77)},
        {RgbColour(255, 255, 0), RgbColour(96, 96, 32), RgbColour(77, 77, 25)},
        {RgbColour(224, 224, 224), RgbColour(112, 112, 112), RgbColour(90, 90, 90)},
        {RgbColour(0, 0, 128), RgbColour(16, 16, 48), RgbColour(13, 13, 38)},
        {RgbColour(230, 230, 250), RgbColour(80, 80, 160), RgbColour(64, 64, 128)},
        {RgbColour(12, 200, 77), RgbColour(29, 77, 46), RgbColour(24, 61, 37)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(context.AdjustTextColour(c.day), c.day) << std::hex << c.day;
        EXPECT_EQ(context.AdjustFillColour(c.day), c.day) << std::hex << c.day;
        EXPECT_EQ(context.AdjustLineColour(c.day), c.day) << std::hex << c.day;
    }
    context.SetNightMode(true);
    for (const Case& c : cases) {
        EXPECT_EQ(context.AdjustTextColour(c.day), c.text) << std::hex << c.day;
        EXPECT_EQ(context.AdjustFillColour(c.day), c.fill) << std::hex << c.day;
        EXPECT_EQ(context.AdjustLineColour(c.day), c.day) << std::hex << c.day;
    }
}

TEST_F(NightPalette, PanelsTurnTheirPaleBlueGrey) {
    EXPECT_EQ(context.AdjustPanelColour(0xFAE6E6), 0xE6E6E6u);
    EXPECT_EQ(context.AdjustPanelColour(0xFAE6E7), 0xFAE6E7u);
    context.SetNightMode(true);
    EXPECT_EQ(context.AdjustPanelColour(0xFAE6E6), RgbColour(92, 92, 92));
    EXPECT_EQ(context.AdjustPanelColour(RgbColour(255, 0, 0)), RgbColour(77, 25, 25));
}

TEST_F(NightPalette, SwitchingSetsTheBackgroundAndAsksForAFullRedraw) {
    EXPECT_FALSE(context.GetNightPalette());
    EXPECT_EQ(context.Palette().background, RgbColour(224, 224, 224));
    context.redraw = false;
    context.SetNightMode(true);
    EXPECT_TRUE(context.GetNightPalette());
    EXPECT_EQ(context.Palette().background, RgbColour(96, 96, 96));
    EXPECT_TRUE(context.redraw);
    // The same value again still resets the background and the redraw flag.
    context.redraw = false;
    context.SetNightMode(true);
    EXPECT_TRUE(context.redraw);
    context.SetNightMode(false);
    EXPECT_EQ(context.Palette().background, RgbColour(224, 224, 224));
}

TEST_F(NightPalette, HlsThroughTheContext) {
    f64 hue = -1.0, lightness = -1.0, saturation = -1.0;
    context.RgbToHls(RgbColour(0, 0, 255), hue, lightness, saturation);
    EXPECT_DOUBLE_EQ(hue, 240.0);
    EXPECT_DOUBLE_EQ(lightness, 0.5);
    EXPECT_DOUBLE_EQ(saturation, 1.0);
    EXPECT_EQ(context.HlsToRgb(hue, lightness, saturation), RgbColour(0, 0, 255));
}

}  // namespace
}  // namespace mv
